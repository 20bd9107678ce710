/*
 * Loads a recording completely in the constructor, then hands its events out by frame. The first
 * line must pass checkHeader(); every later line that is not blank becomes one entry of events_,
 * with frames in non-descending order. takeDue() depends on that order, as it only moves next_
 * forward.
 */
#include "platform/input/InputReplay.hpp"

#include "platform/input/InputRecorder.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The format is compared before the version, so a foreign file is reported as no recording rather
// than as an unsupported version.
void checkHeader(const nlohmann::json& header)
{
    auto format = header.find("format");
    auto version = header.find("version");
    if (format == header.end() || *format != InputRecorder::kFormat || version == header.end()) {
        throw std::invalid_argument(std::string("not an input recording: the first line must be {\"format\":\"") +
                                    InputRecorder::kFormat + "\",\"version\":N}");
    }
    if (*version != InputRecorder::kVersion) {
        throw std::invalid_argument("unsupported recording version " + version->dump() + " (this build reads " +
                                    std::to_string(InputRecorder::kVersion) + ")");
    }
}

} // namespace

InputReplay::InputReplay(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error("input replay: cannot open " + file.string());
    std::string text;
    std::size_t lineNumber = 0;
    std::int64_t lastFrame = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        try {
            // Blank lines are skipped but still counted, so reported line numbers match the file.
            // A blank first line is not excused and fails in the parser.
            if (lineNumber > 1 && text.find_first_not_of(" \t\r") == std::string::npos) continue;
            nlohmann::json json = nlohmann::json::parse(text);
            if (lineNumber == 1) {
                if (!json.is_object()) throw std::invalid_argument("the first line must be the version header");
                checkHeader(json);
                continue;
            }
            if (!json.is_object()) throw std::invalid_argument("an event must be a JSON object");
            auto frame = json.find("frame");
            if (frame == json.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
                throw std::invalid_argument("field \"frame\" must be a non-negative integer");
            }
            std::int64_t f = frame->get<std::int64_t>();
            // Equal frames are fine, since one sample can apply several events: 5, 5, 7 loads,
            // while 7 followed by 6 is refused.
            if (f < lastFrame) {
                throw std::invalid_argument("frame " + std::to_string(f) + " comes after frame " +
                                            std::to_string(lastFrame));
            }
            lastFrame = f;
            events_.push_back({f, inputEventFromJson(json)});
        } catch (const std::exception& e) {
            // nlohmann's parse_error is a std::exception too; both name the problem.
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
    }
    // An empty file never enters the loop, so its missing header has to be caught here.
    if (lineNumber == 0) throw std::runtime_error(file.string() + ":1: empty file, expected the version header");
}

// With events at frames 3, 3 and 5, a call for frame 4 appends the first two and leaves next_ at
// 2; a call for frame 5 appends the last, and finished() turns true. Skipped frames lose nothing,
// because the test is "up to" and not "equal".
void InputReplay::takeDue(std::int64_t frame, std::vector<InputEvent>& out)
{
    while (next_ < events_.size() && events_[next_].frame <= frame) out.push_back(events_[next_++].event);
}

} // namespace platform
