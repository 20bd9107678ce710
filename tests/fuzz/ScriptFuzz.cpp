// libFuzzer target: the script reader. Whatever the text, it gives commands
// with finite times in range, or a ScriptError whose one-line message names
// the file and line, is short and is valid UTF-8.

#include "platform/app/Script.hpp"
#include "platform/core/Utf8.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const platform::ScriptCommand& command : platform::parseScript(text, "fuzz.txt")) {
            if (!std::isfinite(command.at) || command.at < 0 || command.at > 86400) std::abort();
            (void)command.value.dump();  // bounded depth: never a deep recursion
        }
    } catch (const platform::ScriptError& e) {
        const std::string message = e.what();
        if (message.rfind("fuzz.txt:", 0) != 0) std::abort();
        if (message.find('\n') != std::string::npos || message.size() > 400) std::abort();
        if (!platform::isValidUtf8(message)) std::abort();
    }
    return 0;
}
