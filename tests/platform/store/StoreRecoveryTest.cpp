/*
 * Checks what Store does when its file cannot be read, moved or written. An unreadable file is
 * renamed with a .corrupt- suffix and the store starts empty; a failed flush() leaves the old file
 * alone and the store dirty, so a later flush() can succeed. Most tests damage something, load,
 * look at the folder and the log, then save and reload through a second Store to prove that work
 * can go on.
 */
#include "platform/core/Utf8.hpp"
#include "platform/store/DurableFile.hpp"
#include "platform/store/Store.hpp"

#include "platform/store/StoreFolder.hpp"

#include <algorithm>
#include <functional>
#include <unistd.h>

using platform::Store;

namespace {

using StoreRecoveryTest = StoreFolder;

// Writes a store holding one int per key (the key's length).
void saveInts(const std::filesystem::path& file, std::initializer_list<const char*> keys)
{
    Store store(file);
    for (const char* key : keys) store.setInt(key, static_cast<int>(std::string(key).size()));
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A
    // failure here is reported but does not stop the calling test.
    ASSERT_TRUE(store.flush());
}

} // namespace

TEST_F(StoreRecoveryTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // The contents go from broken JSON through a wrong outer shape to single bad entries.
    // 2147483648 is one more than an int can hold, and 1e300 is far beyond a float. In the last
    // case the valid entry a is given up along with b, since one bad entry condemns the whole
    // file.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"not json", "hearts=3"},
        {"cut short", R"({"version":1,"entries":{"a":{"type":"int","val)"},
        {"a list", "[1,2,3]"},
        {"no version", R"({"entries":{}})"},
        {"newer version", R"({"version":2,"entries":{}})"},
        {"no entries", R"({"version":1})"},
        {"entries a list", R"({"version":1,"entries":[]})"},
        {"entry not an object", R"({"version":1,"entries":{"a":3}})"},
        {"entry without value", R"({"version":1,"entries":{"a":{"type":"int"}}})"},
        {"unknown type", R"({"version":1,"entries":{"a":{"type":"bool","value":true}}})"},
        {"int holding text", R"({"version":1,"entries":{"a":{"type":"int","value":"3"}}})"},
        {"int holding a fraction", R"({"version":1,"entries":{"a":{"type":"int","value":3.5}}})"},
        {"int out of range", R"({"version":1,"entries":{"a":{"type":"int","value":2147483648}}})"},
        {"float holding text", R"({"version":1,"entries":{"a":{"type":"float","value":"fast"}}})"},
        {"float out of range", R"({"version":1,"entries":{"a":{"type":"float","value":1e300}}})"},
        {"string holding a number", R"({"version":1,"entries":{"a":{"type":"string","value":5}}})"},
        {"one bad entry among good ones",
         R"({"version":1,"entries":{"a":{"type":"int","value":1},"b":{"type":"string","value":null}}})"},
    };
    std::filesystem::path file = folder_ / "settings.json";
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Starts each case with an empty folder, otherwise the files set aside by earlier cases
        // would be counted too.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::log().clear();
        writeText(file, content);

        Store store(file);
        store.load();
        EXPECT_TRUE(store.entries().empty());
        // The file is moved and not copied, so its path is free for the next save.
        EXPECT_FALSE(std::filesystem::exists(file));
        auto aside = filesNamed("settings.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // What was set aside must match the original byte for byte.
        EXPECT_EQ(readText(aside[0]), content);
        // A single line names both paths, so a reader of the log can find the kept file.
        EXPECT_EQ(logLinesWith({file.string(), aside[0].string()}).size(), 1u);

        // The game carries on and saves afresh without touching the evidence.
        store.setInt("a", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readText(aside[0]), content);
        Store reloaded(file);
        reloaded.load();
        EXPECT_EQ(reloaded.getInt("a"), 1);
    }
}

TEST_F(StoreRecoveryTest, BytesThatAreNotUtf8ReadAsReplacementCharacters)
{
    std::filesystem::path file = folder_ / "settings.json";
    // The bytes FF and FE never occur in UTF-8, and C3 opens a two-byte character that the closing
    // quote cuts short. C3 A9 is a complete character and must come through unchanged.
    writeText(file, "{\"version\":1,\"entries\":{\"k\xff\xfey\":{\"type\":\"int\",\"value\":1},"
                    "\"name\":{\"type\":\"string\",\"value\":\"a\xc3\"},\"ok\":{\"type\":\"string\",\"value\":\"\xc3\xa9\"}}}");
    Store store(file);
    store.load();
    EXPECT_EQ(store.getInt("k\xEF\xBF\xBDy"), 1) << "one U+FFFD for the run of bad bytes";
    EXPECT_EQ(store.getString("name"), "a\xEF\xBF\xBD");
    EXPECT_EQ(store.getString("ok"), "\xc3\xa9");
    EXPECT_TRUE(filesNamed("settings.json.corrupt-").empty()) << "nothing is lost";
    // The key and the value are both damaged, yet there is one line for the whole file.
    ASSERT_EQ(logLinesWith({"not UTF-8"}).size(), 1u);
    // The log must not pass the bad bytes on either.
    for (const auto& line : platform::log().lines()) EXPECT_TRUE(platform::isValidUtf8(line)) << line;
    // Both the key and the value are repaired on the way in, so the entry is then found under its
    // repaired key.
    store.setString("typed\xff", "x\x80");
    EXPECT_EQ(store.getString("typed\xEF\xBF\xBD"), "x\xEF\xBF\xBD") << "what the game writes is made valid too";
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(platform::isValidUtf8(readText(file)));
}

