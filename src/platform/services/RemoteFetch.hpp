#pragma once
// One bounded read of a remote-configuration document, run on a worker thread:
// "http://" and "https://" through curl (started without a shell, URL globs
// off, only http(s) redirects), "file://PATH" or a plain PATH of a regular
// file (never a pipe, a device or a folder). At most maxBytes are read and the
// whole fetch takes at most maxSeconds; cancel() from any thread ends it at
// once, curl included.

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class RemoteFetch {
public:
    static constexpr std::size_t maxBytes = 64 * 1024;
    static constexpr int maxSeconds = 10;

    struct Result {
        std::optional<std::string> body;
        bool cancelled = false;
        std::string problem;  // why there is no body; never the address
    };

    RemoteFetch();
    ~RemoteFetch();
    RemoteFetch(const RemoteFetch&) = delete;
    RemoteFetch& operator=(const RemoteFetch&) = delete;

    // Blocks the calling thread until the body is read, the fetch fails, its
    // time is up or cancel() is called.
    Result run(const std::string& address);
    void cancel();

private:
    Result readFile(const std::string& path) const;
    Result httpGet(const std::string& address) const;

    int wake_[2] = {-1, -1};  // cancel() writes a byte; run() polls for it
    std::atomic<bool> cancelled_{false};
};

} // namespace platform
