#pragma once

#include "files/FileIo.h"
#include "files/TrendLogFile.h"
#include "scope/trend/TrendLogOutput.h"

namespace wavetrak {

// The trend recorder's output over the program's log file, with its errors as the file
// layer words them.
class TrendLogFileOutput final : public TrendLogOutput {
  public:
    std::string Start(const std::filesystem::path& path, std::string_view header) override {
        return Cause(file_.Start(path, header));
    }
    std::string Append(std::string_view line) override { return Cause(file_.Append(line)); }
    void Flush() override { file_.Flush(); }
    void Stop() override { file_.Stop(); }
    bool IsOpen() const override { return file_.IsOpen(); }
    const std::filesystem::path& Path() const override { return file_.Path(); }
    std::uint64_t Lines() const override { return file_.Lines(); }

    const TrendLogFile& File() const { return file_; }

  private:
    static std::string Cause(const FileStatus& status) {
        return status.ok() ? std::string() : FileErrorMessage(status);
    }

    TrendLogFile file_;
};

}  // namespace wavetrak
