/*
 * Picks the outcome of a link click by whether the address is empty.
 */
#include "ui/Links.hpp"

#include "platform/services/AddressOpener.hpp"
#include "platform/services/Services.hpp"
#include "ui/Lifetime.hpp"

using namespace platform;

namespace links {

void openOrHideParent(SceneObject& button, const std::string& url, bool hideParent)
{
    if (!url.empty()) {
        // Without an opener service a set address does nothing; the parent stays shown.
        if (AddressOpener* opener = services().addressOpener) opener->open(url);
    } else if (hideParent) {
        lifetime::hide(button.parent());
    }
}

} // namespace links
