/*
 * Writes a best value from eventCon into the label's text and then tints it by game mode. The
 * object's name picks the value; without an eventCon the label keeps what it has.
 */
#include "world/bestScore.hpp"

#include "core/eventCon.hpp"
#include "platform/ui/Text.hpp"
#include "world/SceneText.hpp"

#include <cmath>
#include <optional>

namespace {
std::optional<platform::Color> modeColor(const std::string& mode)
{
    if (mode == "surv") return platform::Color{0, 0.71f, 1, 1};
    if (mode == "wtf") return platform::Color{0.488f, 0, 1, 1};
    if (mode == "wth") return platform::Color{1, 0, 0, 1};
    return std::nullopt;
}
} // namespace

const platform::ClassInfo& bestScore::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<bestScore>("bestScore").build();
    return info;
}

std::string bestScore::formatN0(double value)
{
    // Rounding comes before the sign test, so -0.4 becomes 0 and prints without a minus.
    const long long whole = std::llround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right so earlier positions stay valid: 1234567 has a comma put in at 4, then
    // at 1, giving 1,234,567; three digits or fewer get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

void bestScore::show()
{
    const auto* state = eventCon::instance();
    if (!state) return;
    const bool korean = state->loclang == "ko";
    if (object().name() == "bestAlti") {
        world_text::setTextOf(&object(), (korean ? "최고높이 : " : "Best Alti: ") + formatN0(state->Balti) + "M");
    } else {
        world_text::setTextOf(&object(), (korean ? "최고점수 : " : "Best Score: ") + formatN0(state->Bscore));
    }
    if (auto color = modeColor(state->gameMode)) {
        if (auto* text = object().get<platform::Text>()) text->color = *color;
    }
}
