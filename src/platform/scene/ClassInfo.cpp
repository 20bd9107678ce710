/*
 * Finds a class's registered entries by name, compares its registered fields with its declared
 * ones, and converts loose call arguments. The three lookups share one linear search. Conversion
 * comes before a registered call, because the wrappers made by ClassBuilder read the argument as
 * one exact type.
 */
#include "platform/scene/ClassInfo.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Gives the first match, or null. The pointer refers into the list itself, so it is valid only
// while that list is not changed.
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

std::vector<std::string> declaredFieldMismatches(const ClassInfo& info)
{
    std::vector<std::string> out;
    if (info.declaredFields.empty()) return out;
    std::vector<std::string> registered;
    for (const FieldInfo& f : info.fields) registered.push_back(f.name);
    // Equal names in equal order end the check; everything below only describes a difference.
    if (registered == info.declaredFields) return out;
    for (const std::string& name : info.declaredFields) {
        // Declared a, b and registered a, b, b gives one line, saying that b is registered 2
        // times.
        const auto times = std::count(registered.begin(), registered.end(), name);
        if (times == 0) out.push_back(info.name + "." + name + " is declared but not registered");
        if (times > 1) out.push_back(info.name + "." + name + " is registered " + std::to_string(times) + " times");
    }
    for (const std::string& name : registered) {
        if (std::find(info.declaredFields.begin(), info.declaredFields.end(), name) == info.declaredFields.end()) {
            out.push_back(info.name + "." + name + " is registered but not declared with VESKELIN_FIELD");
        }
    }
    // Neither loop found a difference in the names, as with declared a, b and registered b, a.
    if (out.empty()) out.push_back(info.name + ": fields are registered in another order than declared");
    return out;
}

// On success `out` holds the alternative that `kind` names, which argAs depends on: std::get
// throws for any other. On failure `out` is left as it was.
bool convertArg(const OpArg& in, ArgKind kind, OpArg& out)
{
    switch (kind) {
    // An operation without a parameter accepts any argument and drops it.
    case ArgKind::None: out = std::monostate{}; return true;
    case ArgKind::Int:
        // A missing argument counts as 0. A float passes only when whole: 3.0 becomes 3, 2.5 is
        // refused. Strings are not parsed.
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
        // Numbers are not turned into text; only a string or a missing argument fits.
        if (std::holds_alternative<std::monostate>(in)) out = std::string();
        else if (auto* s = std::get_if<std::string>(&in)) out = *s;
        else return false;
        return true;
    }
    return false;
}

} // namespace platform
