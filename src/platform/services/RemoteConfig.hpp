#pragma once
// The remote-configuration service as the game sees it: defaults registered
// by the game, a fetch of the server's values, and activation, which makes the
// fetched values the ones that reads see. Reads give the active value of a
// key, else its default, else 0 / false. Reached through
// platform::services().remoteConfig; a world without one reads nothing (the
// game keeps its own defaults).
//
// A fetch's done runs on the main thread in a later frame than fetch(), with
// the flags of the finished task; a provider destroyed first drops it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

using RemoteValue = std::variant<std::int64_t, bool>;

// The accepted range of an integer value, both ends included.
struct RemoteRange {
    std::int64_t min;
    std::int64_t max;
};

struct FetchOutcome {
    bool completed = false;
    bool cancelled = false;
    bool faulted = false;
};

class RemoteConfig {
public:
    using Done = std::function<void(const FetchOutcome&)>;

    virtual ~RemoteConfig() = default;

    virtual void setDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
    // Ranges of integer keys. A fetched or kept value of another type than its
    // key's default, or outside its range, is not used: the key keeps its default.
    virtual void setRanges(const std::map<std::string, RemoteRange>& ranges) = 0;
    virtual void fetch(Done done) = 0;
    // Makes the last fetched values active; false when nothing new was fetched.
    virtual bool activateFetched() = 0;
    virtual std::int64_t getLong(const std::string& key) const = 0;
    virtual bool getBool(const std::string& key) const = 0;
};

} // namespace platform
