#pragma once
// The heart row on the UI object "hearts": eventCon.heartN + 1 heart images
// side by side. The row is not a live view of the counter; heartV rebuilds it
// on request, and a hit removes its last image directly (MoveByPad), which is
// also how the game tells that the last heart is gone.
//
// The "hearts" object itself must carry no image: heartV destroys every image
// in its hierarchy.

#include "platform/Engine.hpp"

class hearts : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // A saved heart count can be corrupt or edited; a row never holds more.
    static constexpr int maxShown = 99;
    static constexpr float spacing = 50;  // UI units between hearts

    VESKELIN_FIELDS(hearts)
    VESKELIN_FIELD(int, heartn, 0)  // loop counter of heartV; -1 after a rebuild
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, heart)  // template: one heart image
    VESKELIN_FIELD(float, hn, 0)    // horizontal offset of the last heart placed

    // Destroys the old row (at the end of this frame) and places heartN + 1
    // copies of heart at offsets 50, 100, ... to the right of this object,
    // as its children; none when heartN is negative, at most maxShown. The
    // stored heartN is left as it is.
    void heartV();
};
