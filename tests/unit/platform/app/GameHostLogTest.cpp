// A log listener hears the host's lines for exactly as long as its token lives, moved or not: an
// owner that goes first (a script runner before its host) is never called again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/GameHost.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

TEST(GameHostLog, ListenerHearsLinesWhileItsTokenLives) {
    ScratchDir dir;
    HostOptions options;
    options.saveDir = dir.path();
    options.echoLog = false;
    GameHost host(options);

    std::vector<std::string> heardByFirst, heardBySecond;
    std::optional<GameHost::LogListener> first =
        host.AddLogListener([&](std::string_view line) { heardByFirst.emplace_back(line); });
    GameHost::LogListener second =
        host.AddLogListener([&](std::string_view line) { heardBySecond.emplace_back(line); });
    host.Report("both");
    GameHost::LogListener moved = std::move(second);
    host.Report("after the move");
    first.reset();
    host.Report("second only");
    moved = GameHost::LogListener();
    host.Report("nobody");

    EXPECT_EQ(heardByFirst, (std::vector<std::string>{"both", "after the move"}));
    EXPECT_EQ(heardBySecond, (std::vector<std::string>{"both", "after the move", "second only"}));
}

}  // namespace
}  // namespace cd::test
