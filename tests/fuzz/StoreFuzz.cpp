// libFuzzer target: the settings store's reader. Whatever the bytes, reading
// either gives entries or a StoreFormatError, and the entries written back
// are valid UTF-8 and read again to the same text.

#include "platform/core/Utf8.hpp"
#include "platform/store/StoreFormat.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    // As the store reads it: invalid UTF-8 becomes U+FFFD first.
    const std::string text = platform::validUtf8(raw);
    try {
        const auto entries = platform::decodeStore(text);
        const std::string written = platform::encodeStore(entries);
        if (!platform::isValidUtf8(written)) std::abort();
        if (platform::encodeStore(platform::decodeStore(written)) != written) std::abort();
    } catch (const platform::StoreFormatError&) {
    }
    return 0;
}
