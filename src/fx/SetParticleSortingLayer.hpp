#pragma once
// Puts a renderer of this object on a chosen sorting layer once, before its
// first frame, so that an effect draws above or below the 2D sprites:
//   SkinnedMeshRenderer set: the object's MeshRenderer (our skinned models
//     are drawn flat by it) gets sortName and orderNo;
//   otherwise TrailRenderer00 set: the object's TrailRenderer gets both;
//   otherwise: the object's ParticleSystem gets the layer sortName only.
// A renderer that is missing is left alone.

#include "platform/Engine.hpp"

#include <string>

class SetParticleSortingLayer : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(SetParticleSortingLayer)
    VESKELIN_FIELD(std::string, sortName)
    VESKELIN_FIELD(int, orderNo, 0)
    VESKELIN_FIELD(bool, SkinnedMeshRenderer, false)
    VESKELIN_FIELD(bool, TrailRenderer00, false)

    void onStart() override;
};
