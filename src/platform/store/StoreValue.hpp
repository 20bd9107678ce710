#pragma once
// One typed entry of the settings store.

#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct StoreValue {
    std::variant<int, float, std::string> value;

    // "int", "float" or "string": the type as the file and state dumps name it.
    std::string_view typeName() const;

    friend bool operator==(const StoreValue&, const StoreValue&) = default;
};

} // namespace platform
