/*
 * Resets the rating dialog at each opening, the buttons first and then the question. The text is
 * not part of this panel, so it is reached through the shared parent.
 */
#include "ui/aysRateme.hpp"

#include "platform/ui/LocalizedText.hpp"
#include "ui/Lifetime.hpp"
#include "ui/RateMe.hpp"

#include <string>

using namespace platform;

const ClassInfo& aysRateme::info()
{
    static const ClassInfo info = ClassBuilder<aysRateme>("aysRateme").field("rmt", &aysRateme::rmt).build();
    return info;
}

void aysRateme::onEnable()
{
    lifetime::show(object().find("ye", expect(*this)).get());
    lifetime::show(object().find("no", expect(*this)).get());
    lifetime::hide(object().find("ok", expect(*this)).get());
    SceneObject* parent = object().parent();
    const std::string textPath = std::string(rate_me::yesName) + "/" + rate_me::textName;
    // Without a parent the reference is emptied, so none from an earlier opening remains.
    rmt = parent ? parent->find(textPath, expect(*this)) : Ref<SceneObject>{};
    if (!rmt) return;
    auto* text = rmt->get<LocalizedText>();
    // A dialog left at the second question or at the refusal goes back to the first here.
    if (text && text->key != rate_me::likeKey) rate_me::setQuestion(*text, rate_me::likeKey);
}
