#pragma once
// The platform log: every line goes to stderr, to the log file once one is
// opened, and is kept in memory so that state dumps can include it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    ~Log();

    // Appends one line, invalid UTF-8 replaced by U+FFFD. Never throws; a
    // failing log file is closed and forgotten.
    void line(std::string_view text);

    // Opens (appending) the log file; an unopenable file only costs the file copy.
    void openFile(const std::filesystem::path& file);

    // Silences stderr (tests that expect errors keep their output readable).
    void setEcho(bool echo) { echo_ = echo; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

// The process-wide log.
Log& log();

// Shorthand for log().line(text).
void logLine(std::string_view text);

} // namespace platform
