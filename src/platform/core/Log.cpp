#include "platform/core/Log.hpp"

#include "platform/core/Utf8.hpp"

namespace platform {

Log::~Log()
{
    if (file_) std::fclose(file_);
}

void Log::line(std::string_view raw)
{
    // A line may quote a file's bytes; what reaches the terminal, the file and dumps is valid UTF-8.
    const std::string& text = lines_.emplace_back(validUtf8(raw));
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    if (file_ && std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data()) < 0) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (file_) std::fflush(file_);
}

void Log::openFile(const std::filesystem::path& file)
{
    if (file_) std::fclose(file_);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    file_ = std::fopen(file.c_str(), "a");
    if (!file_) line("log: cannot open " + file.string() + "; logging to stderr only");
}

Log& log()
{
    static Log instance;
    return instance;
}

void logLine(std::string_view text)
{
    log().line(text);
}

} // namespace platform
