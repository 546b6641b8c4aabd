// Values come back exactly as written, in the same run and after the store is reopened.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "StoreTestSupport.h"

namespace cd::test {
namespace {

using namespace std::string_literals;

// The round-trip tests write through a store in an inner scope, which closes it before a second
// store on the same folder reads the values back, so the second set of checks rests on the file
// and not on the first store's memory. The two table-driven tests also collect log lines and
// expect none. An IntCase's name doubles as its key, while a TextCase carries a key of its own.
// The last test stays within one open store and checks where a returned text lives.
struct IntCase {
    const char* name;
    int32_t value;
};

struct TextCase {
    const char* name;
    // A std::string because a key may contain NUL: "k\0ey"s keeps all four bytes, where a C string
    // would end after "k".
    std::string key;
    std::string value;
};

TEST(SqliteStoreValues, NeverWrittenKeysReadZeroAndEmpty) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    EXPECT_EQ(store->ReadInt("DahiliPara"), 0);
    EXPECT_EQ(store->ReadText("plaka"), "");
}

TEST(SqliteStoreValues, IntsComeBackExactly) {
    const IntCase cases[] = {
        {"zero", 0},
        {"negative", -42},
        {"minimum", std::numeric_limits<int32_t>::min()},
        {"maximum", std::numeric_limits<int32_t>::max()},
    };
    ScratchDir dir;
    LogLines log;
    {
        auto store = SqliteStore::Open(dir.path(), log.Sink());
        for (const IntCase& c : cases) {
            // Overwrites a value first, so a write that silently failed cannot pass as "never written".
            store->WriteInt(c.name, 7);
            store->WriteInt(c.name, c.value);
            EXPECT_EQ(store->ReadInt(c.name), c.value) << c.name;
        }
    }
    auto reopened = OpenQuiet(dir.path());
    for (const IntCase& c : cases)
        EXPECT_EQ(reopened->ReadInt(c.name), c.value) << c.name << " after reopen";
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteStoreValues, AwkwardTextsAndKeysComeBackExactly) {
    const TextCase cases[] = {
        {"quotes", "plaka", R"(34 "ABC" 'x' `y`)"},
        {"sql in the value", "oyuncuadi", "'; DROP TABLE texts; --"},
        {"sql in the key", "'; DROP TABLE ints; --", "Robert'); DROP TABLE texts;--"},
        {"nul bytes", "nul", "a\0b\0\0c"s},
        {"nul in the key", "k\0ey"s, "value"},
        {"turkish letters", "ıİşğ", "ıİşğüöçÇÖÜĞŞ"},
        {"empty", "empty", ""},
        {"empty key", "", "empty key"},
        {"one megabyte", "big", std::string(1 << 20, 'x') + "end"},
    };
    ScratchDir dir;
    // Outlives the store, whose sink points at it, so lines logged while closing are collected
    // too.
    LogLines log;
    {
        auto store = SqliteStore::Open(dir.path(), log.Sink());
        for (const TextCase& c : cases) {
            // The empty case depends on this: a key that was never written also reads as "", so
            // only a replaced placeholder proves the empty value was stored.
            store->WriteText(c.key, "placeholder");
            store->WriteText(c.key, c.value);
            EXPECT_EQ(store->ReadText(c.key), c.value) << c.name;
        }
    }
    auto reopened = OpenQuiet(dir.path());
    for (const TextCase& c : cases)
        EXPECT_EQ(reopened->ReadText(c.key), c.value) << c.name << " after reopen";
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteStoreValues, KeysAreExactBytes) {
    // Turkish casing is where a tolower() on keys would go wrong: "ı" upper-cases to "I", "i" to "İ".
    const char* keys[] = {"Koni", "koni", "KONI", "ılık", "ILIK", "İlik", "ilik", "koni "};
    ScratchDir dir;
    {
        auto store = OpenQuiet(dir.path());
        // The keys get 1 to 8 in order, so merged keys show up as a wrong number: if case were
        // ignored, "Koni" would read 3, the value of "KONI", instead of 1.
        int32_t value = 1;
        for (const char* key : keys)
            store->WriteInt(key, value++);
    }
    auto reopened = OpenQuiet(dir.path());
    int32_t value = 1;
    for (const char* key : keys)
        EXPECT_EQ(reopened->ReadInt(key), value++) << key;
}

TEST(SqliteStoreValues, IntsAndTextsAreSeparate) {
    ScratchDir dir;
    {
        auto store = OpenQuiet(dir.path());
        store->WriteInt("plaka", 5);
        store->WriteText("plaka", "34 CD 2026");
    }
    auto reopened = OpenQuiet(dir.path());
    EXPECT_EQ(reopened->ReadInt("plaka"), 5);
    EXPECT_EQ(reopened->ReadText("plaka"), "34 CD 2026");
}

TEST(SqliteStoreValues, TextReferenceOutlivesWritesToOtherKeys) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->WriteText("plaka", "34 CD 2026");
    // Held by reference on purpose, since a copy would keep its value whatever happened to the
    // store's string.
    const std::string& plate = store->ReadText("plaka");
    // Enough new keys to make the map grow several times.
    store->BeginBatch();
    for (int i = 0; i < 2000; ++i)
        store->WriteText(Numbered("filler", i), "x");
    store->EndBatch();
    // Comparing addresses shows that the later read returns the same object, which equal contents
    // alone would not.
    EXPECT_EQ(&plate, &store->ReadText("plaka"));
    EXPECT_EQ(plate, "34 CD 2026");
}

}  // namespace
}  // namespace cd::test
