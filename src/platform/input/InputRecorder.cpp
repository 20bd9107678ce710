/*
 * Writes a header line, then one JSON line per event, checking the stream after each step. The
 * first failure sets failed_, which turns later write() and flush() calls into no-ops.
 */
#include "platform/input/InputRecorder.hpp"

#include "platform/core/Log.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {

InputRecorder::InputRecorder(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::out | std::ios::trunc)
{
    if (!out_) throw std::runtime_error("input recording: cannot create " + file.string());
    out_ << nlohmann::json{{"format", kFormat}, {"version", kVersion}}.dump() << '\n';
    checkStream();
}

void InputRecorder::write(std::int64_t frame, const InputEvent& event)
{
    if (failed_) return;
    nlohmann::json line = toJson(event);
    line["frame"] = frame;
    out_ << line.dump() << '\n';
    checkStream();
}

void InputRecorder::flush()
{
    if (failed_) return;
    out_.flush();
    checkStream();
}

void InputRecorder::checkStream()
{
    // Testing failed_ as well keeps the warning to a single line.
    if (out_ || failed_) return;
    failed_ = true;
    logWarning("input recording: writing " + file_.string() + " failed; the recording stops here");
}

} // namespace platform
