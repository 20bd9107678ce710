/*
 * Checks a store of typed entries (int, float or string under a string key) that load() reads from
 * a file and flush() writes back. The helpers let a table row carry a StoreValue whose held type
 * picks the setter, the getter and the comparison, so one loop covers the three types. The tests
 * write through one Store and read through a second one on the same path, since only a fresh load
 * shows what reached the file and not just what is in memory.
 */
#include "platform/store/Store.hpp"

#include "platform/store/StoreFolder.hpp"

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

using platform::Store;
using platform::StoreValue;

namespace {

using StoreTest = StoreFolder;

// The held type picks the setter. The last branch takes a string for granted: a value of some
// further type would throw std::bad_variant_access here instead of being stored under a wrong
// type.
void setValue(Store& store, const std::string& key, const StoreValue& value)
{
    if (auto i = std::get_if<int>(&value.value)) store.setInt(key, *i);
    else if (auto f = std::get_if<float>(&value.value)) store.setFloat(key, *f);
    else store.setString(key, std::get<std::string>(value.value));
}

// Reads `key` with the getter of `def`'s type, passing `def` as the default.
StoreValue readAs(const Store& store, const std::string& key, const StoreValue& def)
{
    // The type of the default, not of the stored entry, picks the getter. That is how a case can
    // ask for a string entry as an int.
    if (auto i = std::get_if<int>(&def.value)) return {store.getInt(key, *i)};
    if (auto f = std::get_if<float>(&def.value)) return {store.getFloat(key, *f)};
    return {store.getString(key, std::get<std::string>(def.value))};
}

// Floats compare by bits, so -0 and NaN are checked exactly too.
bool sameBits(const StoreValue& a, const StoreValue& b)
{
    auto fa = std::get_if<float>(&a.value);
    auto fb = std::get_if<float>(&b.value);
    // With == a NaN would differ from itself and -0 would equal 0. Pairs that are not both floats
    // go on to the ordinary comparison below.
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

std::string describe(const StoreValue& v)
{
    if (auto i = std::get_if<int>(&v.value)) return "int " + std::to_string(*i);
    // std::to_string prints six decimals, so tiny values would all read 0.000000 in a failure
    // message; the bits tell them apart.
    if (auto f = std::get_if<float>(&v.value)) return "float bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
    return "string \"" + std::get<std::string>(v.value) + "\"";
}

} // namespace

TEST_F(StoreTest, TypedEntriesRoundTripThroughTheFile)
{
    using F = std::numeric_limits<float>;
    // Keys must stay unique, because the number of loaded entries is compared with the length of
    // this table.
    const std::pair<std::string, StoreValue> cases[] = {
        {"plain", {0}},
        {"hearts", {-1}},
        {"min", {INT_MIN}},
        {"max", {INT_MAX}},
        {"stage/3/best", {1234}},
        {"quote\"inside", {std::string("value with \"quotes\"")}},
        {"back\\slash", {std::string("C:\\path\\")}},
        {"", {std::string("empty key")}},
        {"new\nline\ttab", {std::string("line\nbreak")}},
        {"{\"looks\":\"like json\"}", {std::string("{\"version\":2}")}},
        {"한글 日本語 ünï", {std::string("텍스트 テキスト")}},
        {"control\x01", {std::string("\x01\x1f")}},
        {"empty string", {std::string()}},
        {"tenth", {0.1f}},
        {"third", {1.0f / 3.0f}},
        {"negative zero", {-0.0f}},
        {"smallest normal", {F::min()}},
        {"smallest subnormal", {F::denorm_min()}},
        {"largest", {F::max()}},
        {"lowest", {F::lowest()}},
        {"pi", {3.14159265f}},
        {"nan", {F::quiet_NaN()}},
        {"inf", {F::infinity()}},
        {"-inf", {-F::infinity()}},
    };
    // The parent folder does not exist yet, so flush() has to create it before it can write.
    std::filesystem::path file = folder_ / "not yet made" / "settings.json";
    {
        Store store(file);
        store.load();
        EXPECT_FALSE(std::filesystem::exists(file.parent_path())) << "loading creates nothing";
        // An entry that changes type is saved with its last type only.
        store.setString("hearts", "three");
        // The key hearts goes from the string "three" to the int -1 here. A leftover string entry
        // would show up as a wrong type or as one entry too many after loading.
        for (const auto& [key, value] : cases) setValue(store, key, value);
        ASSERT_TRUE(store.flush());
    }
    Store loaded(file);
    loaded.load();
    EXPECT_EQ(loaded.entries().size(), std::size(cases));
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key \"" + key + "\"");
        ASSERT_TRUE(loaded.hasKey(key));
        // Looks at the entry itself, because a getter would hide a wrong type behind its default.
        // The assertion above makes sure that at() finds the key.
        const StoreValue& back = loaded.entries().at(key);
        EXPECT_EQ(back.typeName(), value.typeName());
        EXPECT_TRUE(sameBits(back, value)) << describe(back) << " != " << describe(value);
    }
    // Entries that come from the file do not count as changes.
    EXPECT_FALSE(loaded.dirty());
    EXPECT_TRUE(logLinesWith({"store"}).empty());
}

