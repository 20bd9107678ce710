/*
 * Ends a one-off animation either by removing the whole object or by switching off its animator.
 */
#include "ui/quitAni.hpp"

#include "platform/anim/Animator.hpp"
#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& quitAni::info()
{
    static const ClassInfo info = ClassBuilder<quitAni>("quitAni")
                                      .fields()
                                      .operation("quitani", &quitAni::quitani)
                                      .build();
    return info;
}

void quitAni::quitani()
{
    if (delCheck) {
        lifetime::destroy(&object());
    } else if (auto* animator = object().get<Animator>()) {
        // The object stays in the scene; one without an animator is left unchanged.
        animator->setEnabled(false);
    }
}
