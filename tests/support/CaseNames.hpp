#pragma once
// Readable names for parameterised tests: the case's index and its value (or,
// for a plain struct, its fields) as gtest prints them, cut to letters, digits
// and underscores ("2_first_10_010_4"), instead of a dump of the struct's bytes.
// The build lists tests by these names alone (NO_PRETTY_VALUES).
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Buying, ::testing::ValuesIn(cases), testing_support::caseName);

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

namespace testing_support {

namespace case_names {

// Stands for any field when counting a struct's fields by brace initialisation.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, class... Fields>
constexpr std::size_t fieldCount()
{
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
        return fieldCount<T, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

// The fields of an aggregate of up to eight fields, as a tuple of references.
template <class T>
auto fields(const T& c)
{
    constexpr std::size_t n = fieldCount<T>();
    if constexpr (n == 1) { const auto& [a] = c; return std::tie(a); }
    else if constexpr (n == 2) { const auto& [a, b] = c; return std::tie(a, b); }
    else if constexpr (n == 3) { const auto& [a, b, d] = c; return std::tie(a, b, d); }
    else if constexpr (n == 4) { const auto& [a, b, d, e] = c; return std::tie(a, b, d, e); }
    else if constexpr (n == 5) { const auto& [a, b, d, e, f] = c; return std::tie(a, b, d, e, f); }
    else if constexpr (n == 6) { const auto& [a, b, d, e, f, g] = c; return std::tie(a, b, d, e, f, g); }
    else if constexpr (n == 7) { const auto& [a, b, d, e, f, g, h] = c; return std::tie(a, b, d, e, f, g, h); }
    else if constexpr (n == 8) { const auto& [a, b, d, e, f, g, h, i] = c; return std::tie(a, b, d, e, f, g, h, i); }
    else static_assert(n >= 1 && n <= 8, "caseName names structs of one to eight fields");
}

inline void append(std::string& name, const std::string& printed)
{
    for (char ch : printed) {
        const bool keep = std::isalnum(static_cast<unsigned char>(ch)) != 0;
        if (keep) name += ch;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    if (!name.empty() && name.back() != '_') name += '_';
}

} // namespace case_names

// A gtest name generator for ValuesIn of structs.
struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        std::string name = std::to_string(info.index) + "_";
        if constexpr (std::is_class_v<T> && std::is_aggregate_v<T>) {
            std::apply([&](const auto&... field) { (case_names::append(name, ::testing::PrintToString(field)), ...); },
                       case_names::fields(info.param));
        } else {
            case_names::append(name, ::testing::PrintToString(info.param));
        }
        while (name.size() > 1 && name.back() == '_') name.pop_back();
        // Long cases keep their start: enough to tell them apart beside the index.
        return name.size() > 60 ? name.substr(0, 60) : name;
    }
};

inline constexpr CaseName caseName{};

} // namespace testing_support