TEST_F(StoreRecoveryTest, EachUnreadableFileKeepsItsOwnEvidence)
{
    std::filesystem::path file = folder_ / "settings.json";
    // The loads follow one another closely, so the names given to the files must differ even
    // within the same moment; a clash would overwrite earlier evidence.
    for (std::string content : {"first", "second", "third"}) {
        writeText(file, content);
        Store store(file);
        store.load();
    }
    auto aside = filesNamed(".corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& path : aside) contents.push_back(readText(path));
    // The folder is listed in no fixed order, so the contents are sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(StoreRecoveryTest, AFolderWhereTheFileShouldBeIsMovedAside)
{
    std::filesystem::path file = folder_ / "settings.json";
    // A folder with something in it, so the move has to carry the content along; deleting it or
    // replacing it in place would not do.
    std::filesystem::create_directories(file / "inside");
    Store store(file);
    store.load();
    EXPECT_TRUE(store.entries().empty());
    auto aside = filesNamed(".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(aside[0] / "inside"));
    store.setInt("a", 1);
    // Succeeds because the move has freed the path for a regular file.
    EXPECT_TRUE(store.flush());
}

TEST_F(StoreRecoveryTest, EvidenceThatCannotBeMovedIsNeverWrittenOver)
{
    // A name so long that the aside name exceeds the file system's limit, so the move fails.
    std::filesystem::path file = folder_ / (std::string(240, 's') + ".json");
    // The name has 245 characters, within the usual limit of 255, so this write works. Adding
    // .corrupt- makes it 254 before whatever follows the hyphen.
    writeText(file, "garbage");
    Store store(file);
    store.load();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(logLinesWith({file.string(), "cannot move it aside"}).size(), 1u);

    store.setInt("a", 1);
    // As long as the unreadable file is in place, flush() refuses to replace it. The store stays
    // dirty, so the change is not forgotten.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readText(file), "garbage");
    EXPECT_TRUE(store.dirty());

    // Once someone has taken the evidence away, saving resumes.
    std::filesystem::rename(file, folder_ / "kept");
    // Nothing was set in between: the entry still pending from the refused flush is what gets
    // written.
    EXPECT_TRUE(store.flush());
    Store reloaded(file);
    reloaded.load();
    EXPECT_EQ(reloaded.getInt("a"), 1);
}

TEST_F(StoreRecoveryTest, FailedWriteKeepsTheOldFileAndIsRetried)
{
    std::filesystem::path file = folder_ / "settings.json";
    // The save goes through this path first, which is why a folder placed there makes it fail.
    std::filesystem::path temp = platform::durableTempPath(file);
    struct Case {
        const char* name;
        bool needsNonRoot; // root writes into read-only folders regardless
        // The actions capture by reference, so they work on the test's own folder_ and temp when
        // the loop calls them.
        std::function<void()> breakIt, fixIt;
        const char* osError;
    };
    const Case cases[] = {
        {"read-only folder", true,
         [&] { std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec); },
         [&] { std::filesystem::permissions(folder_, std::filesystem::perms::owner_all); }, "Permission denied"},
        {"temporary path taken by a folder", false, [&] { std::filesystem::create_directories(temp / "x"); },
         [&] { std::filesystem::remove_all(temp); }, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        std::filesystem::remove_all(folder_);
        // The folder has just been removed and is not made again here, so flush() has to create
        // it.
        saveInts(folder_ / "settings.json", {"old", "older"});
        std::string old = readText(file);
        platform::log().clear();

        Store store(file);
        store.load();
        // One key goes and one comes, so the old and the new content cannot be mistaken for each
        // other.
        store.deleteKey("older");
        store.setInt("new", 1);
        c.breakIt();
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.dirty());
        // The line carries the system's own reason next to the path, so the cause can be read from
        // the log.
        EXPECT_EQ(logLinesWith({file.string(), c.osError}).size(), 1u);
        c.fixIt();
        // Read before the retry, while the file must still be exactly what the first save wrote.
        EXPECT_EQ(readText(file), old);

        EXPECT_TRUE(store.flush()) << "retried at the next flush";
        Store reloaded(file);
        reloaded.load();
        EXPECT_EQ(reloaded.entries(), store.entries());
        // Neither the failed save nor the retry may leave a temporary file behind.
        EXPECT_TRUE(filesNamed(".tmp").empty());
    }
}

TEST_F(StoreRecoveryTest, FolderThatIsAFileFailsUntilFixed)
{
    std::filesystem::path blocker = folder_ / "data";
    writeText(blocker, "in the way");
    // A path below a regular file can be neither read nor created.
    Store store(blocker / "settings.json");
    store.load();
    EXPECT_TRUE(store.entries().empty());
    store.setString("name", "x");
    EXPECT_FALSE(store.flush());
    // One line covers the load and the flush together.
    EXPECT_EQ(logLinesWith({blocker.string()}).size(), 1u);
    EXPECT_EQ(readText(blocker), "in the way");

    std::filesystem::remove(blocker);
    // With the blocking file gone, the same pending entry is saved and the missing data folder is
    // created on the way.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(blocker / "settings.json"));
}
