/*
 * Runs one short colour sequence from onStart; tint writes each colour to whichever text component
 * the object has.
 */
#include "world/scoreTxt.hpp"

#include "platform/render/WorldText.hpp"
#include "platform/ui/Text.hpp"

namespace {
constexpr platform::Color grey{0.8f, 0.8f, 0.8f, 1};
constexpr platform::Color white{1, 1, 1, 1};
} // namespace

const platform::ClassInfo& scoreTxt::info()
{
    static const platform::ClassInfo info =
        platform::ClassBuilder<scoreTxt>("scoreTxt").sequence("blink", &scoreTxt::blink).build();
    return info;
}

void scoreTxt::onStart()
{
    startSequence(blink(), "blink");
}

platform::Sequence scoreTxt::blink()
{
    // Each pass holds two colours for one frame each, so three passes last six frames. After that
    // the colour is no longer written here.
    for (int k = 0; k < blinks; ++k) {
        tint(grey);
        co_await platform::endOfFrame();
        tint(white);
        co_await platform::endOfFrame();
    }
}

void scoreTxt::tint(platform::Color color)
{
    // A pop-up on the course is a world text; one on a canvas a UI text.
    if (auto* text = object().get<platform::Text>()) text->color = color;
    // Checked independently of the UI text, so an object with neither component is simply left
    // unchanged.
    if (auto* text = object().get<platform::WorldText>()) text->color = color;
}
