/*
 * Completes the update notice in one click: the link step comes first, then the stored notice is
 * emptied and "checkYo" is hidden. The later steps run whichever way the link step went.
 */
#include "ui/buttonUrlFcm.hpp"

#include "ui/Lifetime.hpp"
#include "ui/Links.hpp"
#include "ui/UiClick.hpp"

using namespace platform;

const ClassInfo& buttonUrlFcm::info()
{
    static const ClassInfo info = ClassBuilder<buttonUrlFcm>("buttonUrlFcm")
                                      .field("url", &buttonUrlFcm::url)
                                      .field("nullUrlCloseParent", &buttonUrlFcm::nullUrlCloseParent)
                                      .operation("goUrl", &buttonUrlFcm::goUrl)
                                      .build();
    return info;
}

void buttonUrlFcm::goUrl()
{
    ui_click::playHeld(*this, &audioCl::bt1);
    links::openOrHideParent(object(), url, nullUrlCloseParent);
    // Message and address are cleared together, so neither is left in the store without the other.
    world().store().setString(messageKey, "");
    world().store().setString(messageUrlKey, "");
    // Hidden only if shown, which it mostly is not.
    lifetime::hide(world().find("checkYo"));
}
