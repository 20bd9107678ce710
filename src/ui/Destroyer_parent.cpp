/*
 * Offers delayed destruction and immediate hiding of the own object, a child or an ancestor,
 * purely as operations for others to call. The delay is read from awakeDestroyDelay at the moment
 * of each call and handed to the lifetime helpers, so changing the field affects later calls.
 */
#include "ui/Destroyer_parent.hpp"

#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& Destroyer_parent::info()
{
    static const ClassInfo info = ClassBuilder<Destroyer_parent>("Destroyer_parent")
                                      .fields()
                                      .operation("DestroyChildObject", &Destroyer_parent::DestroyChildObject)
                                      .operation("DisableChildObject", &Destroyer_parent::DisableChildObject)
                                      .operation("DestroyObjectRoot", &Destroyer_parent::DestroyObjectRoot)
                                      .operation("DestroyObjectParent", &Destroyer_parent::DestroyObjectParent)
                                      .operation("DestroyObject", &Destroyer_parent::DestroyObject)
                                      .operation("DisableParentObject", &Destroyer_parent::DisableParentObject)
                                      .build();
    return info;
}

// The child waits for the delay here, whereas Destroyer passes none for a child.
void Destroyer_parent::DestroyChildObject() { lifetime::destroyChild(object(), namedChild, awakeDestroyDelay); }
void Destroyer_parent::DisableChildObject() { lifetime::hideChild(object(), namedChild); }
// dontDelBugBang is not consulted here, although the root can be the very parent that flag spares.
void Destroyer_parent::DestroyObjectRoot() { lifetime::destroy(&object().root(), awakeDestroyDelay); }

void Destroyer_parent::DestroyObjectParent()
{
    // The flag counts when the operation is called, not when the delay ends.
    if (!dontDelBugBang) lifetime::destroy(object().parent(), awakeDestroyDelay);
}

void Destroyer_parent::DestroyObject() { lifetime::destroy(&object(), awakeDestroyDelay); }
void Destroyer_parent::DisableParentObject() { lifetime::hideIfShown(object().parent()); }
