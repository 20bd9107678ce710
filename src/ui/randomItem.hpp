#pragma once
// Shows one of its children at random each time it is shown: the child named
// like a random element of `items`.
//
// Hooks:
//   onEnable   draw an element of items (each equally likely), remember its
//              name in lodedgn and show the own child of that name; with no
//              items, or a drawn item gone, nothing is shown; a drawn name
//              without a child of that name is logged once
//   onDisable  hide the child named lodedgn

#include "platform/Engine.hpp"

#include <string>
#include <vector>

class randomItem : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    std::vector<platform::Ref<platform::SceneObject>> items;
    std::string lodedgn;  // name of the child shown

    void onEnable() override;
    void onDisable() override;
};
