#pragma once
// Writes PNG files (savePng) on a worker thread, so that a script taking a
// screenshot every frame does not wait for the encoder. The pictures are
// written in the order given. At most kMaxPending wait at a time; write()
// blocks beyond that, which bounds the memory held.
//
// A write that fails is reported, with savePng's message, by the next write()
// or by finish(). The destructor writes what is queued before it returns.
// write() and finish() are called from one thread (the frame loop's).

#include "platform/render/Image.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace platform {

class PngWriterThread {
public:
    static constexpr std::size_t kMaxPending = 4;

    PngWriterThread() = default;
    ~PngWriterThread();
    PngWriterThread(const PngWriterThread&) = delete;
    PngWriterThread& operator=(const PngWriterThread&) = delete;

    // Queues the picture. Throws std::runtime_error when an earlier write failed.
    void write(Image image, std::filesystem::path path);
    // Returns once every queued picture is written. Throws std::runtime_error
    // with the first failure since the last report.
    void finish();

private:
    void run();
    void throwFailure(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<Image, std::filesystem::path>> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread worker_;
};

} // namespace platform
