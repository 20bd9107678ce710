#pragma once
// The desktop's address opener: an accepted address (AddressCheck) is handed
// to the desktop's opener through SDL_OpenURL, which starts the opener program
// directly with the address as its one argument (no shell ever sees it), and
// once handed over it is recorded as RecordingAddressOpener does, for state
// dumps. Whether a browser or store then shows the page is outside the game;
// a failed hand-over is logged and answers false.

#include "platform/services/RecordingAddressOpener.hpp"

namespace platform {

class DesktopAddressOpener : public RecordingAddressOpener {
public:
    bool open(std::string_view address) override;
};

} // namespace platform
