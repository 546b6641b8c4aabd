// The ad networks of the desktop game: simulated, and behaving as real ones do. A load takes a set
// time and can fail; a banner is a strip at the top of the window; an interstitial covers the screen
// and offers its close button after two seconds; a rewarded video is a short full-screen countdown
// that earns its reward when it runs to the end and, closed early, raises only the closed event.
// Each network works on its own thread on the platform's NetworkClock and raises its events there;
// they are handed to the main loop (MainLoopQueue) and raised on it, between frames.
//
// Every step is written to the log as an English "ads: ..." line, so scripts and bug reports can
// follow what the networks did.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "core/Ads.h"
#include "platform/ads/NetworkClock.h"

namespace cd {

struct SimulatedAdSettings {
    std::string bannerUnit, interstitialUnit, rewardedUnit;  ///< the helper's ad units
    double loadSeconds = 1.0;                                ///< how long a load takes
    double videoSeconds = 10.0;                              ///< how long a rewarded video plays
    double closeAfterSeconds = 2.0;                          ///< when an interstitial's close button appears
    int failEvery = 0;                                       ///< every Nth load fails; 0: none does
};

/// What the networks put on the screen, for the window to draw.
struct AdScreen {
    enum class Full { None, Interstitial, RewardedVideo, Secondary };
    bool banner = false;  ///< a banner strip at the top of the window
    std::string bannerUnit;
    Full full = Full::None;
    std::string fullUnit;
    double shownSeconds = 0;  ///< how long the full-screen ad has been up
    double videoLeft = 0;     ///< seconds of the video still to play
    bool rewardEarned = false;
    bool closable = false;  ///< its close button is there
    bool testMode = false;  ///< a test ad of the secondary network
};

class SimulatedAds : public AdNetworks {
  public:
    using LogLine = std::function<void(std::string_view)>;
    SimulatedAds(NetworkClock& clock, MainLoopQueue& mainLoop, SimulatedAdSettings settings, LogLine log);
    ~SimulatedAds() override;

    // ---- AdNetworks ----
    void InitializePrimary(std::string_view appId) override;
    int CreateBanner(std::string_view unitId, AdSize size, AdPosition position) override;
    int CreateInterstitial(std::string_view unitId) override;
    void Load(int ad, const AdRequest& request) override;
    void Show(int ad) override;
    void Hide(int ad) override;
    void Destroy(int ad) override;
    void LoadRewardedVideo(const AdRequest& request, std::string_view unitId) override;
    void ShowRewardedVideo() override;
    void HelperShowBanner(AdOwner owner) override;
    void HelperShowInterstitial() override;
    void HelperShowRewardedVideo(AdOwner owner, AdRewardCallback onReward) override;
    void HelperForget(AdOwner owner) override;
    void InitializeSecondary(std::string_view gameId, bool testMode) override;
    void InitializeSecondary(std::string_view gameId) override;
    bool SecondaryReady() const override;
    void ShowSecondary() override;

    // ---- The player and the scripts ----
    AdScreen Screen() const;
    /// The close button of the full-screen ad; false (and nothing closes) when no ad shows one.
    bool CloseFullScreen();
    /// The amount the network reports with each reward (its own unit; the game pays its own sum).
    void SetRewardAmount(double amount);
    enum class LoadKind { Banner, Interstitial, Video, Secondary };
    /// The next load of that kind fails.
    void FailNextLoad(LoadKind kind);
    /// The shared video's reward-earned event, raised from the network's thread as at the end of a
    /// video (a video the network counts as watched).
    void RaiseReward();

  private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        bool banner = false;
        std::string unit;
        State state = State::Empty;
        bool wanted = false;  ///< a banner the game shows; an interstitial to show once it has loaded
        int serial = 0;       ///< of the load in flight
    };
    struct Video {
        std::string unit;
        State state = State::Empty;
        bool wanted = false;  ///< the helper's: show once loaded
        int serial = 0;
    };
    enum class VideoOf { Shared, Helper };

    bool NextLoadFails(LoadKind kind);
    void StartLoad(int ad);
    void StartVideoLoad(VideoOf which, std::string_view unitId);
    void StartSecondaryLoad();
    /// With the lock held: puts an ad on the full screen unless one is there already.
    bool Cover(AdScreen::Full kind, const std::string& unit, std::string* refusal);
    bool ShowVideoLocked(VideoOf which, std::string* line);
    void ShowSlotLocked(int ad, std::string* line);
    Video& VideoSlot(VideoOf which) { return which == VideoOf::Shared ? sharedVideo_ : helperVideo_; }
    void PostReward(VideoOf which);

    NetworkClock& clock_;
    MainLoopQueue& mainLoop_;
    SimulatedAdSettings settings_;
    LogLine log_;

    mutable std::mutex mutex_;
    std::map<int, Slot> slots_;
    int nextId_ = 1;
    int lastBanner_ = 0;  ///< the banner shown last: the one on the strip
    Video sharedVideo_, helperVideo_;
    int loads_ = 0;
    bool failNext_[4] = {};
    double rewardAmount_ = 10;

    struct Full {
        AdScreen::Full kind = AdScreen::Full::None;
        std::string unit;
        double shownAt = 0;
        VideoOf video = VideoOf::Shared;
        bool rewardEarned = false;
        int serial = 0;
    } full_;
    int fullSerial_ = 0;

    bool secondaryStarted_ = false;
    bool testMode_ = false;
    std::string gameId_;
    State secondary_ = State::Empty;
    int secondarySerial_ = 0;

    // The helper's own ads; its reward callback is only touched on the main loop.
    int helperBanner_ = 0, helperInterstitial_ = 0;
    AdOwner helperBannerOwner_ = nullptr;
    AdOwner helperRewardOwner_ = nullptr;
    AdRewardCallback helperReward_;

    // Last: the threads stop before the state they work on goes.
    NetworkThread primary_{clock_};
    NetworkThread secondaryThread_{clock_};
};

}  // namespace cd
