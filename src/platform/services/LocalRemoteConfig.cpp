/*
 * Carries configuration values from a worker thread to the game's reads in three stages. A worker
 * downloads and parses a document into a result of its own, sampleInput() moves a finished result
 * into fetched_, and activateFetched() moves that into active_, which reads consult before
 * defaults_. The worker uses only its own copies of the address and the fetch object, so the maps
 * belong to the main thread and need no lock. Setting defaults, setting ranges and activating each
 * check active_ again, so the game may register them in either order.
 */
#include "platform/services/LocalRemoteConfig.hpp"

#include "platform/core/JsonLimits.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/scene/World.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {
constexpr const char* keptName = "remoteconfig.json";

std::optional<std::string> readKept(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json toJson(const RemoteValue& value)
{
    // The generic lambda keeps the alternative's own type, so a bool is written as true or false
    // and not as 1 or 0; unfit() depends on that type when the file is loaded again.
    return std::visit([](auto v) { return nlohmann::json(v); }, value);
}
} // namespace

LocalRemoteConfig::LocalRemoteConfig(World& world, std::string address, const std::filesystem::path& dataDir)
    : world_(world), address_(std::move(address)), keptFile_(dataDir.empty() ? std::filesystem::path{} : dataDir / keptName)
{
    loadKept();
}

// A download still under way is cancelled (curl ends at once); its answer is dropped.
LocalRemoteConfig::~LocalRemoteConfig()
{
    // All fetches are told to stop before the first wait, so they wind down together and not one
    // after another.
    for (Pending& p : pending_) p.fetch->cancel();
    waitForDownloads();
}

void LocalRemoteConfig::waitForDownloads() const
{
    // wait() leaves the future valid, so sampleInput() can still take the result with get().
    for (const Pending& p : pending_) p.result.wait();
}

// Runs from the constructor, before defaults or ranges are registered, so kept values enter
// active_ unchecked; setDefaults() and setRanges() remove the unfit ones later.
void LocalRemoteConfig::loadKept()
{
    if (keptFile_.empty() || !std::filesystem::exists(keptFile_)) return;
    try {
        active_ = parse(readKept(keptFile_).value_or("")).values;
    } catch (const std::exception& e) {
        logWarning("remote configuration: " + keptFile_.string() + " is ignored: " + e.what());
    }
}

LocalRemoteConfig::Parsed LocalRemoteConfig::parse(const std::string& text)
{
    // Nesting is harmless here (only the top level is read) but is bounded like every outside document.
    if (jsonNestingDepth(text) > static_cast<std::size_t>(maxJsonDepth)) throw std::runtime_error("nested too deep");
    // The false argument makes the parser return a discarded value instead of throwing its own
    // exception.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("not JSON");
    if (!document.is_object()) throw std::runtime_error("not a JSON object of key -> value");
    Parsed parsed;
    for (const auto& [key, value] : document.items()) {
        // An unsigned number above INT64_MAX, such as 9223372036854775808, would turn negative
        // when read as int64, so it is listed as a problem. A number written 5.0 counts as
        // floating point and is left out too.
        if (value.is_boolean()) parsed.values[key] = value.get<bool>();
        else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
            parsed.values[key] = value.get<std::int64_t>();
        } else {
            parsed.problems.push_back("\"" + excerpt(key) + "\" is neither a whole number nor true/false; it keeps its default");
        }
    }
    return parsed;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::download(RemoteFetch& fetch, const std::string& address)
{
    Fetched out;
    try {
        RemoteFetch::Result read = fetch.run(address);
        if (!read.body) {
            out.outcome.faulted = !read.cancelled;
            out.outcome.cancelled = read.cancelled;
            out.problem = read.problem;
            return out;
        }
        out.parsed = parse(*read.body);
        // Set only after parse() returns, so a document that was read but is malformed ends
        // faulted, not completed.
        out.outcome.completed = true;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to come first.
        out.outcome.faulted = true;
        out.problem = "out of memory";
    } catch (const std::exception& e) {
        out.outcome.faulted = true;
        out.problem = e.what();
    }
    return out;
}

std::string LocalRemoteConfig::unfit(const std::string& key, const RemoteValue& value) const
{
    // The variant index tells integer from boolean. A key without a default passes this test, and
    // the range test below skips booleans because number is then null. With a range of 1 to 10, 10
    // is accepted and 11 is not.
    if (auto it = defaults_.find(key); it != defaults_.end() && it->second.index() != value.index()) {
        return std::holds_alternative<bool>(it->second) ? "must be true or false" : "must be a whole number";
    }
    const auto* number = std::get_if<std::int64_t>(&value);
    if (auto it = ranges_.find(key); number && it != ranges_.end() && (*number < it->second.min || *number > it->second.max)) {
        return "must be from " + std::to_string(it->second.min) + " to " + std::to_string(it->second.max) + ", not " +
               std::to_string(*number);
    }
    return {};
}

