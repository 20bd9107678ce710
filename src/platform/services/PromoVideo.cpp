/*
 * Builds a full-screen promo and runs its countdown as a sequence on the same component that
 * receives the press. open() creates the elements, hands the countdown label and bar to the
 * component, then starts play(). Both the end of play() and a press lead to close(), where closed_
 * makes sure that the screen is destroyed and the closed hook called just once.
 */
#include "platform/services/PromoVideo.hpp"

#include "platform/render/SpriteAsset.hpp"
#include "platform/scene/ClassInfo.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/OverlayScreen.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"

#include <cassert>
#include <cmath>

namespace platform {

namespace {
constexpr int screenOrder = 1100;  // over every canvas of the game and the services screens

std::string countdownText(int seconds) { return "Reward in " + std::to_string(seconds); }
} // namespace

const ClassInfo& PromoVideo::info()
{
    static const ClassInfo info = ClassBuilder<PromoVideo>("PromoVideo")
                                      .fields()
                                      .operation("close", &PromoVideo::close)
                                      .build();
    return info;
}

PromoVideo& PromoVideo::open(World& world, float seconds, Hooks hooks)
{
    assert(seconds > 0);
    const OverlayScreen screen = openOverlay(world, screenName, screenOrder, {0.10f, 0.11f, 0.27f, 1});
    SceneObject& root = screen.root;
    SceneObject& shade = screen.shade;
    // A scene load must not end the video before it reports its end.
    world.dontDestroyOnLoad(root);

    SceneObject& logo = overlayElement(world, root, "logo", {0.5f, 0.5f}, {0, 120}, {728, 168});
    auto& logoImage = logo.add<UiImage>();
    if (auto sprite = world.resources().find<SpriteAsset>("logo")) logoImage.spriteAsset = {"logo", sprite};
    logoImage.raycastTarget = false;
    overlayLabel(overlayElement(world, root, "tagline", {0.5f, 0.5f}, {0, -10}, {1000, 50}), "One tap. Gravity flips. How far can you run?", 30,
          {0.96f, 0.96f, 0.96f, 1});
    Text& countdown = overlayLabel(overlayElement(world, root, "countdown", {0.5f, 0.5f}, {0, -110}, {600, 60}), countdownText(static_cast<int>(std::ceil(seconds))),
                            40, {1, 0.9f, 0.38f, 1});
    SceneObject& frame = overlayElement(world, root, "barFrame", {0.5f, 0.5f}, {0, -170}, {600, 18});
    frame.add<UiImage>().color = {0.2f, 0.22f, 0.4f, 1};
    SceneObject& fill = overlayElement(world, root, "barFill", {0.5f, 0.5f}, {0, -170}, {600, 18});
    auto& bar = fill.add<UiImage>();
    bar.color = {0.38f, 0.85f, 0.45f, 1};
    bar.fillAmount = 0;
    overlayLabel(overlayElement(world, root, "hint", {0.5f, 0}, {0, 40}, {1000, 40}), "Press to close (before the end: no reward)", 22,
          {0.75f, 0.78f, 0.85f, 1});
    // The component that handles the press sits on the shade, so the images drawn over it must not
    // catch the pointer.
    for (SceneObject* child : {&logo, &frame, &fill}) {
        if (auto* image = child->get<UiImage>()) image->raycastTarget = false;
    }

    auto& promo = shade.add<PromoVideo>();
    promo.seconds = seconds;
    promo.hooks_ = std::move(hooks);
    promo.countdown_ = &countdown;
    promo.bar_ = &bar;
    // Started last, because play() uses the hooks and dereferences countdown_ and bar_.
    promo.startSequence(promo.play(), "play");
    return promo;
}

// Whole seconds so that the countdown reads like a video's; the last step
// takes what is left of a fractional length.
Sequence PromoVideo::play()
{
    // With seconds at 2.5 the waits are 0.5, 1 and 1: the label shows 3, 2 and 1 while the bar
    // stands at 0, 0.2 and 0.6, and reaches 1 after the loop.
    float left = seconds;
    while (left > 0) {
        countdown_->value = countdownText(static_cast<int>(std::ceil(left)));
        bar_->fillAmount = 1 - left / seconds;
        const float step = std::fmod(left, 1.0f) > 0 ? std::fmod(left, 1.0f) : 1.0f;
        co_await waitReal(step);
        // A press may have closed the screen during the wait; leaving here keeps the label and bar
        // untouched and the reward unearned.
        if (closed_) co_return;
        left -= step;
    }
    bar_->fillAmount = 1;
    countdown_->value = "Reward earned!";
    // Set before the hook and the delay, so a close during either one already reports a full
    // watch.
    watchedToEnd = true;
    if (hooks_.watched) hooks_.watched();
    co_await waitReal(closeDelay);
    // Does nothing if a press closed the screen during the delay.
    close();
}

void PromoVideo::close()
{
    if (closed_) return;
    // The countdown may still be waiting: it sees closed_ and ends there.
    closed_ = true;
    // The parent of the shade is destroyed so that the elements beside it go too. Destruction
    // waits for the end of the frame, so hooks_ is still valid on the last line.
    SceneObject* screen = object().parent();
    world().destroy(screen ? *screen : object());
    if (hooks_.closed) hooks_.closed(watchedToEnd);
}

} // namespace platform
