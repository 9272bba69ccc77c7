/*
 * Runs a program in a child process and collects its exit status and both output streams. The
 * argument and environment arrays are prepared before the fork; the child then redirects its
 * streams to files, optionally changes user and replaces itself. The parent polls until the child
 * ends or the time limit passes, and reads the files only after that. Failures before the program
 * starts show up as exit statuses 125 to 127.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(30);

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged. The closing null is what execve uses to find the end.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A file that can't be opened gives an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child: only calls that are safe between fork and exec.
[[noreturn]] void becomeProgram(const char* program, char** argv, char** envp, const char* out,
                                const char* err, std::optional<uid_t> runAs) {
    // The program reads end of file at once and can't wait for input from the terminal.
    const int input = ::open("/dev/null", O_RDONLY);
    const int output = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error = ::open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // No message here, as standard error may not be redirected yet; the status alone tells.
    if (input < 0 || output < 0 || error < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 ||
        ::dup2(error, 2) < 0) {
        ::_exit(126);
    }
    // The order matters: once setuid has given up root, the groups could no longer be changed. The
    // output files are already open by now, so their folder needn't be writable for the new user.
    if (runAs && (::setgroups(0, nullptr) != 0 || ::setgid(*runAs) != 0 || ::setuid(*runAs) != 0)) {
        static constexpr char kProblem[] = "test: cannot switch to the ordinary user\n";
        [[maybe_unused]] const ssize_t written = ::write(2, kProblem, sizeof kProblem - 1);
        ::_exit(125);
    }
    ::execve(program, argv, envp);
    // Reached only when execve failed, since on success it doesn't return.
    static constexpr char kProblem[] = "test: cannot start the program\n";
    [[maybe_unused]] const ssize_t written = ::write(2, kProblem, sizeof kProblem - 1);
    ::_exit(127);
}

int waitWithTimeLimit(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int status = 0;
    for (;;) {
        // Asks without blocking, so the deadline can be checked between polls 10 milliseconds
        // apart.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) return -1;
        // After the kill, the blocking wait collects the child so that no zombie is left. The
        // result is -1 and not 137, which sets a timeout apart from a program that died of signal
        // 9 by itself.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace

ProgramRun runProgram(const fs::path& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const fs::path& outputFolder,
                      std::optional<uid_t> runAs) {
    std::vector<std::string> argvTexts{program.string()};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envTexts = environment;
    // Built before the fork because the child must not allocate memory.
    std::vector<char*> argv = pointersTo(argvTexts);
    std::vector<char*> envp = pointersTo(envTexts);
    const fs::path out = outputFolder / "stdout";
    const fs::path err = outputFolder / "stderr";

    const pid_t child = ::fork();
    if (child == 0) {
        becomeProgram(argvTexts[0].c_str(), argv.data(), envp.data(), out.c_str(), err.c_str(),
                      runAs);
    }
    ProgramRun run;
    // When the fork failed, the result keeps its default status of -1 and empty outputs.
    if (child < 0) return run;
    run.exitStatus = waitWithTimeLimit(child);
    run.standardOutput = readAll(out);
    run.standardError = readAll(err);
    return run;
}
