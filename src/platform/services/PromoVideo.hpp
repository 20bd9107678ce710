#pragma once
// The desktop's stand-in for an ad network's video: a full-screen canvas over
// everything that shows the game's own promo with a countdown in real seconds
// (it runs while the game is paused). When the countdown reaches zero the
// video counts as watched (watched() runs), it says so for closeDelay seconds
// and closes. A press on it closes it at once, before or after the end.
// closed(watchedToEnd) runs once, when the screen closes; the screen object is
// destroyed at the end of that frame.

#include "platform/scene/Behaviour.hpp"
#include "platform/sequence/Sequence.hpp"

#include <functional>
#include <string>

namespace platform {

class SceneObject;
class Text;
class UiImage;
class World;

class PromoVideo : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    struct Hooks {
        std::function<void()> watched;
        std::function<void(bool watchedToEnd)> closed;
    };

    static constexpr const char* screenName = "PromoVideoScreen";
    static constexpr float closeDelay = 1.0f;

    // Builds the screen and starts the countdown; seconds > 0.
    static PromoVideo& open(World& world, float seconds, Hooks hooks);

    VESKELIN_FIELDS(PromoVideo)
    VESKELIN_FIELD(float, seconds, 5)  // length of the countdown
    VESKELIN_FIELD(bool, watchedToEnd, false)

    void close();
    void onPointerUp() override { close(); }

private:
    Sequence play();

    Hooks hooks_;
    Text* countdown_ = nullptr;
    UiImage* bar_ = nullptr;
    bool closed_ = false;
};

} // namespace platform
