#pragma once
// A world with a local analytics provider, a fixed system language, a quiet log,
// and a text stand-in; "starter" reports to a recording game-services platform.

#include "core/eventCon.hpp"
#include "platform/services/Locale.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/ui/TextHolder.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "support/RecordingGameServices.hpp"
#include "support/TestWorld.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace core_test {

// A text element.
class FakeText : public platform::Behaviour, public platform::TextHolder {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<FakeText>("FakeText").build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void setText(std::string text) override { text_ = std::move(text); }
    const std::string& text() const override { return text_; }

private:
    std::string text_;
};

class EventConTest : public testing_support::WorldTest {
protected:
    platform::LocalAnalytics analytics{{}};
    testing_support::RecordingGameServices gameServices;

    EventConTest()
    {
        world.services().analytics = &analytics;
        platform::setSystemLanguageForTests("en_US.UTF-8");
        platform::log().setEcho(false);
        platform::log().clear();
    }
    ~EventConTest() override
    {
        platform::setSystemLanguageForTests("");
        platform::log().setEcho(true);
    }

    platform::Store& store() { return world.store(); }

    // Another launch of the game: a fresh world with an empty store, made
    // current. The test makes the fixture's world current again afterwards.
    static std::unique_ptr<platform::World> freshLaunch()
    {
        auto launch = std::make_unique<platform::World>();
        launch->makeCurrent();
        launch->beginSceneBuild("veskelin");
        launch->finishSceneBuild();
        return launch;
    }

    // An eventCon in the current world whose editor values `setup` fills before it is created.
    eventCon& makeEventCon(const std::function<void(eventCon&)>& setup = {})
    {
        platform::SceneObject& holder = platform::world().createObject("gameState");
        holder.setActive(false);
        auto& state = holder.add<eventCon>();
        if (setup) setup(state);
        holder.setActive(true);
        return state;
    }

    // The game-services reporter on "starter", signed in; its posts land in gameServices.
    bestGsrv_vesk& makeStarter()
    {
        world.services().gameServices = &gameServices;
        return world.createObject("starter").add<bestGsrv_vesk>();
    }

    static bool logged(const std::string& part)
    {
        const auto& lines = platform::log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

} // namespace core_test
