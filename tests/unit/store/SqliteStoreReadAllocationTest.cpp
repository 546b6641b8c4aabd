// The frame step reads saved keys every frame; a read must never touch the heap once the key has
// been read on that thread.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "AllocationCounter.h"
#include "StoreTestSupport.h"

namespace cd::test {
namespace {

// Longer than any short-string buffer, so building a std::string from it would allocate.
constexpr std::string_view kLongKey = "gorevkilit-a-key-long-enough-to-need-the-heap";

TEST(SqliteStoreReads, AllocateNothing) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->WriteInt("DahiliPara", 250);
    store->WriteInt(kLongKey, 3);
    store->WriteText("plaka", "34 CD 2026");
    store->WriteText(kLongKey, "a text value long enough to live on the heap as well");

    struct Read {
        const char* name;
        bool text;
        std::string_view key;
    };
    const Read reads[] = {
        {"written int", false, "DahiliPara"},
        {"never-written int", false, "yok"},
        {"long-keyed int", false, kLongKey},
        {"written text", true, "plaka"},
        {"never-written text", true, "oyuncuadi"},
        {"long-keyed text", true, kLongKey},
        {"never-written long key", true, "a-missing-key-long-enough-to-need-the-heap"},
    };
    // The first read of a text key on a thread makes that thread's copy of it; the frame step's reads
    // are the ones after.
    for (const Read& read : reads)
        if (read.text) store->ReadText(read.key);
    for (const Read& read : reads) {
        const std::size_t before = AllocationsOnThisThread();
        std::size_t size = 0;
        if (read.text)
            size = store->ReadText(read.key).size();
        else
            size = static_cast<std::size_t>(store->ReadInt(read.key));
        const std::size_t after = AllocationsOnThisThread();
        EXPECT_EQ(after - before, 0u) << read.name << " (read " << size << ")";
    }
}

TEST(SqliteStoreReads, CounterSeesAllocations) {
    // Without this, a counter that never counts would pass the test above.
    const std::size_t before = AllocationsOnThisThread();
    void* block = ::operator new(64);
    const std::size_t after = AllocationsOnThisThread();
    ::operator delete(block);
    EXPECT_EQ(after - before, 1u);
}

}  // namespace
}  // namespace cd::test
