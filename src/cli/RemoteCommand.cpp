/*
 * Sends one request, built from the command's words, to the running program over a Unix stream
 * socket and prints the result found in its one-line JSON reply. Connect and ReadReplyLine return
 * an error text, or nothing on success, so RunRemote carries a single failure value through
 * connecting, sending and reading, and a step runs when the one before it has succeeded. Exit code
 * 2 means the words made no request, 1 that the exchange failed or the program answered with an
 * error.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "remote/JsonText.h"
#include "remote/JsonValue.h"
#include "remote/RequestWords.h"

namespace wavetrak::cli {
namespace {

// A reply is written at once; this long without a byte and the program is taken as hung.
constexpr int ReplyWaitMs = 10000;
// Bigger than any reply (the output queue of a client holds at most 1 MB).
constexpr std::size_t ReplyLimit = std::size_t{4} << 20;

class SocketFile {
  public:
    // Takes ownership of the descriptor. A negative one is accepted, so the result of socket() can
    // be passed in unchecked; the destructor then has nothing to close.
    explicit SocketFile(int fd) : fd_(fd) {}
    ~SocketFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::optional<std::string> Connect(const std::filesystem::path& path, int fd) {
    sockaddr_un address{};
    const std::string name = path.string();
    // The test is >= because the closing zero is copied too: where sun_path has 108 bytes, the
    // longest name accepted has 107.
    if (name.size() >= sizeof address.sun_path) return "the socket path is too long: " + name;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return "cannot reach the running wavetrak at " + name + ": " + std::strerror(errno);
    return std::nullopt;
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a closed peer an error return; without it SIGPIPE would end the
        // command with no message. A send may take just part of the bytes, so the loop drops what
        // went out and offers the rest.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The first line the program sends back, without its "\n"; an error text otherwise.
std::optional<std::string> ReadReplyLine(int fd, std::string& line) {
    char buffer[65536];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        // The wait starts anew for each chunk, so the ten seconds limit a silence and not the
        // whole reply.
        const int ready = ::poll(&waiting, 1, ReplyWaitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return std::string("the running wavetrak did not reply");
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::string("the running wavetrak closed the connection");
        line.append(buffer, static_cast<std::size_t>(got));
        if (const std::size_t end = line.find('\n'); end != std::string::npos) {
            // Cuts off the newline and whatever was received behind it.
            line.resize(end);
            return std::nullopt;
        }
        // Tested after the search for the newline, so a line that its last chunk completes is
        // still accepted.
        if (line.size() > ReplyLimit) return std::string("the reply is too long");
    }
}

void PrintResult(const JsonValue& result) {
    JsonText json;
    AppendJsonValue(json, result);
    std::cout << json.Text() << '\n';
}

}  // namespace

int RunRemote(Arguments args) {
    if (args.empty() || args[0].starts_with("-")) {
        std::cerr << RemoteUsage;
        return 2;
    }
    const RequestFromWords request = RequestLineFromWords(args[0], args.subspan(1));
    if (!request.ok()) {
        std::cerr << "wavetrak-cli: " << request.error << '\n' << RemoteUsage;
        return 2;
    }
    const std::optional<std::filesystem::path> path =
        ControlSocketFile(std::getenv("XDG_RUNTIME_DIR"));
    if (!path) {
        std::cerr << "wavetrak-cli: XDG_RUNTIME_DIR is not set, so there is no control socket\n";
        return 1;
    }
    const SocketFile socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    std::string line;
    // Nothing between socket() and here makes a system call, so errno still tells why no
    // descriptor was given.
    std::optional<std::string> failure = socket.fd() < 0
                                             ? std::optional<std::string>(std::strerror(errno))
                                             : Connect(*path, socket.fd());
    if (!failure && !SendAll(socket.fd(), request.line))
        failure = "cannot send to the running wavetrak: " + std::string(std::strerror(errno));
    if (!failure) failure = ReadReplyLine(socket.fd(), line);
    if (failure) {
        std::cerr << "wavetrak-cli: " << *failure << '\n';
        return 1;
    }
    const JsonReadResult reply = ReadJson(line);
    const JsonValue* ok = reply.value.Member("ok");
    if (!reply.ok() || ok == nullptr || ok->kind != JsonValue::Kind::Bool) {
        std::cerr << "wavetrak-cli: not a reply: " << line.substr(0, 200) << '\n';
        return 1;
    }
    if (!ok->boolean) {
        const JsonValue* error = reply.value.Member("error");
        // An error reply without an error text is shown as the whole line it came in.
        std::cerr << "wavetrak-cli: " << (error != nullptr ? error->text : line) << '\n';
        return 1;
    }
    const JsonValue* result = reply.value.Member("result");
    if (result == nullptr) {
        std::cerr << "wavetrak-cli: not a reply: " << line.substr(0, 200) << '\n';
        return 1;
    }
    PrintResult(*result);
    return 0;
}

}  // namespace wavetrak::cli
