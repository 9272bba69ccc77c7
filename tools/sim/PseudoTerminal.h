#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wavetrak::sim {

// The instrument's end of a pseudo-terminal. The far end is put in raw mode and kept open
// here too, so that a client closing and reopening it never hangs the line up; closing
// this object is what a client sees as the cable being pulled.
class PseudoTerminal {
  public:
    PseudoTerminal() = default;
    ~PseudoTerminal() { Close(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens a new pair; with a link path the far end is also reachable there (an existing
    // symbolic link is replaced, anything else at that path is left alone and is an error).
    bool Open(const std::string& linkPath, std::string& error);
    void Close();

    bool IsOpen() const { return master_ >= 0; }
    int Descriptor() const { return master_; }
    // The path a client opens: the link when there is one, else the terminal itself.
    std::string ClientPath() const { return linkPath_.empty() ? slavePath_ : linkPath_; }

    // What has arrived, without waiting; -1 when the terminal failed.
    long Read(std::span<std::uint8_t> buffer);
    // Writes all of it, waiting up to the time-out whenever the client does not read.
    bool Write(std::span<const std::uint8_t> bytes, int timeoutMs);

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_;
};

}  // namespace wavetrak::sim
