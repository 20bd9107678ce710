#pragma once
// Sets up a chunk's colliders once, before its first frame: hurdle boxes get
// one size; with chilCompo they merge into one composite trigger on a static
// root body and enemies and hearts move under "basic" (enemies on layer 26);
// without it hurdle boxes sit 0.01 lower and enemy boxes shrink to 0.6.

#include "platform/Engine.hpp"

namespace platform {
class BoxCollider2D;
}

class childComposite : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr int enemyLayer = 26;

    VESKELIN_FIELDS(childComposite)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bs)  // "basic", looked up before the first frame
    VESKELIN_FIELD(bool, chilCompo, false)
    VESKELIN_FIELD(float, colsizex, 0.32f)
    VESKELIN_FIELD(float, colsizey, 0.3f)

    void onStart() override;

private:
    void mergeBox(platform::BoxCollider2D& box);
    void keepBox(platform::BoxCollider2D& box);
    void makeCompositeTrigger();
};