void LocalRemoteConfig::dropUnfit()
{
    // An erased key falls through to its default in find(). Widening a range later does not bring
    // the value back; that takes another activation.
    std::erase_if(active_, [this](const auto& entry) {
        const std::string problem = unfit(entry.first, entry.second);
        if (!problem.empty()) logWarning("remote configuration: \"" + excerpt(entry.first) + "\" " + problem + "; it keeps its default");
        return !problem.empty();
    });
}

void LocalRemoteConfig::setDefaults(const std::map<std::string, RemoteValue>& defaults)
{
    defaults_ = defaults;
    dropUnfit();
}

void LocalRemoteConfig::setRanges(const std::map<std::string, RemoteRange>& ranges)
{
    ranges_ = ranges;
    dropUnfit();
}

void LocalRemoteConfig::fetch(Done done)
{
    auto fetch = std::make_shared<RemoteFetch>();
    // std::launch::async is required: a deferred task would never report ready to the zero-second
    // wait in sampleInput(). The lambda shares ownership of the fetch object, so it stays alive
    // for both the worker and a cancel() from the destructor.
    auto result = std::async(std::launch::async, [fetch, address = address_] { return download(*fetch, address); });
    pending_.push_back({static_cast<long long>(world_.time().frameCount()), std::move(fetch), std::move(result), std::move(done)});
}

void LocalRemoteConfig::sampleInput()
{
    const auto now = static_cast<long long>(world_.time().frameCount());
    std::vector<std::pair<Fetched, Done>> finished;
    // A fetch asked for in frame 10 is answered in frame 11 at the earliest, even if its result is
    // ready sooner. Finished entries leave pending_ before any callback runs, because a callback
    // may call fetch() and so append to that vector.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.askedInFrame >= now || p.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        finished.emplace_back(p.result.get(), std::move(p.done));
        return true;
    });
    for (auto& [result, done] : finished) {
        // The address may carry a token: it stays out of the log.
        if (result.outcome.faulted && address_.empty()) logLine("remote configuration: no address is configured; the built-in values stay");
        else if (result.outcome.faulted) logWarning("remote configuration: the fetch failed: " + result.problem);
        for (const std::string& problem : result.parsed.problems) logWarning("remote configuration: " + problem);
        // Stored before done runs, so the callback can call activateFetched() directly. A failed
        // fetch leaves earlier unactivated values in place, and of two that complete in one frame
        // the later request wins.
        if (result.outcome.completed) fetched_ = std::move(result.parsed.values);
        if (done) done(result.outcome);
    }
}

bool LocalRemoteConfig::activateFetched()
{
    if (!fetched_) return false;
    // The new values replace the active set as a whole; a key absent from the new document goes
    // back to its default.
    active_ = std::move(*fetched_);
    // Moving out of the map leaves the optional engaged, so without the reset the next call would
    // activate a moved-from map and return true.
    fetched_.reset();
    dropUnfit();
    if (keptFile_.empty()) return true;
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : active_) kept[key] = toJson(value);
    // Written beside the kept file and then renamed over it, so a write that fails midway leaves
    // the previous file intact.
    const std::filesystem::path temporary = keptFile_.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << kept.dump(2) << '\n';
    // Closing flushes the stream, so a late write error shows in the test of out before the
    // rename. A failed save is only logged: the values are active in memory and the result is
    // still true.
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(temporary, keptFile_, error);
    if (!out || error) logWarning("remote configuration: cannot keep the activated values in " + keptFile_.string());
    return true;
}

std::optional<RemoteValue> LocalRemoteConfig::find(const std::string& key) const
{
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::int64_t LocalRemoteConfig::getLong(const std::string& key) const
{
    const auto value = find(key);
    if (!value) return 0;
    if (const auto* number = std::get_if<std::int64_t>(&*value)) return *number;
    return std::get<bool>(*value) ? 1 : 0;
}

bool LocalRemoteConfig::getBool(const std::string& key) const
{
    const auto value = find(key);
    if (!value) return false;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag;
    return std::get<std::int64_t>(*value) != 0;
}

std::map<std::string, RemoteValue> LocalRemoteConfig::values() const
{
    // Active values overwrite the defaults, the same precedence as find().
    std::map<std::string, RemoteValue> out = defaults_;
    for (const auto& [key, value] : active_) out[key] = value;
    return out;
}

} // namespace platform
