#include "platform/ui/UiFocus.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/scene/TellBehaviours.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ComponentOf.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {
namespace {

// The left stick counts as a menu move past this deflection, once until it comes back.
constexpr float kStickMove = 0.5f;

bool focusable(const SceneObject& o)
{
    if (!o.activeInHierarchy() || !componentOf<RectTransform>(o)) return false;
    if (auto* b = componentOf<UiButton>(o); b && b->enabled() && b->interactable) return true;
    if (auto* s = componentOf<Slider>(o); s && s->enabled() && s->interactable) return true;
    auto* v = componentOf<ScrollView>(o);
    return v && v->enabled();
}

// The canvas walk's order (this object, then its active children depth-first)
// for the focus's passes, which only read: without clips, and over the child
// lists in place, by index.
template <class Visit>
void visitActive(SceneObject& o, Visit& visit)
{
    if (!visit(o)) return;
    const auto& children = o.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        if (child.activeSelf() && !child.destroying()) visitActive(child, visit);
    }
}

std::optional<Vec2> screenCentre(const SceneObject& o)
{
    auto* rt = o.get<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->toScreen(rt->rect().centre());
}

void collect(SceneObject& o, const SceneObject& scope, std::vector<SceneObject*>& out)
{
    auto visit = [&](SceneObject& at) {
        if (&at != &scope) {
            // A nested scope's elements are its own.
            if (auto* nested = componentOf<FocusScope>(at); nested && nested->enabled()) return false;
        }
        if (focusable(at)) out.push_back(&at);
        return true;
    };
    visitActive(o, visit);
}

} // namespace

SceneObject* UiFocus::focused() const
{
    return stack_.empty() ? nullptr : stack_.back().focus.get();
}

FocusScope* UiFocus::topScope() const
{
    // The world lists every enabled scope on an active object, so the walk
    // need only go down the paths to those: none at all in a run in play.
    auto listed = world_.components<FocusScope>();
    if (listed.empty()) return nullptr;
    std::vector<const SceneObject*> onPaths;
    for (FocusScope* scope : listed) {
        for (const SceneObject* o = &scope->object(); o; o = o->parent()) onPaths.push_back(o);
    }
    FocusScope* top = nullptr;
    auto visit = [&](SceneObject& o) {
        if (std::ranges::find(onPaths, &o) == onPaths.end()) return false;
        if (auto* scope = componentOf<FocusScope>(o); scope && scope->enabled()) top = scope;
        return true;
    };
    for (Canvas* canvas : ui_.canvases()) {
        if (canvas->object().activeInHierarchy()) visitActive(canvas->object(), visit);
    }
    return top;
}

std::vector<SceneObject*> UiFocus::focusables(const FocusScope& scope) const
{
    std::vector<SceneObject*> out;
    SceneObject* area = scope.area.get();
    collect(area ? *area : scope.object(), scope.object(), out);
    // A panel that is itself a button ("tap anywhere") is focused only when it holds no other.
    if (!area && out.size() > 1) std::erase(out, &scope.object());
    return out;
}

SceneObject* UiFocus::firstOf(const FocusScope& scope) const
{
    if (SceneObject* wanted = scope.first.get(); wanted && focusable(*wanted)) return wanted;
    auto all = focusables(scope);
    return all.empty() ? nullptr : all.front();
}

void UiFocus::followScopes()
{
    std::erase_if(stack_, [](const Level& l) {
        FocusScope* s = l.scope.get();
        return !s || !s->isActiveAndEnabled();
    });
    FocusScope* top = topScope();
    if (!top) return;
    auto it = std::ranges::find_if(stack_, [top](const Level& l) { return l.scope.get() == top; });
    if (it == stack_.end()) {
        SceneObject* first = firstOf(*top);
        stack_.push_back({top->ref<FocusScope>(), first ? first->ref() : Ref<SceneObject>{}});
        return;
    }
    stack_.erase(it + 1, stack_.end());
    Level& level = stack_.back();
    SceneObject* kept = level.focus.get();
    auto all = focusables(*top);
    if (!kept || std::ranges::find(all, kept) == all.end()) {
        SceneObject* first = firstOf(*top);
        level.focus = first ? first->ref() : Ref<SceneObject>{};
    }
}

