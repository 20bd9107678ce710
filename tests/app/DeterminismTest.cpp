// The real game repeats exactly: the main scene with a fixed seed and script
// for 60 simulated seconds (taps, a hit, a result, a continue, a cleared
// stage) gives the same hash of its state at several frames. The hashes are
// recorded here; a change that alters the game's course must update them on
// purpose (the failure prints the new values).

#include "support/ScenarioRun.hpp"

#include <cmath>
#include <cstdint>
#include <string>

using namespace testing_support;

namespace {

// What the game's course is: the game state, the saved settings, and every
// object's path, activity and position (to a thousandth of a unit). Texts,
// the log and the services are left out: a reworded line changes no course.
nlohmann::json courseOf(const nlohmann::json& dump)
{
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& o : dump["objects"]) {
        nlohmann::json place = nlohmann::json::array();
        for (const auto& v : o["position"]) place.push_back(std::llround(v.get<double>() * 1000));
        objects.push_back({o["path"], o["active"], place});
    }
    return {{"frame", dump["frame"]},   {"timeScale", dump["timeScale"]}, {"scene", dump["scene"]},
            {"state", dump["state"]},   {"settings", dump["settings"]},   {"objects", objects}};
}

std::string hashOf(const nlohmann::json& value)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : value.dump()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct Recorded {
    const char* dump;
    const char* hash;
};

const Recorded recorded[] = {
    {"run", "fe6db5886c89fb89"},
    {"result", "cd47c49f2af9c621"},
    {"continue", "27c9a745ebd6b07d"},
    {"clear", "41efc1d249c980f2"},
    {"next", "c0b7fecb21128c99"},
    {"end", "597ef253dc709ce8"},
};

} // namespace

TEST(Determinism, TheMainSceneRepeatsItsCourseHashForHash)
{
    const ScenarioRun run("determinism");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    // The script still plays what it says it plays.
    EXPECT_TRUE(shown(run.dump("result"), "Canvas/result")) << "the hit ends the run";
    EXPECT_FALSE(shown(run.dump("continue"), "Canvas/result")) << "the continue plays on";
    EXPECT_TRUE(shown(run.dump("clear"), "Canvas/clr")) << "stage 1 is cleared";

    for (const Recorded& r : recorded) {
        EXPECT_EQ(hashOf(courseOf(run.dump(r.dump))), r.hash) << "at dump \"" << r.dump << "\" (frame "
                                                               << run.dump(r.dump)["frame"] << ")";
    }
}
