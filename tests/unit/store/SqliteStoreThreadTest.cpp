// The ad SDK writes rewards from its own thread while the main loop reads and writes: no write may
// be lost or torn, and the file must end up agreeing with memory.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "StoreTestSupport.h"

namespace cd::test {
namespace {

constexpr int kWrites = 1500;

std::string Key(char thread, int i) {
    return Numbered(std::string_view(&thread, 1), i);
}

// Every writer writes the whole text in one letter, so a mix of two writes shows as two letters.
std::string SharedText(char thread, int i) {
    return std::string(300 + i % 200, thread);
}

// Writes its own keys and, between writes, reads the other thread's: while new keys go in, a read
// sees nothing or the whole value, never anything else.
void Writer(SqliteStore& store, char thread, char other, std::atomic<int>& wrongReads) {
    for (int i = 0; i < kWrites; ++i) {
        if (i % 10 == 0) {
            store.BeginBatch();
            store.WriteInt(Key(thread, i), i);
            store.WriteText("shared", SharedText(thread, i));
            store.EndBatch();
        } else {
            store.WriteInt(Key(thread, i), i);
            store.WriteInt("DahiliPara", i);
        }
        for (int j = i > 50 ? i - 50 : 0; j < i + 50; ++j) {
            const int32_t value = store.ReadInt(Key(other, j));
            if (value != 0 && value != j) ++wrongReads;
        }
    }
}

void ExpectWholeWrites(const SqliteStore& store) {
    for (char thread : {'a', 'm'})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(store.ReadInt(Key(thread, i)), i) << Key(thread, i);
    const std::string& shared = store.ReadText("shared");
    ASSERT_FALSE(shared.empty());
    EXPECT_EQ(shared.find_first_not_of(shared[0]), std::string::npos) << "torn text";
}

TEST(SqliteStoreThreads, TwoWritersLoseNothing) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    std::atomic<int> wrongReads = 0;
    std::thread ads([&] { Writer(*store, 'a', 'm', wrongReads); });
    Writer(*store, 'm', 'a', wrongReads);
    ads.join();
    EXPECT_EQ(wrongReads, 0);

    ExpectWholeWrites(*store);
    const int32_t coins = store->ReadInt("DahiliPara");
    const std::string shared = store->ReadText("shared");
    store.reset();
    auto reopened = OpenQuiet(dir.path());
    ExpectWholeWrites(*reopened);
    // Memory and file took the two threads' writes of the shared keys in the same order.
    EXPECT_EQ(reopened->ReadInt("DahiliPara"), coins);
    EXPECT_EQ(reopened->ReadText("shared"), shared);
}

}  // namespace
}  // namespace cd::test
