// kx2600-sim: a virtual KX2600 behind a pseudo-terminal.
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "LinkSession.h"
#include "SimOptions.h"

// Exits with 0 after printing the usage, 2 for a bad command line, 1 if the signal descriptor
// cannot be made, otherwise with the session's own status.
int main(int argc, char** argv) {
    using namespace wavetrak::sim;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseSimOptions(args);
    // Neither options nor an error means only the usage is wanted, so it goes to standard output
    // as a success.
    if (!parsed.options && parsed.error.empty()) {
        std::cout << SimUsage;
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "kx2600-sim: " << parsed.error << '\n' << SimUsage;
        return 2;
    }
    // Stop requests arrive as a descriptor the session waits on, so it can remove its link.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Without blocking, the default action would kill the process before the descriptor could
    // report the signal.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a closed pipe now fails with EPIPE instead of ending the process.
    signal(SIGPIPE, SIG_IGN);
    const int stopDescriptor = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (stopDescriptor < 0) {
        std::cerr << "kx2600-sim: cannot watch for signals\n";
        return 1;
    }
    LinkSession session(*parsed.options, std::cout, std::cerr);
    const int status = session.Run(stopDescriptor);
    close(stopDescriptor);
    return status;
}
