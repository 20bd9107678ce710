/*
 * Maps the variant's active index to the type name used in files.
 */
#include "platform/store/StoreValue.hpp"

namespace platform {

std::string_view StoreValue::typeName() const
{
    // In the order of the variant's alternatives.
    constexpr std::string_view names[] = {"int", "float", "string"};
    return names[value.index()];
}

} // namespace platform
