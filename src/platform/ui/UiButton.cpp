#include "platform/ui/UiButton.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

const ClassInfo& UiButton::info()
{
    static const ClassInfo info = ClassBuilder<UiButton>("Button")
                                      .fields()
                                      .operation("click", &UiButton::click)
                                      .build();
    return info;
}

void UiButton::click()
{
    if (!interactable) return;
    if (auto* ui = world().subsystem<UiSystem>(); ui && !clickSound.empty()) ui->playClickSound(clickSound);
    // A copy: a binding may change this button (a menu that rebuilds itself).
    const std::vector<ButtonBinding> bindings = onClick;
    const std::string path = object().path();
    for (const ButtonBinding& binding : bindings) binding.call(path);
}

} // namespace platform
