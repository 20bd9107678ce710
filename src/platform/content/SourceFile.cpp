#include "platform/content/SourceFile.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/core/JsonLimits.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {

namespace {

// A character iterator that tells how far the parser has read, so that the
// parse callback knows where each value begins.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    reference operator*() const { return *at_; }
    TrackingIterator& operator++()
    {
        ++at_;
        *furthest_ = at_;
        return *this;
    }
    TrackingIterator operator++(int)
    {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

// Where the parse callback is: the pointer of each open container, and for
// arrays the index of the next element.
struct Frame {
    std::string pointer;
    bool array = false;
    std::size_t next = 0;
    std::string key;
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
// keeps only what follows the position, since we print our own.
std::string parseProblem(const std::string& what)
{
    std::size_t at = what.find("parse error");
    if (at != std::string::npos) {
        std::size_t colon = what.find(": ", at);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    return what;
}

} // namespace

SourceFile::SourceFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text))
{
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    }

    const char* begin = text_.data();
    const char* furthest = begin;
    std::vector<Frame> stack;
    // The value about to begin gets the pointer of its key or index; the last
    // character read is the one that opened it (or, for a scalar, its end, which
    // is on the same line).
    auto here = [&] { return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, furthest - begin - 1)); };
    auto elementPointer = [&]() -> std::string {
        if (stack.empty()) return "";
        Frame& top = stack.back();
        return top.array ? child(top.pointer, top.next) : child(top.pointer, top.key);
    };
    auto finishElement = [&] {
        if (!stack.empty() && stack.back().array) ++stack.back().next;
    };
    using Event = nlohmann::json::parse_event_t;
    auto callback = [&](int depth, Event event, nlohmann::json& parsed) {
        switch (event) {
        case Event::key:
            stack.back().key = parsed.get<std::string>();
            offsets_.emplace(child(stack.back().pointer, stack.back().key), here());
            break;
        case Event::object_start:
        case Event::array_start: {
            if (depth >= maxJsonDepth) {
                auto [line, column] = lineColumn(here());
                throw ContentError(ContentPlace{name_, line, column},
                                   "nested deeper than " + std::to_string(maxJsonDepth) + " levels");
            }
            std::string at = elementPointer();
            offsets_.emplace(at, here());
            stack.push_back({std::move(at), event == Event::array_start});
            break;
        }
        case Event::object_end:
        case Event::array_end:
            stack.pop_back();
            finishElement();
            break;
        case Event::value:
            offsets_.emplace(elementPointer(), here());
            finishElement();
            break;
        }
        return true;
    };
    try {
        root_ = nlohmann::json::parse(TrackingIterator(begin, &furthest),
                                      TrackingIterator(begin + text_.size(), &furthest), callback);
    } catch (const nlohmann::json::parse_error& e) {
        // byte is 1-based: the character where the parser gave up.
        auto [line, column] = lineColumn(e.byte == 0 ? 0 : e.byte - 1);
        throw ContentError(ContentPlace{name_, line, column}, "malformed JSON: " + parseProblem(e.what()));
    } catch (const nlohmann::json::out_of_range&) {
        // A number too large for a double ("1e999"): where the parser stopped.
        auto [line, column] = lineColumn(here());
        throw ContentError(ContentPlace{name_, line, column}, "malformed JSON: a number out of range");
    }
}

SourceFile SourceFile::read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(ContentPlace{file.string()}, "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(ContentPlace{file.string()}, "cannot read the file");
    return SourceFile(file.string(), std::move(text).str());
}

SourceFile SourceFile::parse(std::string name, std::string text)
{
    return SourceFile(std::move(name), std::move(text));
}

int SourceFile::lineOf(std::string_view pointer) const
{
    std::string at(pointer);
    while (true) {
        auto found = offsets_.find(at);
        if (found != offsets_.end()) return lineColumn(found->second).first;
        if (at.empty()) return 0;
        at.erase(at.rfind('/'));
    }
}

std::pair<int, int> SourceFile::lineColumn(std::size_t offset) const
{
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    std::size_t line = static_cast<std::size_t>(after - lineStarts_.begin());
    return {static_cast<int>(line), static_cast<int>(offset - lineStarts_[line - 1] + 1)};
}

std::string SourceFile::child(std::string_view pointer, std::string_view key)
{
    std::string out(pointer);
    out += '/';
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string SourceFile::child(std::string_view pointer, std::size_t index)
{
    return std::string(pointer) + "/" + std::to_string(index);
}

} // namespace platform
