#pragma once
// Shows a companion object `tg` together with its own panel. The character
// list view "miniminiScroll View" also slides left while the panel is shown,
// to make room for it.
//
// Hooks:
//   onEnable   show tg; hide "buyok" if it is shown; slide the list view left
//   onDisable  hide tg; slide the list view back to (0, 0)

#include "platform/Engine.hpp"

class runTogether : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* listViewName = "miniminiScroll View";
    static constexpr platform::Vec2 listViewBeside{-134.3f, 1.525879e-05f};

    VESKELIN_FIELDS(runTogether)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, tg)

    void onEnable() override;
    void onDisable() override;

private:
    void placeListView(platform::Vec2 anchored);
};
