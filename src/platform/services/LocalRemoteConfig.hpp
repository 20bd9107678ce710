#pragma once
// The desktop's remote configuration. A fetch reads a JSON object of
// key -> integer or boolean from the configured address: "http://" or
// "https://" (through curl, at most fetchTimeoutSeconds), "file://PATH" or a
// plain path. An empty address has nothing to fetch: the fetch ends faulted and
// the defaults stay. The fetch runs on a worker thread; its done runs in the
// input phase of a later frame, on the main thread.
//
// activateFetched() makes the fetched values active and, with a data folder,
// keeps them in remoteconfig.json there, so that the next launch starts from
// them (a file that cannot be read is logged and ignored). Reads see the
// active value, else the default, else 0 / false.

#include "platform/scene/Subsystem.hpp"
#include "platform/services/RemoteConfig.hpp"

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace platform {

class World;

class LocalRemoteConfig : public RemoteConfig, public Subsystem {
public:
    static constexpr int fetchTimeoutSeconds = 10;

    // An empty folder keeps the activated values in memory only.
    LocalRemoteConfig(World& world, std::string address, const std::filesystem::path& dataDir);
    ~LocalRemoteConfig() override;

    void setDefaults(const std::map<std::string, RemoteValue>& defaults) override;
    void fetch(Done done) override;
    bool activateFetched() override;
    std::int64_t getLong(const std::string& key) const override;
    bool getBool(const std::string& key) const override;

    void sampleInput() override;

    // Every key's value as reads see it (the state dump).
    std::map<std::string, RemoteValue> values() const;
    const std::string& address() const { return address_; }
    // Blocks until every download under way has ended (tests); their done
    // still runs in the next frame's input phase.
    void waitForDownloads() const;

    // The values of a fetched document; throws std::runtime_error naming the
    // problem when it is not an object of integers and booleans.
    static std::map<std::string, RemoteValue> parse(const std::string& text);

private:
    struct Fetched {
        FetchOutcome outcome;
        std::string problem;  // why it faulted
        std::map<std::string, RemoteValue> values;
    };

    static Fetched download(const std::string& address);
    std::optional<RemoteValue> find(const std::string& key) const;
    void loadKept();

    World& world_;
    std::string address_;
    std::filesystem::path keptFile_;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteValue> active_;
    std::optional<std::map<std::string, RemoteValue>> fetched_;
    struct Pending {
        long long askedInFrame;
        std::future<Fetched> result;
        Done done;
    };
    std::vector<Pending> pending_;
};

} // namespace platform
