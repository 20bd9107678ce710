#pragma once
// Whole-file reads and crash-safe whole-file writes, for files that must never be left half
// written (the settings store). POSIX only: the write relies on fsync and rename.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ReadOutcome { Read, Missing, Failed };

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string text;  // the contents, when Read
    std::string error; // the OS error, when Failed
};

// Reads all of `file`. A missing file (or a missing folder on its path) is Missing, not Failed.
FileRead readWholeFile(const std::filesystem::path& file);

// The temporary file a write goes through: `<file>.tmp`, in the same folder so the rename
// cannot cross file systems. A leftover from a crash is simply overwritten by the next write.
std::filesystem::path durableTempPath(const std::filesystem::path& file);

// Replaces `file` with `data` so that a crash at any moment leaves either the old or the new
// contents: creates the folder if missing, writes and fsyncs the temporary file, renames it
// over `file`, then fsyncs the folder. On failure returns what went wrong (naming the path
// and the OS error) and leaves the old file as it was; returns nothing on success.
std::optional<std::string> writeFileDurably(const std::filesystem::path& file, std::string_view data);

} // namespace platform
