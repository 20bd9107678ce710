#pragma once
// The remote configuration: a single instance that survives scene loads. When
// created it registers the defaults and starts a fetch whose values become
// active when it ends (read by the next instance: the next load of its scene,
// or the next launch). When first enabled it reads the active values into its
// protected fields and sets up the title's rate-me badge and update notice.
//
// Hooks:
//   onCreate  the instance (a second one is removed at the end of the frame
//             but still does its work), "Canvas", the defaults, the fetch
//   onEnable  dlystt while frcCheck is false

#include "platform/Engine.hpp"
#include "platform/store/Protected.hpp"

#include <cstdint>
#include <string>

class cloudRemocon : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // The stored instance; with none stored, the newest cloudRemocon found is
    // stored and returned; nullptr when there is none.
    static cloudRemocon* instance();

    static platform::Ref<cloudRemocon> _instance;
    VESKELIN_FIELDS(cloudRemocon)
    VESKELIN_FIELD(long long, appVcode, 0)    // the version text without dots: 1.2.5 gives 125
    VESKELIN_FIELD(long long, updatCheck, 0)  // remote "updatCheck", as its low 32 bits
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, canv)  // "Canvas" when created
    VESKELIN_FIELD(platform::Protected<std::int64_t>, intersAd, 0)  // read by restart
    VESKELIN_FIELD(platform::Protected<std::int64_t>, intersAdAprN, 0)  // read by AdManager
    VESKELIN_FIELD(platform::Protected<bool>, luckluck, false)  // read by restart; nothing sets it
    VESKELIN_FIELD(platform::Protected<int>, getgemN, 0)  // not read
    VESKELIN_FIELD(bool, titleRateme, false)
    VESKELIN_FIELD(bool, frcCheck, false)     // this instance has read the values

    // "1.2.5" gives 125; the text must consist of digits and dots.
    static long long versionCode(const std::string& versionText);

    void onCreate() override;
    void onEnable() override;

    void dlystt();
};
