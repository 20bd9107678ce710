#pragma once
// Fields declared once. A behaviour writes each registered field as one line,
// member, type and default together, and its ClassBuilder takes the whole
// list in declaration order with fields():
//
//   class sizeNrotate : public platform::Behaviour {
//   public:
//       VESKELIN_FIELDS(sizeNrotate)
//       VESKELIN_FIELD(float, minS, 0.8f)
//       VESKELIN_FIELD(bool, rotate, true)
//       ...
//   };
//   ... ClassBuilder<sizeNrotate>("sizeNrotate").fields().operation(...).build();
//
// The field's registered name is the member's name; the dump lists fields in
// declaration order. Declare them in a public section; a type with a comma in
// it needs an alias first. ClassBuilder records the declared names in
// ClassInfo::declaredFields whether or not fields() is called, so a test can
// hold every class's declared fields against its registry.
//
// How the list is found: each field declares a static counter overload one
// rank higher than the last; overload resolution from the highest rank picks
// the latest declared so far, which numbers the fields 0, 1, 2, ...

#include <string_view>

namespace platform::fieldlist {

inline constexpr int maxFields = 160;

template <int N>
struct Rank : Rank<N - 1> {};
template <>
struct Rank<0> {};

template <int N>
struct Index {
    static constexpr int value = N;
};

template <class C>
concept Declared = requires { C::veskelinFieldCount(Rank<maxFields>{}); };

template <class C>
constexpr int count()
{
    return decltype(C::veskelinFieldCount(Rank<maxFields>{}))::value;
}

} // namespace platform::fieldlist

// Opens a class's field list; once per class, before its first VESKELIN_FIELD.
#define VESKELIN_FIELDS(Class)                                                                         \
    using VeskelinFieldOwner = Class;                                                                  \
    static ::platform::fieldlist::Index<0> veskelinFieldCount(::platform::fieldlist::Rank<0>);

// One registered field: `Type name{default...}` and its entry in the list.
#define VESKELIN_FIELD(Type, name, ...)                                                                \
    Type name{__VA_ARGS__};                                                                            \
    static constexpr int veskelinFieldIndex_##name =                                                   \
        decltype(veskelinFieldCount(::platform::fieldlist::Rank<::platform::fieldlist::maxFields>{}))::value; \
    static_assert(veskelinFieldIndex_##name < ::platform::fieldlist::maxFields, "too many fields");   \
    static ::platform::fieldlist::Index<veskelinFieldIndex_##name + 1> veskelinFieldCount(             \
        ::platform::fieldlist::Rank<veskelinFieldIndex_##name + 1>);                                   \
    static constexpr std::string_view veskelinFieldName(::platform::fieldlist::Index<veskelinFieldIndex_##name>) \
    {                                                                                                  \
        return #name;                                                                                  \
    }                                                                                                  \
    template <class Builder>                                                                           \
    static void veskelinField(::platform::fieldlist::Index<veskelinFieldIndex_##name>, Builder& builder) \
    {                                                                                                  \
        builder.field(#name, &VeskelinFieldOwner::name);                                               \
    }
