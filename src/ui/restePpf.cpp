#include "ui/restePpf.hpp"

using namespace platform;

const ClassInfo& restePpf::info()
{
    static const ClassInfo info = ClassBuilder<restePpf>("restePpf").operation("resetpp", &restePpf::resetpp).build();
    return info;
}

void restePpf::resetpp() { world().store().deleteAll(); }
