#include "ui/storage.hpp"

using namespace platform;

const ClassInfo& storage::info()
{
    static const ClassInfo info =
        ClassBuilder<storage>("storage").field("img", &storage::img).field("audioclip", &storage::audioclip).build();
    return info;
}
