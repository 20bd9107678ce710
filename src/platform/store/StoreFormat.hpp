#pragma once
// The settings file format:
//   {"version":1,"entries":{"<key>":{"type":"int"|"float"|"string","value":<value>},...}}
// Floats are written with enough digits to read back bit for bit; NaN and the infinities,
// which JSON cannot hold as numbers, are written as the strings "nan", "inf" and "-inf".
// Keys and strings are UTF-8; invalid bytes are written as U+FFFD rather than fail the save.

#include "platform/store/StoreValue.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown by decodeStore; what() says what is wrong and where (which key).
class StoreFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodeStore(const std::map<std::string, StoreValue>& entries);

// Throws StoreFormatError for anything but a complete, well-typed version 1 document.
std::map<std::string, StoreValue> decodeStore(std::string_view text);

} // namespace platform
