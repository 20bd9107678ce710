#include "world/SpringUnit.hpp"

#include "platform/render/MeshRenderer.hpp"

namespace {
constexpr float normalStrength = 1.2f;
constexpr float bigStrength = 1.5f;
constexpr platform::Vec3 bigScale{1.5f, 1.5f, 1};

// The z component of the rotation an object keeps when given the Euler
// angles (0, 0, deg): objects store their rotations normalised.
float quarterTurnZ(float degrees) { return platform::Quat::euler(0, 0, degrees).normalized().z; }
} // namespace

platform::SceneObject* SpringUnit::root() const
{
    platform::SceneObject* h = holder();
    return h ? h->parent() : nullptr;
}

SpringDirection SpringUnit::direction() const
{
    const platform::SceneObject* r = root();
    return r ? directionOfZ(r->rotation().z) : SpringDirection::None;
}

SpringDirection SpringUnit::directionOfZ(float z)
{
    // Exact comparisons on purpose: a unit turned by anything but a quarter
    // turn is a decoration that throws nothing.
    static const float left = quarterTurnZ(90);
    static const float right = quarterTurnZ(-90);
    static const float down = quarterTurnZ(180);
    if (z == 0) return SpringDirection::Up;
    if (z == left) return SpringDirection::Left;
    if (z == right) return SpringDirection::Right;
    if (z == down) return SpringDirection::Down;
    return SpringDirection::None;
}

platform::Vec2 SpringUnit::impulse(SpringDirection direction, float force)
{
    switch (direction) {
    case SpringDirection::Up: return {0, force};
    case SpringDirection::Left: return {-force, 0};
    case SpringDirection::Right: return {force, 0};
    case SpringDirection::Down: return {0, -force};
    case SpringDirection::None: break;
    }
    return {};
}

std::string SpringUnit::flightLetter(SpringDirection direction)
{
    switch (direction) {
    case SpringDirection::Up: return "u";
    case SpringDirection::Left: return "l";
    case SpringDirection::Right: return "r";
    case SpringDirection::Down: return "d";
    case SpringDirection::None: break;
    }
    return {};
}

void SpringUnit::appear(int n, int n2, int& wang, float& jn) const
{
    // A count of 0 (or less) gives no range to draw from: that draw is skipped,
    // so the spring stays, and stays normal.
    auto& random = sensor_.world().random();
    if (n > 0 && random.range(0, n) != 0) {
        if (platform::SceneObject* r = root()) sensor_.world().destroy(*r);
        return;
    }
    if (n2 <= 0 || random.range(0, n2) != 0) {
        wang = 0;
        jn = normalStrength;
        return;
    }
    sensor_.setLocalScale(bigScale);
    if (platform::SceneObject* r = root()) {
        if (auto tile = r->find<platform::SceneObject>("spring2/TileObject", platform::expect(spring_))) {
            tile->setLocalScale(bigScale);
        }
    }
    wang = 1;
    jn = bigStrength;
    sensor_.setLayer(0);
}

platform::Ref<platform::MeshRenderer> SpringUnit::pressedLook(bool belowHolder) const
{
    const platform::SceneObject* part = belowHolder ? holder() : &sensor_;
    auto* look = part ? part->getInChildren<platform::MeshRenderer>() : nullptr;
    return look ? look->ref<platform::MeshRenderer>() : platform::Ref<platform::MeshRenderer>{};
}

void SpringUnit::showPressed(platform::MeshRenderer* pressedLook, bool pressed) const
{
    if (pressedLook) pressedLook->setEnabled(pressed);
    platform::SceneObject* r = root();
    if (!r) return;
    if (auto released = r->find<platform::SceneObject>("spring2", platform::expect(spring_))) released->setActive(!pressed);
}
