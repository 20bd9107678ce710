#pragma once
// A reward button: its object name is the reward's name ("rwdBt_heart",
// "rewardAd", ...), handed to the AdManager on "Admanager".
//
// Hooks:
//   onCreate  admng = the AdManager on "Admanager"
//   onEnable  readyRwd(own name): the button turns interactable only when a
//             video is loaded as it is shown; a press turns it off again

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>

class AdManager;

class netAdCall_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(netAdCall_vesk)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click)  // played on the root's audio source
    VESKELIN_FIELD(std::string, result)  // not read
    VESKELIN_FIELD(std::string, cad)     // not read
    VESKELIN_FIELD(std::string, cadig)   // not read
    platform::Ref<AdManager> admng;

    void onCreate() override;
    void onEnable() override;

    void callAd();
    void callAdInGame() { callAd(); }
};
