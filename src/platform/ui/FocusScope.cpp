/*
 * Describes a component that only holds its two references; the description is built once, on the
 * first call.
 */
#include "platform/ui/FocusScope.hpp"

#include "platform/scene/RefCodec.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

const ClassInfo& FocusScope::info()
{
    static const ClassInfo info = ClassBuilder<FocusScope>("FocusScope")
                                      .fields()
                                      .build();
    return info;
}

} // namespace platform
