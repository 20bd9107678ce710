/*
 * Reads whole files and replaces them in steps that each rely on the one before: temporary file,
 * sync, rename, folder sync. The first step that fails ends the write, and its message travels
 * back to the caller as text. Those messages are built from errno, so it must be read before
 * another call can change it.
 */
#include "platform/store/DurableFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

std::string osError(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

std::string failure(std::string_view what, const std::filesystem::path& path, int code)
{
    return std::string(what) + " " + path.string() + ": " + osError(code);
}

// Writes everything, resuming after short writes and signals.
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write() that returns 0 sets no errno, so EIO is put there for the caller's
            // message.
            if (n == 0) errno = EIO;
            return false;
        }
        // After a short write, say 4 of 10 bytes, the next pass sends the other 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes and syncs the temporary file; on failure removes it so a full disk is not filled further.
std::optional<std::string> writeTemp(const std::filesystem::path& temp, std::string_view data)
{
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot create", temp, errno);
    std::optional<std::string> error;
    if (!writeAll(fd, data)) {
        error = failure("cannot write", temp, errno);
    } else if (::fsync(fd) != 0) {
        error = failure("cannot sync", temp, errno);
    }
    // A failed close() also fails the write, but does not replace an earlier error.
    if (::close(fd) != 0 && !error) error = failure("cannot close", temp, errno);
    if (error) ::unlink(temp.c_str());
    return error;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure("cannot open folder", folder, errno);
    std::optional<std::string> error;
    if (::fsync(fd) != 0) error = failure("cannot sync folder", folder, errno);
    ::close(fd);
    return error;
}

} // namespace

FileRead readWholeFile(const std::filesystem::path& file)
{
    FileRead result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means part of the path is not a folder; the result then keeps its initial
        // Missing.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.outcome = ReadOutcome::Failed;
        result.error = osError(errno);
        return result;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Text read before the error stays in the result, so callers must look at outcome first.
        if (n < 0) {
            result.outcome = ReadOutcome::Failed;
            result.error = osError(errno);
            break;
        }
        if (n == 0) {
            result.outcome = ReadOutcome::Read;
            break;
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

std::filesystem::path durableTempPath(const std::filesystem::path& file)
{
    std::filesystem::path temp = file;
    // Appends to the full name: desktop.json gives desktop.json.tmp.
    temp += ".tmp";
    return temp;
}

std::optional<std::string> writeFileDurably(const std::filesystem::path& file, std::string_view data)
{
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

    std::filesystem::path temp = durableTempPath(file);
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // empty file.
    if (auto error = writeTemp(temp, data)) return error;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // Saved first, because unlink() may overwrite errno.
        int code = errno;
        ::unlink(temp.c_str());
        return "cannot rename " + temp.string() + " over " + file.string() + ": " + osError(code);
    }
    // Without this the rename itself may not survive a power cut.
    return syncFolder(folder);
}

} // namespace platform