TEST_F(StoreTest, MissingAndWrongTypeKeysGiveTheDefault)
{
    Store store(folder_ / "settings.json");
    store.load();
    EXPECT_TRUE(store.entries().empty());
    store.setInt("count", 7);
    store.setFloat("volume", 0.5f);
    store.setString("name", "seven");

    struct Case {
        std::string key;
        StoreValue def; // selects the getter and is passed as its default
        StoreValue expected;
    };
    // In the rows of mismatched types the default differs from what a conversion would give:
    // volume holds 0.5, which would become 0 as an int, but -3 is expected.
    const Case cases[] = {
        {"count", {0}, {7}},
        {"volume", {0.0f}, {0.5f}},
        {"name", {std::string()}, {std::string("seven")}},
        {"missing", {42}, {42}},
        {"missing", {1.5f}, {1.5f}},
        {"missing", {std::string("fallback")}, {std::string("fallback")}},
        {"volume", {-3}, {-3}},
        {"name", {9}, {9}},
        {"count", {2.5f}, {2.5f}},
        {"name", {0.25f}, {0.25f}},
        {"count", {std::string("none")}, {std::string("none")}},
        {"volume", {std::string("none")}, {std::string("none")}},
    };
    for (const Case& c : cases) {
        StoreValue got = readAs(store, c.key, c.def);
        EXPECT_EQ(got, c.expected) << c.key << " read as " << c.def.typeName() << ": " << describe(got);
    }

    // Without a default the type's zero value is used; no value is converted between types.
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("volume"), 0);
    // The entry holds the int 7, so a conversion would show as 7 here.
    EXPECT_EQ(store.getFloat("count"), 0.0f);
    EXPECT_EQ(store.getFloat("name"), 0.0f);
    EXPECT_EQ(store.getString("count"), "");
    EXPECT_EQ(store.getString("missing"), "");
}

TEST_F(StoreTest, DeletionsReachTheFileAtTheNextFlush)
{
    std::filesystem::path file = folder_ / "settings.json";
    Store store(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setString("c", "three");
    ASSERT_TRUE(store.flush());

    store.deleteKey("b");
    ASSERT_TRUE(store.flush());
    // A separate Store on the same path sees only what the flush wrote.
    Store afterDelete(file);
    afterDelete.load();
    EXPECT_FALSE(afterDelete.hasKey("b"));
    EXPECT_EQ(afterDelete.getInt("a"), 1);

    store.deleteAll();
    EXPECT_TRUE(store.entries().empty());
    Store beforeFlush(file);
    beforeFlush.load();
    // The file still holds a and c from the last flush, although the first store is already empty
    // in memory.
    EXPECT_EQ(beforeFlush.entries().size(), 2u) << "only a flush writes the file";

    // Having no entries left is a change as well: the flush must write the empty state, or the old
    // entries would come back at the next load.
    ASSERT_TRUE(store.flush());
    Store afterFlush(file);
    afterFlush.load();
    EXPECT_TRUE(afterFlush.entries().empty());
}

TEST_F(StoreTest, FlushWritesOnlyWhenSomethingChanged)
{
    std::filesystem::path file = folder_ / "settings.json";
    Store store(file);
    store.load();
    // A false result also means that there was nothing to write, not only that writing failed.
    EXPECT_FALSE(store.flush()) << "nothing to write";
    EXPECT_FALSE(std::filesystem::exists(file));

    store.setInt("stars", 3);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());

    // A write the file already holds, or deleting what is not there, changes nothing.
    std::filesystem::remove(file);
    // With the file removed, a needless write would show, as it would create the file again. The
    // value is compared with the entry in memory, so the missing file does not make it a change.
    store.setInt("stars", 3);
    store.deleteKey("absent");
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(file));

    store.setFloat("stars", 3.0f);
    EXPECT_TRUE(store.flush()) << "a change of type is a change";
    EXPECT_TRUE(std::filesystem::exists(file));
    // No temporary file may be left in the folder after a finished write.
    EXPECT_TRUE(filesNamed(".tmp").empty());
}
