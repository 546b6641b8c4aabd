// Leaving the game (the window's focus lost, the application sent to the background) flushes the
// store: the main file alone then holds every write, which is all a phone that ends the game while
// it is away leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/GameHost.h"
#include "platform/store/SqliteStore.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

namespace fs = std::filesystem;

TEST(GameHostFocus, LosingTheFocusLeavesEveryWriteInTheMainFile) {
    ScratchDir dir, copy;
    HostOptions options;
    options.saveDir = dir.path();
    options.echoLog = false;
    GameHost host(options);
    host.OpenStore();
    host.store()->WriteInt("DahiliPara", 2750);
    host.store()->WriteText("plaka", "06 ŞĞ 15");
    host.FocusChanged(false);
    fs::copy_file(dir.path() / "saved.db", copy.path() / "saved.db");
    auto fromMainFile = OpenQuiet(copy.path());
    EXPECT_EQ(fromMainFile->ReadInt("DahiliPara"), 2750);
    EXPECT_EQ(fromMainFile->ReadText("plaka"), "06 ŞĞ 15");
}

}  // namespace
}  // namespace cd::test
