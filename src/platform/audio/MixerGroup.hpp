#pragma once
// The mixer groups a voice can play in. Master is the parent of Music and Effects.

namespace platform {

enum class MixerGroup { Master, Music, Effects };

} // namespace platform
