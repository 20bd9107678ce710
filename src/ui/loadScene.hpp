#pragma once
// The loading scene's loader: before its first frame it begins StartLoad of
// the main scene "veskelin", which loads in the background while `bar` (a
// filled image) shows the progress. The loaded scene replaces the loading
// scene by itself once the load is ready.
//
// Hooks:
//   onStart  begins StartLoad("veskelin")

#include "platform/Engine.hpp"

#include <memory>
#include <string>

namespace platform {
class UiImage;
struct SceneLoad;
}

class loadScene : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* mainScene = "veskelin";
    static constexpr float readyProgress = 0.9f;  // the load is ready to switch

    VESKELIN_FIELDS(loadScene)
    VESKELIN_FIELD(platform::Ref<platform::UiImage>, bar)  // its fillAmount shows the progress
    VESKELIN_FIELD(bool, IsDone, false)  // the load has been started
    VESKELIN_FIELD(float, fTime, 0)      // no operation reads it
    // The running load; a handle, not an editor value, so not registered.
    std::shared_ptr<platform::SceneLoad> async_operation;

    void onStart() override;

    // Begins loading `name`; a second call starts another load and returns
    // at once. Until the progress reaches readyProgress the bar follows it
    // once a frame.
    platform::Sequence StartLoad(std::string name);
};
