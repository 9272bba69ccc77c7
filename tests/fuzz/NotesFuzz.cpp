// A notes file of the input's bytes, decoded into lines and written back as a notes file:
// reading that file must give the same lines.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "FuzzCheck.h"
#include "files/NotesFile.h"

namespace {

// A folder of the run's own, in memory where the system has one; gone at exit.
class RunFolder {
  public:
    RunFolder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        folder_ = base / ("wavetrak-notes-fuzz." + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    std::filesystem::path operator/(const char* name) const { return folder_ / name; }

  private:
    std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const RunFolder folder;
    static const std::filesystem::path path = folder / "NOTES.TXT";
    const wavetrak::NotesLines lines =
        wavetrak::DecodeNotes(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(wavetrak::WriteNotesFile(path, lines).ok());
    const wavetrak::NotesFileResult reread = wavetrak::ReadNotesFile(path);
    FUZZ_CHECK(reread.lines.has_value());
    FUZZ_CHECK(*reread.lines == lines);
    return 0;
}
