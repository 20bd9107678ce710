#include "platform/scene/ClassInfo.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
template <class List>
auto* findByName(const List& list, std::string_view name)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
    return it == list.end() ? nullptr : &*it;
}
} // namespace

const FieldInfo* ClassInfo::field(std::string_view fieldName) const { return findByName(fields, fieldName); }
const OperationInfo* ClassInfo::operation(std::string_view operationName) const { return findByName(operations, operationName); }
const SequenceInfo* ClassInfo::sequence(std::string_view sequenceName) const { return findByName(sequences, sequenceName); }

bool convertArg(const OpArg& in, ArgKind kind, OpArg& out)
{
    switch (kind) {
    case ArgKind::None: out = std::monostate{}; return true;
    case ArgKind::Int:
        if (std::holds_alternative<std::monostate>(in)) out = 0;
        else if (auto* i = std::get_if<int>(&in)) out = *i;
        else if (auto* f = std::get_if<float>(&in); f && *f == std::floor(*f)) out = static_cast<int>(*f);
        else return false;
        return true;
    case ArgKind::Float:
        if (std::holds_alternative<std::monostate>(in)) out = 0.0f;
        else if (auto* i = std::get_if<int>(&in)) out = static_cast<float>(*i);
        else if (auto* f = std::get_if<float>(&in)) out = *f;
        else return false;
        return true;
    case ArgKind::String:
        if (std::holds_alternative<std::monostate>(in)) out = std::string();
        else if (auto* s = std::get_if<std::string>(&in)) out = *s;
        else return false;
        return true;
    }
    return false;
}

} // namespace platform
