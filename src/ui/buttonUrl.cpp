/*
 * Handles the click of a link button, with two special roles picked by the object's name. go first
 * lets askForReview claim the click for the rating dialog; only an unclaimed click opens the link
 * or hides something. The dialog's progress is read from the question text's key, so the button
 * keeps no state for it. open is a separate action that leaves the link alone.
 */
#include "ui/buttonUrl.hpp"

#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/UiButton.hpp"
#include "ui/Lifetime.hpp"
#include "ui/Links.hpp"
#include "ui/RateMe.hpp"
#include "ui/UiClick.hpp"

using namespace platform;

const ClassInfo& buttonUrl::info()
{
    static const ClassInfo info = ClassBuilder<buttonUrl>("buttonUrl")
                                      .field("url", &buttonUrl::url)
                                      .field("uiTarget", &buttonUrl::uiTarget)
                                      .field("nullUrlCloseParent", &buttonUrl::nullUrlCloseParent)
                                      .field("goNclose", &buttonUrl::goNclose)
                                      .field("goNcloseTg", &buttonUrl::goNcloseTg)
                                      .field("evt50", &buttonUrl::evt50)
                                      .field("ni", &buttonUrl::ni)
                                      .operation("go", &buttonUrl::go)
                                      .operation("open", &buttonUrl::open)
                                      .build();
    return info;
}

void buttonUrl::onEnable()
{
    if (auto* button = object().get<UiButton>()) button->interactable = true;
}

void buttonUrl::go()
{
    ui_click::playHeld(*this, &audioCl::bt1);
    // On the yes button the first click turns likeKey into reviewKey and stops here; the next
    // finds reviewKey, gets false and goes on to the link.
    if (!askForReview()) {
        links::openOrHideParent(object(), url, nullUrlCloseParent);
        if (goNclose) lifetime::hide(goNcloseTg.get());
    }
    // Runs after either branch and does not depend on whether an address was opened.
    if (object().name() == voteName) {
        world().store().setInt(rate_me::votedKey, 1);
        object().setActive(false);
    }
}

// Yes to the first rate-me question turns the dialog to the second; true then.
bool buttonUrl::askForReview()
{
    if (object().name() != rate_me::yesName) return false;
    auto question = object().find<LocalizedText>(rate_me::textName, expect(*this));
    // A missing question text also returns false, so the click is then treated as a plain link
    // click.
    if (!question || question->key != rate_me::likeKey) return false;
    ui_click::playHeld(*this, &audioCl::bt1);
    rate_me::setQuestion(*question, rate_me::reviewKey);
    return true;
}

void buttonUrl::open()
{
    ui_click::playHeld(*this, &audioCl::bt1);
    lifetime::show(uiTarget.get());
}
