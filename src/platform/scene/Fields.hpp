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
// The field's registered name is the member's name (VESKELIN_NAMED_FIELD when
// it is not); a field inherited from a base class takes its place in the list
// with VESKELIN_BASE_FIELD. The dump lists fields in declaration order. Declare
// them in a public section; a type with a comma in it needs an alias first.
// ClassBuilder records the declared names in ClassInfo::declaredFields whether
// or not fields() is called, so a test can hold every class's declared fields
// against its registry.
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

template <class M>
struct MemberOf;
template <class T, class Owner>
struct MemberOf<T Owner::*> {
    using type = T;
};
// The type of a data member from its pointer (for a base class's member too).
template <class M>
using MemberType = typename MemberOf<M>::type;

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
    VESKELIN_FIELD_ENTRY_(name, name)

// A field whose registered name is not its member's name (the name scene files
// and dumps use is older than the member's).
#define VESKELIN_NAMED_FIELD(Type, member, registered, ...)                                            \
    Type member{__VA_ARGS__};                                                                          \
    VESKELIN_FIELD_ENTRY_(member, registered)

// A field declared in a base class, registered at this place in this class's
// list (the base declares it once; each class chooses its place in the dump).
#define VESKELIN_BASE_FIELD(name) VESKELIN_FIELD_ENTRY_(name, name)

// The entry: its number, its registered name, and how the builder registers it
// (the explicit type lets a base class's member register on this class).
#define VESKELIN_FIELD_ENTRY_(member, registered)                                                      \
    static constexpr int veskelinFieldIndex_##member =                                                 \
        decltype(veskelinFieldCount(::platform::fieldlist::Rank<::platform::fieldlist::maxFields>{}))::value; \
    static_assert(veskelinFieldIndex_##member < ::platform::fieldlist::maxFields, "too many fields"); \
    static ::platform::fieldlist::Index<veskelinFieldIndex_##member + 1> veskelinFieldCount(           \
        ::platform::fieldlist::Rank<veskelinFieldIndex_##member + 1>);                                 \
    static constexpr std::string_view veskelinFieldName(::platform::fieldlist::Index<veskelinFieldIndex_##member>) \
    {                                                                                                  \
        return #registered;                                                                            \
    }                                                                                                  \
    template <class Builder>                                                                           \
    static void veskelinField(::platform::fieldlist::Index<veskelinFieldIndex_##member>, Builder& builder) \
    {                                                                                                  \
        builder.template field<::platform::fieldlist::MemberType<decltype(&VeskelinFieldOwner::member)>>( \
            #registered, &VeskelinFieldOwner::member);                                                 \
    }
