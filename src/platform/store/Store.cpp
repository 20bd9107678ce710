/*
 * Keeps settings in a map and moves them between memory and one file. load() reads and decodes the
 * whole file, or moves an unreadable one aside; the setters and deletes change the map and raise
 * dirty_ only on a real change; flush() writes the whole map when dirty_ is set. evidenceInPlace_
 * links load() to flush(): while it is set, the bad file still occupies the path and must be moved
 * before a write is allowed. Keys pass through validKey() on every access, so a lookup and a store
 * of the same raw key meet at the same entry.
 */
#include "platform/store/Store.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/store/DurableFile.hpp"
#include "platform/store/StoreFormat.hpp"

#include <ctime>
#include <system_error>

namespace platform {

namespace {

// `<file>.corrupt-YYYYMMDD-HHMMSS`, with `-2`, `-3`... if that evidence name is taken.
std::filesystem::path asideName(const std::filesystem::path& file)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += std::string(".corrupt-") + stamp;
    // The first try has no number and the loop continues with -2. symlink_status does not follow
    // links, so a dangling link counts as a taken name too.
    std::filesystem::path candidate = base;
    std::error_code ec;
    // An unknown status (say, a name too long) counts as free; the rename then reports why.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

} // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}

void Store::load()
{
    // Reset before reading, so that each early return below leaves an empty, unchanged store.
    entries_.clear();
    dirty_ = false;
    evidenceInPlace_ = false;

    FileRead read = readWholeFile(file_);
    if (read.outcome == ReadOutcome::Missing) return;
    if (read.outcome == ReadOutcome::Failed) {
        moveAside(read.error);
        return;
    }
    // Keys and texts come back as valid UTF-8 whatever an editor or a disk did to them;
    // the next flush writes them so.
    const bool valid = isValidUtf8(read.text);
    // decodeStore returns a complete map or throws, so a malformed file leaves entries_ empty and
    // never half filled.
    try {
        entries_ = decodeStore(valid ? read.text : validUtf8(read.text));
        if (!valid) {
            // No caller has changed anything, but memory now differs from the file; without this
            // flush() would skip writing the repaired text.
            dirty_ = true;
            logWarning("store: " + file_.string() + " holds bytes that are not UTF-8; they read as U+FFFD");
        }
    } catch (const StoreFormatError& e) {
        moveAside(e.what());
    }
}

// The new name only appends to the old one, so the rename stays within the same directory.
bool Store::moveAside(const std::string& reason)
{
    std::filesystem::path aside = asideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    // Set when the rename failed, which makes flush() try the move again before it writes.
    evidenceInPlace_ = static_cast<bool>(ec);
    if (ec) {
        logWarning("store: cannot read " + file_.string() + " (" + reason + ") and cannot move it aside to " +
                aside.string() + " (" + ec.message() + "); starting empty and not saving over it");
        return false;
    }
    logWarning("store: cannot read " + file_.string() + " (" + reason + "); kept it as " + aside.string() +
            " and starting with an empty store");
    return true;
}

namespace {
// Keys and texts are held as valid UTF-8, so that the file and dumps always are.
std::string validKey(const std::string& key) { return isValidUtf8(key) ? key : validUtf8(key); }
} // namespace

// get_if gives null when the entry holds another type, so nothing is converted: getFloat on an
// entry stored as int 3 returns its default, not 3.0.
template <class T> const T* Store::find(const std::string& key) const
{
    auto it = entries_.find(validKey(key));
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second.value);
}

int Store::getInt(const std::string& key, int def) const
{
    const int* v = find<int>(key);
    return v ? *v : def;
}

float Store::getFloat(const std::string& key, float def) const
{
    const float* v = find<float>(key);
    return v ? *v : def;
}

std::string Store::getString(const std::string& key, std::string def) const
{
    const std::string* v = find<std::string>(key);
    return v ? *v : def;
}

void Store::set(const std::string& rawKey, StoreValue value)
{
    const std::string key = validKey(rawKey);
    // Repaired before the comparison below, so setting the same invalid text twice counts as a
    // change only once.
    if (auto* text = std::get_if<std::string>(&value.value); text && !isValidUtf8(*text)) *text = validUtf8(*text);
    auto it = entries_.find(key);
    // Equality covers the type as well, so float 1.0 over int 1 is a change. NaN never equals
    // itself, so setting it again marks the store dirty each time.
    if (it != entries_.end() && it->second == value) return;
    entries_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

void Store::setInt(const std::string& key, int value) { set(key, {value}); }
void Store::setFloat(const std::string& key, float value) { set(key, {value}); }
void Store::setString(const std::string& key, std::string value) { set(key, {std::move(value)}); }

bool Store::hasKey(const std::string& key) const
{
    return entries_.contains(validKey(key));
}

void Store::deleteKey(const std::string& key)
{
    if (entries_.erase(validKey(key)) > 0) dirty_ = true;
}

void Store::deleteAll()
{
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

bool Store::flush()
{
    if (!dirty_) return false;
    // The bad file may have gone since load(), and then the path is free. A status that cannot be
    // read is not not_found, so it counts as still there and the move is tried.
    if (evidenceInPlace_) {
        std::error_code ec;
        bool stillThere = std::filesystem::symlink_status(file_, ec).type() != std::filesystem::file_type::not_found;
        if (stillThere && !moveAside("unreadable when loaded")) return false;
        evidenceInPlace_ = false;
    }
    if (auto error = writeFileDurably(file_, encodeStore(entries_))) {
        logWarning("store: cannot save " + file_.string() + " (" + *error +
                "); the old file is kept and the next flush will try again");
        return false;
    }
    // Cleared only after a successful write; the failing returns above leave it set.
    dirty_ = false;
    return true;
}

} // namespace platform
