#include "ui/aysRateme.hpp"

#include "platform/ui/LocalizedText.hpp"
#include "ui/Lifetime.hpp"
#include "ui/RateMe.hpp"

#include <string>

using namespace platform;

const ClassInfo& aysRateme::info()
{
    static const ClassInfo info = ClassBuilder<aysRateme>("aysRateme").fields().build();
    return info;
}

void aysRateme::onEnable()
{
    lifetime::show(object().findChild("ye"));
    lifetime::show(object().findChild("no"));
    lifetime::hide(object().findChild("ok"));
    SceneObject* parent = object().parent();
    SceneObject* text = parent ? parent->findChild(std::string(rate_me::yesName) + "/" + rate_me::textName) : nullptr;
    rmt = text ? text->ref() : Ref<SceneObject>{};
    LocalizedText* question = rate_me::textOf(text);
    if (question && question->key != rate_me::likeKey) rate_me::setQuestion(*question, rate_me::likeKey);
}
