// The sound device opens on a thread of its own while the game goes on. Whichever side of the opening
// the game's first calls fall on, the listener volume and the music it asked for are what plays once
// the device is open; a machine without a sound device plays on in silence and says so once. Run in
// the thread sanitizer build, the hand-over between the two threads is checked for races.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "engine/ObjectNode.h"
#include "platform/audio/MixerAudio.h"

namespace cd {
namespace {

ClipData GeneratedClip(const std::string& name) {
    return {name, std::filesystem::path(CITYDRIVE_GENERATED_DIR) / "sounds" / (name + ".wav")};
}

struct Machine {
    const char* driver;  ///< SDL's audio driver
    bool hasSound;
};

class MixerAudioTest : public testing::TestWithParam<Machine> {
  protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, GetParam().driver); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST_P(MixerAudioTest, WhatTheGameAskedForWhileTheDeviceOpenedIsWhatPlays) {
    const ClipData music = GeneratedClip("muzik"), click = GeneratedClip("tiklama");
    ObjectNode source;
    constexpr int kRounds = 12;  // the calls fall before, during and after the opening
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> reports;
        {
            MixerAudio audio([&reports](std::string_view line) { reports.emplace_back(line); });
            SDL_Delay(static_cast<Uint32>(round % 4));
            audio.SetListenerVolume(0.25f);
            audio.SetMusicVolume(0.5f);
            audio.PlayMusic(music);
            audio.WaitUntilOpened();
            ASSERT_EQ(audio.open(), GetParam().hasSound);
            audio.PlayOneShot(source, click, 1.0f);
            if (GetParam().hasSound) {
                EXPECT_EQ(Mix_MasterVolume(-1), MixerVolume(0.25f));
                EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolume(0.5f));
                EXPECT_EQ(Mix_PlayingMusic(), 1);
                EXPECT_EQ(Mix_Playing(-1), 1);
            }
        }
        if (GetParam().hasSound) {
            EXPECT_TRUE(reports.empty()) << reports.front();
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports.front().rfind("sound is off: ", 0), 0u) << reports.front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, MixerAudioTest,
                         testing::Values(Machine{"dummy", true}, Machine{"no-such-driver", false}),
                         [](const auto& info) { return info.param.hasSound ? "WithSound" : "WithoutSound"; });

}  // namespace
}  // namespace cd
