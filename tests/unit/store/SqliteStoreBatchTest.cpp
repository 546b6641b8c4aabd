// A write outside a batch is in the file when the call returns; a batch reaches the file whole, when
// its outermost level ends. "In the file" is checked by a second store opened on the same folder,
// which sees only committed writes.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace cd::test {
namespace {

TEST(SqliteStoreBatch, WriteOutsideABatchIsInTheFileOnReturn) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->WriteInt("DahiliPara", 300);
    store->WriteText("plaka", "06 CD 06");
    auto other = OpenQuiet(dir.path());
    EXPECT_EQ(other->ReadInt("DahiliPara"), 300);
    EXPECT_EQ(other->ReadText("plaka"), "06 CD 06");
}

TEST(SqliteStoreBatch, BatchReachesTheFileWholeWhenItEnds) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->WriteInt("DahiliPara", 1000);

    store->BeginBatch();
    store->WriteInt("DahiliPara", 400);
    store->WriteInt("GOLF3SatinAlindimi", 1);
    store->WriteText("plaka", "35 CD 35");
    // The game sees its own purchase at once; the file does not until the batch ends.
    EXPECT_EQ(store->ReadInt("DahiliPara"), 400);
    EXPECT_EQ(OpenQuiet(dir.path())->ReadInt("DahiliPara"), 1000);
    EXPECT_EQ(OpenQuiet(dir.path())->ReadInt("GOLF3SatinAlindimi"), 0);
    store->EndBatch();

    auto other = OpenQuiet(dir.path());
    EXPECT_EQ(other->ReadInt("DahiliPara"), 400);
    EXPECT_EQ(other->ReadInt("GOLF3SatinAlindimi"), 1);
    EXPECT_EQ(other->ReadText("plaka"), "35 CD 35");
}

TEST(SqliteStoreBatch, NestedBatchCommitsWhenTheOutermostEnds) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->BeginBatch();
    store->WriteInt("DahiliPara", 50);
    store->BeginBatch();
    store->WriteInt("reklamkaldir", 1);
    store->EndBatch();
    EXPECT_EQ(OpenQuiet(dir.path())->ReadInt("reklamkaldir"), 0);
    store->WriteInt("renk", 3);
    store->EndBatch();

    auto other = OpenQuiet(dir.path());
    EXPECT_EQ(other->ReadInt("DahiliPara"), 50);
    EXPECT_EQ(other->ReadInt("reklamkaldir"), 1);
    EXPECT_EQ(other->ReadInt("renk"), 3);
}

TEST(SqliteStoreBatch, WritesAfterABatchAreCommittedOneByOne) {
    ScratchDir dir;
    auto store = OpenQuiet(dir.path());
    store->BeginBatch();
    store->WriteInt("gorev", 2);
    store->EndBatch();
    store->WriteInt("gorev", 3);
    EXPECT_EQ(OpenQuiet(dir.path())->ReadInt("gorev"), 3);
}

}  // namespace
}  // namespace cd::test
