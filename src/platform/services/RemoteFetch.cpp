/*
 * Fetches one small document, from a local file or over HTTP, and reports its text or the reason
 * there is none. run() picks the source by the address's prefix: local files are read in-process,
 * while web addresses go to a curl child process whose output comes back over a pipe. cancel()
 * sets a flag and then writes to a second pipe, which the wait for curl polls beside the first.
 * The flag is not cleared again, so a cancelled object refuses later runs.
 */
#include "platform/services/RemoteFetch.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <new>
#include <string_view>
#include <vector>

extern char** environ;

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) close(fd);
    }
};

std::string tooLarge() { return "the document is larger than " + std::to_string(RemoteFetch::maxBytes / 1024) + " KiB"; }
} // namespace

RemoteFetch::RemoteFetch()
{
    // Non-blocking, so cancel() cannot hang on a full pipe; -1 marks a missing pipe, which the
    // other methods test for.
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

RemoteFetch::~RemoteFetch()
{
    for (int fd : wake_) {
        if (fd >= 0) close(fd);
    }
}

void RemoteFetch::cancel()
{
    // The flag goes first, so that a poll woken by the byte already finds it set.
    cancelled_ = true;
    if (wake_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = write(wake_[1], &byte, 1);
    }
}

RemoteFetch::Result RemoteFetch::run(const std::string& address)
{
    try {
        if (cancelled_) return {std::nullopt, true, "cancelled"};
        if (address.empty()) return {std::nullopt, false, "no address is configured"};
        if (startsWith(address, "http://") || startsWith(address, "https://")) return httpGet(address);
        if (startsWith(address, "file://")) return readFile(address.substr(7));
        if (address.find("://") != std::string::npos) return {std::nullopt, false, "only http, https and files are fetched"};
        return readFile(address);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, false, "out of memory"};
    }
}

RemoteFetch::Result RemoteFetch::readFile(const std::string& path) const
{
    // Non-blocking, so that opening a pipe nobody writes returns at once; then only a regular file is read.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return {std::nullopt, false, "the file cannot be opened"};
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file tested is the file read.
    if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {std::nullopt, false, "not a regular file"};
    std::string body;
    char buffer[8192];
    for (ssize_t n; (n = read(file.fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) return {std::nullopt, false, "the file cannot be read"};
        body.append(buffer, static_cast<std::size_t>(n));
        if (body.size() > maxBytes) return {std::nullopt, false, tooLarge()};
    }
    return {std::move(body), false, {}};
}

RemoteFetch::Result RemoteFetch::httpGet(const std::string& address) const
{
    const auto deadline = Clock::now() + std::chrono::seconds(maxSeconds);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {std::nullopt, false, "cannot start curl (no pipe)"};
    Descriptor reading{out[0]};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // curl's own messages would name the address; the log never does.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // curl keeps its own limits too, and takes the address literally: no [1-3000] globs.
    std::vector<std::string> args{"curl",          "--silent",      "--fail",          "--location",   "--globoff",
                                  "--proto",       "=http,https",   "--proto-redir",   "=http,https",  "--max-redirs",
                                  "5",             "--max-time",    std::to_string(maxSeconds),        "--max-filesize",
                                  std::to_string(maxBytes),         "--",              address};
    // These pointers lead into args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "curl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or read() would never report the end after
    // curl exits.
    close(out[1]);
    if (spawned != 0) return {std::nullopt, false, "cannot start curl"};

    Result result;
    std::string body;
    char buffer[8192];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.problem = "no answer within " + std::to_string(maxSeconds) + " s";
            break;
        }
        pollfd watched[2] = {{reading.fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = poll(watched, wake_[0] >= 0 ? 2 : 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            result.problem = "cannot wait for curl";
            break;
        }
        // Tested before the output, so a cancel wins over data that is ready too.
        if (cancelled_) {
            result.cancelled = true;
            result.problem = "cancelled";
            break;
        }
        // After a timeout or a signal there is nothing to read; POLLHUP counts because curl may
        // finish without output, and read() then returns 0.
        if (ready <= 0 || !(watched[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = read(reading.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            result.body = std::move(body);  // the end of curl's output
            break;
        }
        body.append(buffer, static_cast<std::size_t>(n));
        if (body.size() > maxBytes) {
            result.problem = tooLarge();
            break;
        }
    }
    // A missing body means an early stop, while an empty one is a full answer. curl is not yet
    // reaped, so the pid still belongs to it.
    if (!result.body) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // The end of output alone proves nothing: with --fail an HTTP 404 makes curl exit with 22, and
    // whatever arrived is dropped. A curl ended by a signal is shown as -1.
    if (result.body && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        result.body.reset();
        result.problem = "curl failed (exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
    }
    return result;
}

} // namespace platform
