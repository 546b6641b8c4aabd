/*
 * Script commands that drive the simulated ad networks and check what they show. Each one reaches
 * the networks through Ads, which needs a running game, and reports misuse by throwing
 * ScriptError. Only the expectation goes through the session's Check, with the state of the screen
 * as its detail.
 */
#include "platform/automation/ScriptAdCommands.h"

#include <string_view>
#include <utility>

#include "platform/ads/SimulatedAds.h"
#include "platform/app/GameHost.h"
#include "platform/automation/ScriptArguments.h"

namespace cd {

namespace {

SimulatedAds& Ads(ScriptSession& s) {
    if (!s.host().ads()) throw ScriptError{"the ad networks run with the game: use start first"};
    return *s.host().ads();
}

// These words are also what ExpectAd compares a script's word with, so a change here must be made
// there too.
const char* FullName(AdScreen::Full full) {
    switch (full) {
        case AdScreen::Full::Interstitial:
            return "interstitial";
        case AdScreen::Full::RewardedVideo:
            return "video";
        case AdScreen::Full::Secondary:
            return "secondary";
        case AdScreen::Full::None:
            break;
    }
    return "none";
}

}  // namespace

void CloseAd(ScriptSession& s, const ScriptLine&) {
    SimulatedAds& ads = Ads(s);
    const AdScreen screen = ads.Screen();
    // Tested first so that an empty screen and an ad that cannot be closed yet give different
    // messages.
    if (screen.full == AdScreen::Full::None) throw ScriptError{"no ad covers the screen"};
    if (!ads.CloseFullScreen())
        throw ScriptError{std::string("the ") + FullName(screen.full) + " shows no close button yet"};
}

void SetAdAmount(ScriptSession& s, const ScriptLine& t) {
    const double amount = ScriptArguments(s, t, 2).Number();
    Ads(s).SetRewardAmount(amount);
}

void FailAdLoad(ScriptSession& s, const ScriptLine& t) {
    static constexpr std::pair<std::string_view, SimulatedAds::LoadKind> kKinds[] = {
        {"banner", SimulatedAds::LoadKind::Banner},
        {"interstitial", SimulatedAds::LoadKind::Interstitial},
        {"video", SimulatedAds::LoadKind::Video},
        {"secondary", SimulatedAds::LoadKind::Secondary}};
    // The word is matched before the networks are asked for, so an unknown kind gets the message
    // below even when no game is running.
    for (const auto& [name, kind] : kKinds) {
        if (t[2].text == name) {
            Ads(s).FailNextLoad(kind);
            return;
        }
    }
    throw ScriptError{"ad fail takes banner, interstitial, video or secondary, not " + t[2].text};
}

void RaiseAdReward(ScriptSession& s, const ScriptLine&) {
    Ads(s).RaiseReward();
}

void ExpectAd(ScriptSession& s, const ScriptLine& t) {
    // Taken once, so the verdict and the text of the message describe the same moment.
    const AdScreen screen = Ads(s).Screen();
    const std::string& what = t[2].text;
    const bool expected = ScriptArguments(s, t, 3).Bool(3);
    bool actual;
    if (what == "banner")
        actual = screen.banner;
    else if (what == "close")
        actual = screen.full != AdScreen::Full::None && screen.closable;
    else if (what == "interstitial" || what == "video" || what == "secondary" || what == "none")
        actual = what == FullName(screen.full);
    else
        throw ScriptError{"expect ad takes banner, interstitial, video, secondary, none or close, not " +
                          what};
    // The comparison works both ways: "video" with false passes while an interstitial covers the
    // screen, and "none" with true passes only when no full-screen ad is up.
    s.Check(actual == expected, t,
            std::string(actual ? "true" : "false") + " (banner " + (screen.banner ? "shown" : "not shown") +
                ", the screen: " + FullName(screen.full) + ")");
}

}  // namespace cd
