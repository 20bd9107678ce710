#pragma once
// A scenario script of tests/scenarios played headless by the program in a
// fresh folder of this test process, and reading the state dumps it wrote.

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The main scene's hand-timed scripts follow the course this seed draws (a
// continue draws its first chunk).
inline constexpr const char* scenarioSeed = "--seed 5";

class ScenarioRun {
public:
    // Plays tests/scenarios/<name>.txt with OUT replaced by the run's folder;
    // `options` (a seed, a scene, --seconds) go on the command line too.
    explicit ScenarioRun(const std::string& name, const std::string& options = scenarioSeed)
        : dir_(tempDir("veskelin-scenario-" + name))
    {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const std::filesystem::path script = writeScenario(name, dir_);
        result_ = runProgram("--headless " + options + " --data-dir " + (dir_ / "data").string() + " --script " + script.string());
    }
    ~ScenarioRun() { std::filesystem::remove_all(dir_); }
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    const ProgramResult& result() const { return result_; }
    const std::filesystem::path& dir() const { return dir_; }
    // OUT/<name>.json as written by a `dump` line.
    nlohmann::json dump(const std::string& name) const { return nlohmann::json::parse(readText(dir_ / (name + ".json"))); }

private:
    std::filesystem::path dir_;
    ProgramResult result_;
};

// The object at `path` in a dump; a test failure and an empty object when there is none.
inline const nlohmann::json& objectAt(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no object " << path;
    return none;
}

inline bool hasObject(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return true;
    }
    return false;
}

// The log lines, up to the dump, of lookups that missed an object their
// caller expects: normal play writes none, so a renamed object shows here.
inline std::vector<std::string> missedLookups(const nlohmann::json& dump)
{
    std::vector<std::string> missed;
    for (const auto& line : dump["log"]) {
        const std::string text = line.get<std::string>();
        if (text.find("expected object") != std::string::npos || text.find("\" has no ") != std::string::npos) {
            missed.push_back(text);
        }
    }
    return missed;
}

inline bool shown(const nlohmann::json& dump, const std::string& path) { return objectAt(dump, path).value("active", false); }

inline std::string textOf(const nlohmann::json& dump, const std::string& path) { return objectAt(dump, path).value("text", ""); }

// Copies under one parent are named alike, so they are counted by path.
inline int countOf(const nlohmann::json& dump, const std::string& path)
{
    int n = 0;
    for (const auto& o : dump["objects"]) n += o["path"] == path ? 1 : 0;
    return n;
}

// A saved int of the dump's settings; -1 when it was never written.
inline int savedInt(const nlohmann::json& dump, const std::string& key)
{
    const auto& settings = dump["settings"];
    return settings.contains(key) ? settings[key]["value"].get<int>() : -1;
}

} // namespace testing_support
