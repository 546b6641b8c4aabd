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

// A text the main loop reads, and holds for a while, as the ad SDK's thread writes the same key: the
// text held must stay one whole written value, unchanged. Two lengths, both on the heap, so a read
// through a replaced or freed string shows as a wrong size or wrong letters (and as a use after free
// under AddressSanitizer).
TEST(SqliteStoreThreads, TextHeldByAReaderSurvivesAnotherThreadsWrite) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    const std::string values[] = {std::string(40, 'x'), std::string(700, 'y')};
    store->WriteText("oyuncuadi", values[0]);
    std::atomic<bool> writing = true;
    std::thread ads([&] {
        // One batch: memory takes every write at once, the file one commit at the end.
        store->BeginBatch();
        for (int i = 0; i < 20000; ++i)
            store->WriteText("oyuncuadi", values[i % 2]);
        store->EndBatch();
        writing = false;
    });
    int reads = 0, wrong = 0;
    while (writing || reads < 1000) {
        const std::string& held = store->ReadText("oyuncuadi");
        const int which = held == values[0] ? 0 : (held == values[1] ? 1 : -1);
        std::this_thread::yield();  // the writer runs while the text is held
        wrong += which < 0 || held != values[which];
        ++reads;
    }
    ads.join();
    EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
}

}  // namespace
}  // namespace cd::test
