#include "ui/titleImg_lang.hpp"

#include "core/eventCon.hpp"

using namespace platform;

const ClassInfo& titleImg_lang::info()
{
    static const ClassInfo info = ClassBuilder<titleImg_lang>("titleImg_lang").build();
    return info;
}

void titleImg_lang::show()
{
    const eventCon* state = eventCon::instance();
    const bool korean = state && state->loclang == "ko";
    if (SceneObject* english = object().findChild("titleMyungE")) english->setActive(!korean);
    if (SceneObject* hangul = object().findChild("titleMyungK")) hangul->setActive(korean);
}
