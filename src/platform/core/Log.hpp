#pragma once
// The platform log: every line is kept in memory (state dumps include it) and
// goes to the log file once one is opened; the terminal (stderr) gets only the
// lines at or above its level, warnings and errors unless asked for more.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Info: what happened (service chatter, devices found, values clamped);
// Warning: something a person may want to mend (a file that cannot be
// written, a missing font, bad content); Error: something that failed.
enum class LogLevel { Info, Warning, Error };

class Log {
public:
    ~Log();

    // Appends one line, invalid UTF-8 replaced by U+FFFD. Never throws; a
    // failing log file is closed and forgotten.
    void line(std::string_view text, LogLevel level = LogLevel::Info);

    // Starts the log file afresh, keeping the previous one as FILE.old, with
    // header as its first line (the file only: dumps stay the same from run
    // to run); an unwritable file only costs the file copy.
    void openFile(const std::filesystem::path& file, std::string_view header = {});

    // The least level that reaches the terminal (Warning unless set).
    void setTerminalLevel(LogLevel level) { terminalLevel_ = level; }

    // Silences the terminal altogether (tests that expect errors keep their output readable).
    void setEcho(bool echo) { echo_ = echo; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    LogLevel terminalLevel_ = LogLevel::Warning;
    bool echo_ = true;
};

// The process-wide log.
Log& log();

// Shorthands for log().line(text, level).
void logLine(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

} // namespace platform