UiFocus::Move UiFocus::readMove()
{
    const std::pair<const char*, Move> buttons[] = {
        {"up", Move::Up}, {"down", Move::Down}, {"left", Move::Left}, {"right", Move::Right}};
    for (const auto& [name, m] : buttons) {
        if (input_.getButtonDown(name)) return m;
    }
    const Input& input = input_.input();
    if (input_.getButtonDown("next")) {
        static const std::optional<Control> left = keyFromName("Left Shift"), right = keyFromName("Right Shift");
        bool shift = (left && input.held(*left)) || (right && input.held(*right));
        return shift ? Move::Previous : Move::Next;
    }
    Vec2 stick = input.stick();
    if (std::max(std::abs(stick.x), std::abs(stick.y)) < kStickMove) {
        stickHeld_ = false;
        return Move::None;
    }
    if (stickHeld_) return Move::None;
    stickHeld_ = true;
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? Move::Right : Move::Left;
    return stick.y > 0 ? Move::Up : Move::Down;
}

bool UiFocus::adjust(SceneObject& element, Move m)
{
    if (m != Move::Left && m != Move::Right) return false;
    const float sign = m == Move::Right ? 1.0f : -1.0f;
    if (auto* slider = element.get<Slider>()) {
        slider->setValue(slider->value + sign * (slider->maxValue - slider->minValue) / 10);
        return true;
    }
    if (auto* scroll = element.get<ScrollView>()) {
        scroll->scrollBy(-sign * scroll->keyStep);
        return true;
    }
    return false;
}

void UiFocus::move(Move m)
{
    if (m == Move::None || stack_.empty()) return;
    Level& level = stack_.back();
    FocusScope* scope = level.scope.get();
    SceneObject* current = level.focus.get();
    if (!shown_) {
        shown_ = true;
        if (current) return;
    }
    if (!scope) return;
    auto all = focusables(*scope);
    if (all.empty()) return;
    if (!current) {
        level.focus = all.front()->ref();
        return;
    }
    if (adjust(*current, m)) return;
    auto at = std::ranges::find(all, current);
    if (m == Move::Next || m == Move::Previous) {
        std::ptrdiff_t i = at == all.end() ? 0 : at - all.begin();
        std::ptrdiff_t n = static_cast<std::ptrdiff_t>(all.size());
        i = (i + (m == Move::Next ? 1 : n - 1)) % n;
        level.focus = all[static_cast<std::size_t>(i)]->ref();
        return;
    }
    auto from = screenCentre(*current);
    if (!from) return;
    // Screen pixels, y down.
    const Vec2 direction = m == Move::Up ? Vec2{0, -1} : m == Move::Down ? Vec2{0, 1} : m == Move::Left ? Vec2{-1, 0} : Vec2{1, 0};
    SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (SceneObject* candidate : all) {
        if (candidate == current) continue;
        auto to = screenCentre(*candidate);
        if (!to) continue;
        Vec2 d = *to - *from;
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue;
        float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Straight ahead wins over a nearer element far to the side.
        float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) level.focus = best->ref();
}

void UiFocus::confirm()
{
    SceneObject* current = focused();
    if (!shown_ || !current || !input_.getButtonDown("Fire2")) return;
    auto* button = current->get<UiButton>();
    if (!button) return;
    input_.claim(Button::Fire2);
    input_.claim(Button::Fire1);
    // As a pointer's click would: the element hears the press and the release, then the button fires.
    tellBehaviours(*current, &Behaviour::onPointerDown);
    tellBehaviours(*current, &Behaviour::onPointerUp);
    button->click();
}

void UiFocus::update()
{
    const Input& input = input_.input();
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input.touch(i).phase == TouchPhase::Began) shown_ = false;
    }
    followScopes();
    move(readMove());
    confirm();
}

} // namespace platform
