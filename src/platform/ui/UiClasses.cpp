#include "platform/ui/UiClasses.hpp"

#include "platform/scene/ClassRegistry.hpp"
#include "platform/ui/ActiveSwitch.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"

namespace platform {

void registerUiClasses(ClassRegistry& registry)
{
    for (const ClassInfo* info : {&Canvas::info(), &RectTransform::info(), &Text::info(), &Outline::info(),
                                  &LocalizedText::info(), &UiImage::info(), &UiButton::info(), &ScrollView::info(), &Slider::info(),
                                  &ActiveSwitch::info(), &FocusScope::info()}) {
        registry.add(*info);
    }
}

} // namespace platform
