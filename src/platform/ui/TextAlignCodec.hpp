#pragma once
// Text alignments in scene files as words: "left", "center", "right" and
// "top", "middle", "bottom".

#include "platform/render/TextStyle.hpp"
#include "platform/scene/FieldCodec.hpp"

namespace platform {

enum class TextVerticalAlign { Top, Middle, Bottom };

template <>
struct FieldCodec<TextAlign> : PlainCodec<TextAlign> {
    static std::string typeName() { return "TextAlign"; }
    static nlohmann::json toJson(TextAlign v, const DumpContext&);
    static void fromJson(TextAlign& v, const nlohmann::json& j, LoadContext&);
};

template <>
struct FieldCodec<TextVerticalAlign> : PlainCodec<TextVerticalAlign> {
    static std::string typeName() { return "TextVerticalAlign"; }
    static nlohmann::json toJson(TextVerticalAlign v, const DumpContext&);
    static void fromJson(TextVerticalAlign& v, const nlohmann::json& j, LoadContext&);
};

} // namespace platform
