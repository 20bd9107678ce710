#include "ui/audioCl.hpp"

using namespace platform;

const ClassInfo& audioCl::info()
{
    static const ClassInfo info = ClassBuilder<audioCl>("audioCl")
                                      .field("bt1", &audioCl::bt1)
                                      .field("bt2", &audioCl::bt2)
                                      .field("bt3", &audioCl::bt3)
                                      .field("bt4", &audioCl::bt4)
                                      .field("bt5", &audioCl::bt5)
                                      .field("bts", &audioCl::bts)
                                      .build();
    return info;
}
