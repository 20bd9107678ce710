#pragma once
// Marks the first launch as seen. The game gives no first-launch gift, so
// coinsu only keeps the amount the scene names for one.
//
// Hooks:
//   onStart  while the int "fstPop" is 0, store "fstPop" = 1

#include "platform/Engine.hpp"

class fstPopCoin : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* seenKey = "fstPop";

    VESKELIN_FIELDS(fstPopCoin)
    VESKELIN_FIELD(int, coinsu, 5)

    void onStart() override;
};
