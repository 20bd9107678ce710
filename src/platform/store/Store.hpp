#pragma once
// The settings store: typed entries (int, float, string) under text keys, kept in memory and
// saved to one file. Reads and writes work on memory at once; the file is touched only by
// load() and flush(). The app calls flush() on quit (after every quit handler), on suspension
// and on loss of focus; a delete-all therefore reaches the file at the next flush.
//
// Files are written crash-safely (see DurableFile.hpp): a crash leaves the old or the new
// contents, never a mix. A file that cannot be read or understood is kept aside as
// `<file>.corrupt-<time>` with a log line, and the store starts empty; it is never written over.
// Keys and texts are valid UTF-8: invalid bytes, from the file or from a caller, become U+FFFD.
// Not thread-safe: use from the main thread.

#include "platform/store/StoreValue.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Store {
public:
    // Remembers where the file lives; does not touch the disk.
    explicit Store(std::filesystem::path file);

    // Replaces the memory contents with the file's. A missing file gives an empty store.
    // An unreadable or malformed file is moved aside (logged) and gives an empty store.
    void load();

    // A missing key, or a key holding another type, gives `def`.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, std::string def = "") const;

    // Sets the entry, replacing whatever type it held.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file if anything changed since the last successful flush. Returns true only
    // when the file was really written: false when there was nothing to write, and false
    // (with a log line naming the file and the OS error) when the write failed, in which case
    // the old file is intact and the next flush tries again.
    bool flush();

    // True while memory holds changes the file does not.
    bool dirty() const { return dirty_; }

    // Every entry with its type, in key order (state dumps).
    const std::map<std::string, StoreValue>& entries() const { return entries_; }

private:
    void set(const std::string& key, StoreValue value);
    template <class T> const T* find(const std::string& key) const;
    // Moves an unreadable file out of the way; false (logged) if it could not be moved.
    bool moveAside(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, StoreValue> entries_;
    bool dirty_ = false;
    // An unreadable file that could not be moved aside is still at file_; never write over it.
    bool evidenceInPlace_ = false;
};

} // namespace platform
