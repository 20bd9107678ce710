#include "platform/ui/TextAlignCodec.hpp"

#include <array>
#include <utility>

namespace platform {

namespace {

template <class E, std::size_t N>
void readWord(E& v, const nlohmann::json& j, const std::array<std::pair<const char*, E>, N>& words)
{
    std::string choices;
    for (const auto& [word, value] : words) {
        if (j.is_string() && j.get<std::string>() == word) {
            v = value;
            return;
        }
        choices += choices.empty() ? std::string("\"") + word + "\"" : std::string(", \"") + word + "\"";
    }
    throw FieldError("expected one of " + choices + ", got " + (j.is_string() ? "\"" + j.get<std::string>() + "\"" : jsonTypeName(j)));
}

template <class E, std::size_t N>
nlohmann::json writeWord(E v, const std::array<std::pair<const char*, E>, N>& words)
{
    for (const auto& [word, value] : words) {
        if (value == v) return word;
    }
    return nullptr;
}

constexpr std::array<std::pair<const char*, TextAlign>, 3> kHorizontal{
    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}};
constexpr std::array<std::pair<const char*, TextVerticalAlign>, 3> kVertical{
    {{"top", TextVerticalAlign::Top}, {"middle", TextVerticalAlign::Middle}, {"bottom", TextVerticalAlign::Bottom}}};

} // namespace

nlohmann::json FieldCodec<TextAlign>::toJson(TextAlign v, const DumpContext&) { return writeWord(v, kHorizontal); }
void FieldCodec<TextAlign>::fromJson(TextAlign& v, const nlohmann::json& j, LoadContext&) { readWord(v, j, kHorizontal); }
nlohmann::json FieldCodec<TextVerticalAlign>::toJson(TextVerticalAlign v, const DumpContext&) { return writeWord(v, kVertical); }
void FieldCodec<TextVerticalAlign>::fromJson(TextVerticalAlign& v, const nlohmann::json& j, LoadContext&) { readWord(v, j, kVertical); }

} // namespace platform
