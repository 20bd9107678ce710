#include "platform/ui/UiSystem.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/scene/TellBehaviours.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform {

namespace {

UiButton* usableButton(SceneObject* hit)
{
    UiButton* button = hit ? hit->getInParent<UiButton>() : nullptr;
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

} // namespace

std::vector<Canvas*> UiSystem::canvases() const
{
    std::vector<Canvas*> out;
    for (Canvas* c : world_.components<Canvas>()) {
        if (!c->destroying() && c->isRoot()) out.push_back(c);
    }
    std::ranges::stable_sort(out, [](const Canvas* a, const Canvas* b) {
        if (a->sorting != b->sorting) return a->sorting < b->sorting;
        return a->object().serial() < b->object().serial();
    });
    return out;
}

void UiSystem::layout()
{
    for (Canvas* c : canvases()) c->layout();
}

SceneObject* UiSystem::hitTest(Vec2 screenPoint) const
{
    auto all = canvases();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (SceneObject* hit = (*it)->hitTest((*it)->fromScreen(screenPoint))) return hit;
    }
    return nullptr;
}

void UiSystem::sampleInput()
{
    assert(input_.sampledFrame() == world_.time().frameCount() && "register the UiSystem after the InputSystem");
    layout();
    const Input& input = input_.input();
    std::erase_if(presses_, [&](const Press& p) {
        for (int i = 0; i < input.touchCount(); ++i) {
            if (input.touch(i).fingerId == p.finger) return false;
        }
        return true;
    });
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        if (t.phase == TouchPhase::Began) {
            began(t.fingerId, t.position);
            continue;
        }
        auto press = std::ranges::find(presses_, t.fingerId, &Press::finger);
        if (press == presses_.end()) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Press done = *press;
            presses_.erase(press);
            ended(done, t.position, t.phase == TouchPhase::Canceled);
        } else {
            moved(*press, t.position);
        }
    }
    focus_.update();
}

void UiSystem::began(std::int64_t finger, Vec2 at)
{
    SceneObject* hit = hitTest(at);
    if (!hit) return;
    input_.markOverUi(finger);
    Press press{finger, hit->ref(), {}, {}, {}, at};
    if (auto* slider = hit->getInParent<Slider>(); slider && slider->isActiveAndEnabled()) {
        press.slider = slider->ref<Slider>();
        slide(press, at);
    } else {
        if (UiButton* button = usableButton(hit)) press.button = button->ref<UiButton>();
        if (auto* scroll = hit->getInParent<ScrollView>(); scroll && scroll->isActiveAndEnabled()) press.scroll = scroll->ref<ScrollView>();
    }
    presses_.push_back(std::move(press));
    tellBehaviours(*hit, &Behaviour::onPointerDown);
}

bool UiSystem::slide(const Press& press, Vec2 at) const
{
    Slider* slider = press.slider.get();
    if (!slider) return false;
    if (Canvas* canvas = slider->object().getInParent<Canvas>(); canvas && slider->interactable) {
        slider->setValueAt(canvas->fromScreen(at));
    }
    return true;
}

void UiSystem::moved(Press& press, Vec2 at)
{
    if (slide(press, at)) return;
    ScrollView* scroll = press.scroll.get();
    if (!scroll) return;
    Canvas* canvas = scroll->object().getInParent<Canvas>();
    if (!canvas) return;
    if (!press.dragging) {
        if ((at - press.start).length() <= ScrollView::kDragThreshold) return;
        press.dragging = true;
        press.button.reset();
        scroll->beginDrag(canvas->fromScreen(press.start));
    }
    scroll->dragTo(canvas->fromScreen(at));
}

void UiSystem::ended(Press& press, Vec2 at, bool canceled)
{
    if (SceneObject* element = press.element.get()) tellBehaviours(*element, &Behaviour::onPointerUp);
    if (press.slider) {
        if (!canceled) slide(press, at);
        return;
    }
    if (press.dragging) {
        if (ScrollView* scroll = press.scroll.get()) {
            if (Canvas* canvas = scroll->object().getInParent<Canvas>()) scroll->dragTo(canvas->fromScreen(at));
            scroll->endDrag();
        }
        return;
    }
    UiButton* button = press.button.get();
    if (canceled || !button || usableButton(hitTest(at)) != button) return;
    button->click();
}

void UiSystem::afterLateUpdate() { layout(); }

bool UiSystem::pointerOverUi() const
{
    const Input& input = input_.input();
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input_.beganOverUi(input.touch(i).fingerId)) return true;
    }
    return false;
}

Vec2 UiSystem::uiElementCentre(SceneObject& element) const
{
    Canvas* canvas = element.getInParent<Canvas>();
    auto* rt = element.get<RectTransform>();
    if (!canvas || (!rt && !element.get<Canvas>())) {
        throw std::invalid_argument(element.path() + " is not a UI element (no RectTransform under a Canvas)");
    }
    return canvas->toScreen(rt ? rt->rect().centre() : canvas->rect().centre());
}

} // namespace platform
