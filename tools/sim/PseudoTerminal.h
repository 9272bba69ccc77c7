#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <termios.h>

namespace wavetrak::sim {

// The instrument's end of a pseudo-terminal. The far end is put in raw mode and left to the
// clients, so the last one closing it shows here as a hang-up: then the line is given back
// as it was at the start (a killed client restores nothing and would keep it exclusive).
// Closing this object is what a client sees as the cable being pulled.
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

    // Whether some client has the far end open.
    bool ClientAttached() const;
    // After the last client went away: not exclusive, raw mode, and nothing left unread
    // of what was written for it. Skipped when a new client already holds the line.
    void ResetLine();

    // What has arrived, without waiting; -1 when the terminal failed.
    long Read(std::span<std::uint8_t> buffer);
    // Writes all of it, waiting up to the time-out whenever the client does not read;
    // false when it cannot, or when the client hangs up.
    bool Write(std::span<const std::uint8_t> bytes, int timeoutMs);

  private:
    int master_ = -1;
    termios rawSettings_{};
    std::string slavePath_;
    std::string linkPath_;
};

}  // namespace wavetrak::sim
