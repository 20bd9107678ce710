/*
 * Switches between two child images by the game state's language code. Both follow one flag with
 * opposite signs, so the two are not left shown together.
 */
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
    if (auto english = object().find("titleMyungE", expect(*this))) english->setActive(!korean);
    if (auto hangul = object().find("titleMyungK", expect(*this))) hangul->setActive(korean);
}
