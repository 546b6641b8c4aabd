// Background loads read a scene on a loading thread while the main loop runs frames. A load may be
// overtaken midway (another background load, a load by name, the scene unloaded, the runtime
// ended) at any moment of
// the reading: each round interrupts one at a different point, and afterwards exactly the scene
// asked for last is there, with its own objects. Run under the sanitizer build, a thread that
// outlives what it reads, or a scene handed over twice, is a report.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/EngineFixture.h"

namespace cd::test {
namespace {

class BackgroundLoadRaceTest : public EngineFixture {};

enum class Interruption { AnotherBackgroundLoad, LoadByName, Unload, None, RuntimeEnds };

TEST_F(BackgroundLoadRaceTest, AnInterruptedLoadLeavesTheSceneAskedForLast) {
    // Big enough that the reading takes some milliseconds, so interruptions fall inside it.
    WriteScene("Slow", R"({"objects": [{"name": "S{n}", "repeat": 3000, "tag": "t{n}",
                          "components": [{"class": "Probe", "fields": {"name": "s{n}"}}]}]})");
    WriteScene("Other", R"({"objects": [{"name": "Other"}]})");
    Load(R"({"objects": [{"name": "Start"}]})");
    const int slow = *runtime_.sceneList().PositionOf("Slow");
    const int other = *runtime_.sceneList().PositionOf("Other");
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        const auto interruption = static_cast<Interruption>(round % 5);
        SCOPED_TRACE("round " + std::to_string(round));
        std::shared_ptr<BackgroundLoad> first = runtime_.RequestBackgroundLoad(slow);
        // From at once to well past the reading's end.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 150));
        std::string expected = "Slow";
        std::shared_ptr<BackgroundLoad> second;
        switch (interruption) {
            case Interruption::AnotherBackgroundLoad:
                second = runtime_.RequestBackgroundLoad(other);
                expected = "Other";
                break;
            case Interruption::LoadByName:
                runtime_.RequestLoad("Other");
                expected = "Other";
                break;
            case Interruption::Unload:
                runtime_.UnloadScene();
                break;
            case Interruption::None:
                break;
            case Interruption::RuntimeEnds: {
                // A runtime of its own, ended while its load reads: it waits for the thread.
                Runtime ending;
                std::string error;
                ASSERT_TRUE(ending.Open({dir_ / "scenes", dir_ / "assets", dir_ / "generated"}, &error))
                    << error;
                std::shared_ptr<BackgroundLoad> abandoned = ending.RequestBackgroundLoad(slow);
                std::this_thread::sleep_for(std::chrono::microseconds(round * 150));
                break;
            }
        }
        for (int i = 0; i < 5000 && !(first->isDone() && (!second || second->isDone())); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        Frames(1);
        ASSERT_TRUE(first->isDone());
        ASSERT_TRUE(!second || second->isDone());
        EXPECT_EQ(runtime_.scene()->name(), expected);
        if (expected == "Slow") {
            EXPECT_NE(Find("S3000"), nullptr);
        } else {
            EXPECT_NE(Find("Other"), nullptr);
        }
        ASSERT_TRUE(runtime_.LoadSceneNow("Test"));
    }
}

}  // namespace
}  // namespace cd::test
