#include "platform/services/LocalRemoteConfig.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace platform {

namespace {
constexpr const char* keptName = "remoteconfig.json";

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// curl is started directly, never through a shell: the address is one argument.
std::optional<std::string> httpGet(const std::string& address)
{
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string timeout = std::to_string(LocalRemoteConfig::fetchTimeoutSeconds);
    std::vector<std::string> args{"curl", "--silent", "--fail", "--location", "--max-time", timeout, "--", address};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "curl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string body;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) body.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return body;
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json toJson(const RemoteValue& value)
{
    return std::visit([](auto v) { return nlohmann::json(v); }, value);
}
} // namespace

LocalRemoteConfig::LocalRemoteConfig(World& world, std::string address, const std::filesystem::path& dataDir)
    : world_(world), address_(std::move(address)), keptFile_(dataDir.empty() ? std::filesystem::path{} : dataDir / keptName)
{
    loadKept();
}

// A download still under way ends within its timeout; its answer is dropped.
LocalRemoteConfig::~LocalRemoteConfig() { waitForDownloads(); }

void LocalRemoteConfig::waitForDownloads() const
{
    for (const Pending& p : pending_) p.result.wait();
}

void LocalRemoteConfig::loadKept()
{
    if (keptFile_.empty() || !std::filesystem::exists(keptFile_)) return;
    try {
        active_ = parse(readFile(keptFile_).value_or(""));
    } catch (const std::exception& e) {
        logWarning("remote configuration: " + keptFile_.string() + " is ignored: " + e.what());
    }
}

std::map<std::string, RemoteValue> LocalRemoteConfig::parse(const std::string& text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("not JSON");
    if (!document.is_object()) throw std::runtime_error("not a JSON object of key -> value");
    std::map<std::string, RemoteValue> values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        else if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
        else throw std::runtime_error("\"" + key + "\" is neither an integer nor true/false");
    }
    return values;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::download(const std::string& address)
{
    Fetched out;
    std::optional<std::string> body;
    if (startsWith(address, "http://") || startsWith(address, "https://")) body = httpGet(address);
    else if (startsWith(address, "file://")) body = readFile(address.substr(7));
    else if (!address.empty()) body = readFile(address);
    if (!body) {
        out.outcome.faulted = true;
        out.problem = address.empty() ? "no address is configured" : "nothing could be read";
        return out;
    }
    try {
        out.values = parse(*body);
        out.outcome.completed = true;
    } catch (const std::exception& e) {
        out.outcome.faulted = true;
        out.problem = e.what();
    }
    return out;
}

void LocalRemoteConfig::setDefaults(const std::map<std::string, RemoteValue>& defaults) { defaults_ = defaults; }

void LocalRemoteConfig::fetch(Done done)
{
    pending_.push_back({static_cast<long long>(world_.time().frameCount()), std::async(std::launch::async, download, address_), std::move(done)});
}

void LocalRemoteConfig::sampleInput()
{
    const auto now = static_cast<long long>(world_.time().frameCount());
    std::vector<std::pair<Fetched, Done>> finished;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.askedInFrame >= now || p.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        finished.emplace_back(p.result.get(), std::move(p.done));
        return true;
    });
    for (auto& [result, done] : finished) {
        if (!result.outcome.faulted) fetched_ = std::move(result.values);
        if (result.outcome.faulted && address_.empty()) logLine("remote configuration: no address is configured; the built-in values stay");
        else if (result.outcome.faulted) logLine("remote configuration: fetch from \"" + address_ + "\" failed: " + result.problem);
        if (done) done(result.outcome);
    }
}

bool LocalRemoteConfig::activateFetched()
{
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    if (keptFile_.empty()) return true;
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : active_) kept[key] = toJson(value);
    const std::filesystem::path temporary = keptFile_.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << kept.dump(2) << '\n';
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
    std::map<std::string, RemoteValue> out = defaults_;
    for (const auto& [key, value] : active_) out[key] = value;
    return out;
}

} // namespace platform
