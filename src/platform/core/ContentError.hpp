#pragma once
// Thrown when a content file (sprites, scenes, texts, ...) is unreadable or wrong.
// The message names the file and the place inside it, so a person can fix the data.
//
// With a ContentPlace the message reads
//   <file>:<line>[:<column>]: object "<path>", component "<class>", field "<field>": <problem>
// leaving out the parts that are not known.

#include <stdexcept>
#include <string>

namespace platform {

// Where in a content file a problem is. Empty strings and a line of 0 mean unknown.
struct ContentPlace {
    std::string file;
    int line = 0;
    int column = 0;
    std::string object;     // "Canvas/title", or "template:enemy/eye"
    std::string component;  // a class name
    std::string field;      // a field or key name
};

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(ContentPlace place, const std::string& problem)
        : std::runtime_error(compose(place, problem)), place_(std::move(place)), problem_(problem)
    {
    }

    // Empty when the error was made from a plain message.
    const ContentPlace& place() const { return place_; }
    const std::string& problem() const { return problem_; }

    static std::string compose(const ContentPlace& place, const std::string& problem)
    {
        std::string out = place.file;
        if (place.line > 0) out += ":" + std::to_string(place.line);
        if (place.line > 0 && place.column > 0) out += ":" + std::to_string(place.column);
        std::string where;
        auto add = [&where](const char* kind, const std::string& value) {
            if (value.empty()) return;
            where += (where.empty() ? "" : ", ") + std::string(kind) + " \"" + value + "\"";
        };
        add("object", place.object);
        add("component", place.component);
        add("field", place.field);
        if (!out.empty()) out += ": ";
        if (!where.empty()) out += where + ": ";
        return out + problem;
    }

private:
    ContentPlace place_;
    std::string problem_;
};

} // namespace platform
