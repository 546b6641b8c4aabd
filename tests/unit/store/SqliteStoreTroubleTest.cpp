// When the disk refuses the saved state: at start the player's progress is still shown; refused
// writes are kept, told, and written later whole (a batch never lands half); one game at a time keeps
// a save folder, and a second is told. Refused writes come from a file-size limit of 0 bytes, which
// fails every write to a regular file, as a full disk does, for root too.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <latch>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/store/SqliteDatabase.h"

namespace cd::test {
namespace {

namespace fs = std::filesystem;
using Trouble = SqliteStore::Trouble;

/// While it lives, no write to a regular file gets through.
class RefusedWrites {
  public:
    RefusedWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    ~RefusedWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

/// What the file holds, read beside the open store.
KeyMap<int32_t> IntsOnDisk(const fs::path& dir) {
    KeyMap<int32_t> ints;
    KeyMap<std::string> texts;
    std::string error;
    EXPECT_TRUE(SqliteDatabase::ReadSnapshot(dir / SqliteStore::kFileName, ints, texts, &error)) << error;
    return ints;
}

bool Logged(const LogLines& log, std::string_view text) {
    for (const std::string& line : log.lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(SqliteStoreTrouble, FullDiskAtStartShowsTheSaveAndWritesItWhenTheDiskTakesIt) {
    ScratchDir scratch;
    {
        auto store = OpenQuiet(scratch.path());
        store->WriteInt("DahiliPara", 900);
        store->WriteText("plaka", "34 CD 2026");
    }
    LogLines log;
    std::unique_ptr<SqliteStore> store;
    {
        RefusedWrites refused;
        store = SqliteStore::Open(scratch.path(), log.Sink());
        EXPECT_EQ(store->ReadInt("DahiliPara"), 900);
        EXPECT_EQ(store->ReadText("plaka"), "34 CD 2026");
        EXPECT_EQ(store->trouble(), Trouble::Unsaved);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(Logged(log, "is shown; changes are kept in memory")) << log.lines()[0];
        store->BeginBatch();
        store->WriteInt("gorevkilit2", 1);
        store->WriteInt("DahiliPara", 1400);
        store->EndBatch();
        store->Flush();
        EXPECT_EQ(store->trouble(), Trouble::Unsaved);
    }
    store->RetryUnsaved();
    EXPECT_EQ(store->trouble(), Trouble::None);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(Logged(log, "on disk again: 2 kept changes written")) << log.lines().back();
    store.reset();
    auto reopened = OpenQuiet(scratch.path());
    EXPECT_EQ(reopened->ReadInt("DahiliPara"), 1400);
    EXPECT_EQ(reopened->ReadInt("gorevkilit2"), 1);
    EXPECT_EQ(reopened->ReadText("plaka"), "34 CD 2026");
}

// A won level reaches the disk; then the disk fills as coins are spent on a car: neither the coins
// nor the car may reach the disk without the other, and both do once the disk takes writes again.
TEST(SqliteStoreTrouble, RefusedWritesAreKeptAndABatchLandsWhole) {
    ScratchDir scratch;
    LogLines log;
    auto store = SqliteStore::Open(scratch.path(), log.Sink());
    store->BeginBatch();
    store->WriteInt("gorevkilit2", 1);
    store->WriteInt("DahiliPara", 19000);
    store->EndBatch();
    {
        RefusedWrites refused;
        store->BeginBatch();
        store->WriteInt("DahiliPara", 9000);
        store->WriteInt("GOLF2SatinAlindimi", 1);
        store->EndBatch();
        store->WriteInt("renk", 5);
        EXPECT_EQ(store->trouble(), Trouble::Unsaved);
        EXPECT_EQ(store->ReadInt("DahiliPara"), 9000);
        const KeyMap<int32_t> disk = IntsOnDisk(scratch.path());
        EXPECT_EQ(disk.at("DahiliPara"), 19000);
        EXPECT_EQ(disk.count("GOLF2SatinAlindimi"), 0u);
        store->Flush();
        EXPECT_EQ(store->trouble(), Trouble::Unsaved);
    }
    store->Flush();
    ASSERT_EQ(log.lines().size(), 2u) << log.lines().back();
    EXPECT_TRUE(Logged(log, "kept in memory and written as soon as the disk takes them")) << log.lines()[0];
    EXPECT_FALSE(Logged(log, "may be lost"));
    EXPECT_EQ(store->trouble(), Trouble::None);
    const KeyMap<int32_t> disk = IntsOnDisk(scratch.path());
    EXPECT_EQ(disk.at("DahiliPara"), 9000);
    EXPECT_EQ(disk.at("GOLF2SatinAlindimi"), 1);
    EXPECT_EQ(disk.at("renk"), 5);
    EXPECT_EQ(disk.at("gorevkilit2"), 1);
}

TEST(SqliteStoreTrouble, ClosingWithRefusedWritesSaysTheyAreLost) {
    ScratchDir scratch;
    LogLines log;
    auto store = SqliteStore::Open(scratch.path(), log.Sink());
    RefusedWrites refused;
    store->WriteInt("DahiliPara", 100);
    store->WriteText("oyuncuadi", "Ayşe");
    store.reset();
    EXPECT_TRUE(Logged(log, "closes with 2 changes the disk did not take; they are lost"))
        << log.lines().back();
}

TEST(SqliteStoreTrouble, ASecondGameOnTheFolderShowsTheSaveAndKeepsNothing) {
    ScratchDir scratch;
    auto first = OpenQuiet(scratch.path());
    first->WriteInt("DahiliPara", 900);
    LogLines log;
    auto second = SqliteStore::Open(scratch.path(), log.Sink());
    EXPECT_EQ(second->ReadInt("DahiliPara"), 900);
    EXPECT_EQ(second->trouble(), Trouble::OtherGame);
    EXPECT_FALSE(second->persistent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(Logged(log, "Another CityDrive is using the saved state")) << log.lines()[0];
    second->WriteInt("DahiliPara", 5);
    second->RetryUnsaved();
    second.reset();
    EXPECT_EQ(first->ReadInt("DahiliPara"), 900);
    EXPECT_EQ(IntsOnDisk(scratch.path()).at("DahiliPara"), 900);
    first.reset();
    EXPECT_EQ(OpenQuiet(scratch.path())->trouble(), Trouble::None);
}

// Two games started at once on a fresh folder: whichever does not get the folder is told; no write
// is lost without a word.
TEST(SqliteStoreTrouble, TwoGamesStartingAtOnceOnAFreshFolder) {
    constexpr int kRounds = 20;
    int silentLosses = 0;
    for (int round = 0; round < kRounds; ++round) {
        ScratchDir scratch;
        std::latch ready(2);
        Trouble trouble[2] = {};
        auto start = [&](int game) {
            ready.arrive_and_wait();
            auto store = SqliteStore::Open(scratch.path(), nullptr);
            store->WriteInt(Numbered("game", game), 1);
            trouble[game] = store->trouble();
        };
        std::thread first(start, 0), second(start, 1);
        first.join();
        second.join();
        auto reopened = OpenQuiet(scratch.path());
        for (int game = 0; game < 2; ++game)
            EXPECT_TRUE(trouble[game] == Trouble::None || trouble[game] == Trouble::OtherGame) << round;
        for (int game = 0; game < 2; ++game)
            silentLosses += trouble[game] == Trouble::None && reopened->ReadInt(Numbered("game", game)) != 1;
    }
    EXPECT_EQ(silentLosses, 0) << "of " << 2 * kRounds << " games";
}

}  // namespace
}  // namespace cd::test
