#include "player/hearts.hpp"

#include "core/eventCon.hpp"
#include "platform/ui/UiImage.hpp"

#include <string>

using namespace platform;

const ClassInfo& hearts::info()
{
    static const ClassInfo info = ClassBuilder<hearts>("hearts")
                                      .fields()
                                      .operation("heartV", &hearts::heartV)
                                      .build();
    return info;
}

void hearts::heartV()
{
    for (UiImage* image : object().getAllInChildren<UiImage>()) world().destroy(image->object());
    hn = 0;
    const eventCon* state = eventCon::instance();
    if (!state) return;
    int first = state->heartN;
    if (first > maxShown - 1) {
        log().line("hearts: eventCon.heartN " + std::to_string(first) + " is more than a row shows; drawing " +
                   std::to_string(maxShown) + " hearts");
        first = maxShown - 1;
    }
    for (heartn = first; heartn >= 0; --heartn) {
        hn += spacing;
        if (!heart) continue;
        world().instantiate(*heart, {object().position() + Vec3{hn, 0, 0}, object().rotation(), &object()});
    }
}
