#pragma once
// One icon of the character list, on a child of "miniChaIcons" named by its
// character index. Before its first frame its 2D box collider takes the size
// of the icon's rectangle (before the icon's scale, which the collider applies
// itself) and `pp`, its normal scale, becomes (0.7, 0.7, 0.7); the selected
// icon is drawn at twice `pp`.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class uiMiniCha : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr platform::Vec3 normalScale{0.7f, 0.7f, 0.7f};

    VESKELIN_FIELDS(uiMiniCha)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, clk)  // kept for the scene; nothing plays it
    VESKELIN_FIELD(int, click, 0)       // kept for the scene; nothing reads it
    VESKELIN_FIELD(platform::Vec3, pp)  // the icon's normal scale

    void onStart() override;

    // On the icon of eventCon.miniN: puts it on the checker "zzonduk" (the
    // whole list moves), draws it at 2 x pp and picks its character and
    // stage. Any other icon only goes back to pp.
    void chaStt();
};
