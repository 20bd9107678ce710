/*
 * Passes pictures from the calling thread to one worker through a bounded queue. A single mutex
 * guards the queue, the flags and the stored failure, and a single condition variable signals each
 * change to both sides.
 */
#include "platform/render/PngWriterThread.hpp"

#include "platform/render/ImageFile.hpp"

#include <stdexcept>

namespace platform {

PngWriterThread::~PngWriterThread()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The lock is released before the join, because the worker needs it to drain the queue and
    // leave.
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PngWriterThread::write(Image image, std::filesystem::path path)
{
    std::unique_lock lock(mutex_);
    // An earlier failure throws before this picture is queued, so this picture is dropped.
    throwFailure(lock);
    // Started on the first picture: most runs take none.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    changed_.wait(lock, [this] { return queue_.size() < kMaxPending; });
    queue_.emplace_back(std::move(image), std::move(path));
    changed_.notify_all();
}

void PngWriterThread::finish()
{
    std::unique_lock lock(mutex_);
    // The picture being encoded has already left the queue, hence the second test.
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
    throwFailure(lock);
}

void PngWriterThread::throwFailure(std::unique_lock<std::mutex>& lock)
{
    if (!failure_) return;
    std::string why = std::move(*failure_);
    failure_.reset();
    lock.unlock();
    throw std::runtime_error(why);
}

void PngWriterThread::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;
        auto [image, path] = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        // Encoding runs unlocked, so write() can queue meanwhile.
        lock.unlock();
        std::optional<std::string> failed;
        try {
            savePng(image, path);
        } catch (const std::exception& e) {
            failed = e.what();
        }
        lock.lock();
        writing_ = false;
        if (failed && !failure_) failure_ = std::move(failed);
        changed_.notify_all();
    }
}

} // namespace platform
