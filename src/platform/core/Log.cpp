#include "platform/core/Log.hpp"

#include "platform/core/Utf8.hpp"

namespace platform {

namespace {
std::string_view prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}
} // namespace

Log::~Log()
{
    if (file_) std::fclose(file_);
}

void Log::line(std::string_view raw, LogLevel level)
{
    // A line may quote a file's bytes; what reaches the terminal, the file and dumps is valid UTF-8.
    const std::string& text = lines_.emplace_back(validUtf8(raw));
    const std::string_view marked = prefix(level);
    if (echo_ && level >= terminalLevel_) {
        std::fprintf(stderr, "veskelin: %.*s%.*s\n", static_cast<int>(marked.size()), marked.data(),
                     static_cast<int>(text.size()), text.data());
    }
    if (file_ && std::fprintf(file_, "%.*s%.*s\n", static_cast<int>(marked.size()), marked.data(),
                              static_cast<int>(text.size()), text.data()) < 0) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (file_) std::fflush(file_);
}

void Log::openFile(const std::filesystem::path& file, std::string_view header)
{
    if (file_) std::fclose(file_);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Each launch writes a fresh file; the launch before stays beside it, so the
    // file never grows without bound and a crash's log survives the next start.
    std::filesystem::rename(file, file.string() + ".old", ignored);
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) line("log: cannot write " + file.string() + "; this launch keeps no log file", LogLevel::Warning);
    if (file_ && !header.empty()) std::fprintf(file_, "%.*s\n", static_cast<int>(header.size()), header.data());
}

Log& log()
{
    static Log instance;
    return instance;
}

void logLine(std::string_view text) { log().line(text); }
void logWarning(std::string_view text) { log().line(text, LogLevel::Warning); }
void logError(std::string_view text) { log().line(text, LogLevel::Error); }

} // namespace platform
