#pragma once
// Everything a game behaviour needs from the engine core, in one include.

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/ClassInfo.hpp"
#include "platform/scene/RefCodec.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/sequence/Sequence.hpp"
