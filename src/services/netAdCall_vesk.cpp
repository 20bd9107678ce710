/*
 * Connects a reward button to the AdManager, using the object's own name as the key for both
 * asking about a video and showing it. The manager is looked up once in onCreate and kept in
 * admng, which the later calls read; while it is empty they make no request.
 */
#include "services/netAdCall_vesk.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/ui/UiButton.hpp"
#include "services/AdManager.hpp"

using namespace platform;

const ClassInfo& netAdCall_vesk::info()
{
    static const ClassInfo info = ClassBuilder<netAdCall_vesk>("netAdCall_vesk")
                                      .field("click", &netAdCall_vesk::click)
                                      .field("result", &netAdCall_vesk::result)
                                      .field("cad", &netAdCall_vesk::cad)
                                      .field("cadig", &netAdCall_vesk::cadig)
                                      .operation("callAd", &netAdCall_vesk::callAd)
                                      .operation("callAdInGame", &netAdCall_vesk::callAdInGame)
                                      .build();
    return info;
}

void netAdCall_vesk::onCreate()
{
    if (auto ads = world().find<AdManager>("Admanager", expect(*this))) admng = ads;
}

void netAdCall_vesk::onEnable()
{
    if (AdManager* ads = admng.get()) ads->readyRwd(object().name());
}

void netAdCall_vesk::callAd()
{
    // Switched off before the request, so one showing of the button gives at most one press until
    // something makes it interactable again.
    if (UiButton* button = object().get<UiButton>()) button->interactable = false;
    // Climbs to the topmost ancestor, whose audio source plays the click; an object without a
    // parent is its own root.
    SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    if (AudioSource* source = root->get<AudioSource>()) source->playOneShot(click);
    if (AdManager* ads = admng.get()) ads->rewardShow(object().name());
}
