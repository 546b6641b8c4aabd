// Rewards raised on the ad network's own thread while the main loop writes the coin balance: every
// payment and every other write must land. The network hands its events to the main loop, so the
// reward handler's read-and-add never interleaves with the game's own; a handler run on the
// network's thread would lose some of either.
#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/app/GameHost.h"
#include "store/StoreTestSupport.h"

namespace cd {
namespace {

TEST(RewardRace, EveryRewardFromTheNetworkThreadAndEveryMainLoopWriteLand) {
    test::ScratchDir dir;
    HostOptions options;
    options.paths = {std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes",
                     std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets", CITYDRIVE_GENERATED_DIR};
    options.saveDir = dir.path();
    options.configFile = dir.path() / "no-config.json";
    options.echoLog = false;
    options.deterministic = true;
    GameHost host(options);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    ASSERT_TRUE(host.runtime().LoadSceneNow("AnaMenu", &error)) << error;
    const int32_t before = SavedState::ReadInt(keys::DahiliPara);

    // The shop's rewarded video holds the handler; each raise is a task for the network's thread,
    // which runs it at once, beside the main loop.
    constexpr int kRewards = 10000;
    for (int i = 0; i < kRewards; ++i) {
        host.ads()->RaiseReward();
        SavedState::WriteInt(keys::DahiliPara, SavedState::ReadInt(keys::DahiliPara) + 1);
        if (i % 16 == 0) host.Frame(1.0f / 60.0f);
    }
    host.Frame(1.0f / 60.0f);  // what was raised by now has reached the main loop

    EXPECT_EQ(SavedState::ReadInt(keys::DahiliPara), before + kRewards * 1000 + kRewards);
}

}  // namespace
}  // namespace cd
