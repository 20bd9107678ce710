#pragma once
// The description of a behaviour class, declared once: its name, how to make
// one, its registered fields (in their declared order), the operations that
// buttons, animation events and scripts call by name, and its named timed
// sequences. Scene files, copies, state dumps and the script runner all read it.
//
//   const ClassInfo& MoveByPad::info()
//   {
//       static const ClassInfo info = ClassBuilder<MoveByPad>("MoveByPad")
//           .fields()  // the VESKELIN_FIELD list of MoveByPad.hpp
//           .operation("flipp", &MoveByPad::flipp)
//           .sequence("kkyac", &MoveByPad::kkyac)
//           .build();
//       return info;
//   }

#include "platform/scene/FieldCodec.hpp"
#include "platform/scene/Fields.hpp"
#include "platform/sequence/Sequence.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Behaviour;

// The argument of an operation called by name: none, or one string, int or float.
using OpArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, String };

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<nlohmann::json(const Behaviour&, const DumpContext&)> get;
    // Throws FieldError when the value does not fit.
    std::function<void(Behaviour&, const nlohmann::json&, LoadContext&)> set;
    std::function<void(Behaviour& to, const Behaviour& from, const CopyMap&)> copy;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour&, const OpArg&)> call;
};

struct SequenceInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<Sequence(Behaviour&, const OpArg&)> make;
};

struct ClassInfo {
    std::string name;
    std::function<std::shared_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    // The names declared with VESKELIN_FIELD (see Fields.hpp), in order; a test
    // holds them against `fields`.
    std::vector<std::string> declaredFields;
    std::vector<OperationInfo> operations;
    std::vector<SequenceInfo> sequences;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    const SequenceInfo* sequence(std::string_view sequenceName) const;
};

// How a class's registered fields differ from those it declares with
// VESKELIN_FIELD: one line per difference, none when they agree (or when the
// class declares none).
std::vector<std::string> declaredFieldMismatches(const ClassInfo& info);

// Converts a loose argument to the kind an operation takes; false when it cannot.
bool convertArg(const OpArg& in, ArgKind kind, OpArg& out);

namespace detail {
template <class T> constexpr ArgKind argKindOf();
template <> constexpr ArgKind argKindOf<int>() { return ArgKind::Int; }
template <> constexpr ArgKind argKindOf<float>() { return ArgKind::Float; }
template <> constexpr ArgKind argKindOf<std::string>() { return ArgKind::String; }

template <class T>
T argAs(const OpArg& arg)
{
    return std::get<T>(arg);
}
} // namespace detail

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name)
    {
        info_.name = std::move(name);
        info_.create = [] { return std::make_shared<C>(); };
        if constexpr (fieldlist::Declared<C>) {
            eachDeclared([this]<int I>(fieldlist::Index<I> index) {
                info_.declaredFields.emplace_back(C::veskelinFieldName(index));
            });
        }
    }

    // Registers every field declared with VESKELIN_FIELD, in declaration order.
    ClassBuilder& fields()
        requires fieldlist::Declared<C>
    {
        eachDeclared([this]<int I>(fieldlist::Index<I> index) { C::veskelinField(index, *this); });
        return *this;
    }

    template <class T>
    ClassBuilder& field(std::string name, T C::*member)
    {
        FieldInfo field;
        field.name = std::move(name);
        field.typeName = FieldCodec<T>::typeName();
        field.get = [member](const Behaviour& b, const DumpContext& context) {
            return FieldCodec<T>::toJson(static_cast<const C&>(b).*member, context);
        };
        field.set = [member](Behaviour& b, const nlohmann::json& value, LoadContext& context) {
            FieldCodec<T>::fromJson(static_cast<C&>(b).*member, value, context);
        };
        field.copy = [member](Behaviour& to, const Behaviour& from, const CopyMap& map) {
            FieldCodec<T>::copy(static_cast<C&>(to).*member, static_cast<const C&>(from).*member, map);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    ClassBuilder& operation(std::string name, void (C::*method)())
    {
        info_.operations.push_back({std::move(name), ArgKind::None,
                                    [method](Behaviour& b, const OpArg&) { (static_cast<C&>(b).*method)(); }});
        return *this;
    }

    template <class A>
    ClassBuilder& operation(std::string name, void (C::*method)(A))
    {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back({std::move(name), detail::argKindOf<Arg>(), [method](Behaviour& b, const OpArg& arg) {
                                        (static_cast<C&>(b).*method)(detail::argAs<Arg>(arg));
                                    }});
        return *this;
    }

    ClassBuilder& sequence(std::string name, Sequence (C::*method)())
    {
        info_.sequences.push_back({std::move(name), ArgKind::None,
                                   [method](Behaviour& b, const OpArg&) { return (static_cast<C&>(b).*method)(); }});
        return *this;
    }

    template <class A>
    ClassBuilder& sequence(std::string name, Sequence (C::*method)(A))
    {
        using Arg = std::remove_cvref_t<A>;
        info_.sequences.push_back({std::move(name), detail::argKindOf<Arg>(), [method](Behaviour& b, const OpArg& arg) {
                                       return (static_cast<C&>(b).*method)(detail::argAs<Arg>(arg));
                                   }});
        return *this;
    }

    ClassInfo build() { return std::move(info_); }

private:
    template <class F>
    static void eachDeclared(F&& f)
    {
        [&f]<int... I>(std::integer_sequence<int, I...>) {
            (f(fieldlist::Index<I>{}), ...);
        }(std::make_integer_sequence<int, fieldlist::count<C>()>{});
    }

    ClassInfo info_;
};

} // namespace platform
