#pragma once
// A component that shows a text (UI texts); state dumps read it and game code
// sets it without knowing which kind of text element it is.

#include <string>

namespace platform {

class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual void setText(std::string text) = 0;
    virtual const std::string& text() const = 0;
};

} // namespace platform
