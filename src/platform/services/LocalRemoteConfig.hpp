#pragma once
// The desktop's remote configuration. A fetch reads a JSON object of
// key -> integer or boolean from the configured address through RemoteFetch
// (http(s) through curl, or a regular file; at most 64 KiB and 10 s). An empty
// address has nothing to fetch: the fetch ends faulted and the defaults stay.
// The fetch runs on a worker thread; its done runs in the input phase of a
// later frame, on the main thread. Destroying the provider (the quit) cancels
// every fetch under way and ends curl at once.
//
// activateFetched() makes the fetched values active and, with a data folder,
// keeps them in remoteconfig.json there, so that the next launch starts from
// them (a file that cannot be read is logged and ignored). Reads see the
// active value, else the default, else 0 / false. A value whose type differs
// from its key's default, or outside its key's range, is never used: the key
// keeps its default, with one log line. Log lines never show the address.

#include "platform/scene/Subsystem.hpp"
#include "platform/services/RemoteConfig.hpp"
#include "platform/services/RemoteFetch.hpp"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class World;

class LocalRemoteConfig : public RemoteConfig, public Subsystem {
public:
    static constexpr int fetchTimeoutSeconds = RemoteFetch::maxSeconds;

    // An empty folder keeps the activated values in memory only.
    LocalRemoteConfig(World& world, std::string address, const std::filesystem::path& dataDir);
    ~LocalRemoteConfig() override;

    void setDefaults(const std::map<std::string, RemoteValue>& defaults) override;
    void setRanges(const std::map<std::string, RemoteRange>& ranges) override;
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

    struct Parsed {
        std::map<std::string, RemoteValue> values;  // the integers and booleans
        std::vector<std::string> problems;          // one per value left out
    };
    // The values of a fetched document; throws std::runtime_error naming the
    // problem when it is not a JSON object. Values of other types are left out.
    static Parsed parse(const std::string& text);

private:
    struct Fetched {
        FetchOutcome outcome;
        std::string problem;  // why it faulted
        Parsed parsed;
    };

    static Fetched download(RemoteFetch& fetch, const std::string& address);
    std::optional<RemoteValue> find(const std::string& key) const;
    // Why the value cannot stand for its key, or empty when it can.
    std::string unfit(const std::string& key, const RemoteValue& value) const;
    // Drops the active values that do not fit their key, with a log line each.
    void dropUnfit();
    void loadKept();

    World& world_;
    std::string address_;
    std::filesystem::path keptFile_;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteRange> ranges_;
    std::map<std::string, RemoteValue> active_;
    std::optional<std::map<std::string, RemoteValue>> fetched_;
    struct Pending {
        long long askedInFrame;
        std::shared_ptr<RemoteFetch> fetch;
        std::future<Fetched> result;
        Done done;
    };
    std::vector<Pending> pending_;
};

} // namespace platform
