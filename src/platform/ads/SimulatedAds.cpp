/*
 * Plays two ad networks and an ad helper without showing real ads. A load moves an ad from Empty
 * through Loading to Ready after a delay on a network's thread; showing it goes through Cover,
 * which admits one full-screen ad at a time, and uses the load up, while a banner stays loaded.
 * Screen gives the overlay a snapshot, and CloseFullScreen frees the screen again. Rewards and
 * close events pass from the network's thread to the main loop's queue. mutex_ guards the state
 * shared between the threads, and log lines are written after it is released.
 */
#include "platform/ads/SimulatedAds.h"

#include <algorithm>

namespace cd {

namespace {

const char* Kind(bool banner) {
    return banner ? "banner" : "interstitial";
}

}  // namespace

SimulatedAds::SimulatedAds(NetworkClock& clock, MainLoopQueue& mainLoop, SimulatedAdSettings settings,
                           LogLine log)
    : clock_(clock), mainLoop_(mainLoop), settings_(std::move(settings)), log_(std::move(log)) {}

SimulatedAds::~SimulatedAds() = default;

// Called with mutex_ held, at the start of a load, so the outcome is fixed before the delay
// begins. Loads of all kinds share one count: with failEvery at 3 the third and sixth loads fail,
// whatever they are, and 0 turns this off. A failure asked for through FailNextLoad is used up by
// one load.
bool SimulatedAds::NextLoadFails(LoadKind kind) {
    ++loads_;
    bool& failNext = failNext_[static_cast<int>(kind)];
    const bool fail = failNext || (settings_.failEvery > 0 && loads_ % settings_.failEvery == 0);
    failNext = false;
    return fail;
}

// ---- The primary network --------------------------------------------------------------------------------

void SimulatedAds::InitializePrimary(std::string_view appId) {
    log_("ads: primary network initialised for application " + std::string(appId));
}

// Only reserves a slot; nothing loads until Load is called. Banners and interstitials draw their
// ids from one counter, so an id names one slot of either sort. Size and position are not used.
int SimulatedAds::CreateBanner(std::string_view unitId, AdSize, AdPosition) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    slots_[id] = {true, std::string(unitId)};
    return id;
}

int SimulatedAds::CreateInterstitial(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    slots_[id] = {false, std::string(unitId)};
    return id;
}

void SimulatedAds::Load(int ad, const AdRequest&) {
    StartLoad(ad);
}

// Reloading a banner that is on the screen takes it off until the load succeeds, because Screen
// reports only a Ready one.
void SimulatedAds::StartLoad(int ad) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        auto it = slots_.find(ad);
        if (it == slots_.end()) return;
        Slot& slot = it->second;
        slot.state = State::Loading;
        // Lets a newer load overrule an older one: if the first took serial 5 and a second takes
        // 6, the first task finds 6 in the slot and leaves it alone.
        const int serial = ++slot.serial;
        const bool fail = NextLoadFails(slot.banner ? LoadKind::Banner : LoadKind::Interstitial);
        line = std::string("ads: ") + Kind(slot.banner) + " " + slot.unit + " loading";
        // The task carries the id, not the slot, and looks it up again, since Destroy may have
        // removed the slot during the delay.
        primary_.After(settings_.loadSeconds, [this, ad, serial, fail] {
            std::string done, shown;
            {
                std::lock_guard lock(mutex_);
                auto it = slots_.find(ad);
                if (it == slots_.end() || it->second.serial != serial) return;
                Slot& slot = it->second;
                slot.state = fail ? State::Empty : State::Ready;
                done = std::string("ads: ") + Kind(slot.banner) + " " + slot.unit +
                       (fail ? " failed to load" : " loaded");
                // Fulfils a show that was asked for before the ad had loaded.
                if (!fail && slot.wanted) ShowSlotLocked(ad, &shown);
            }
            log_(done);
            if (!shown.empty()) log_(shown);
        });
    }
    log_(line);
}

// The caller holds mutex_, has made sure the slot exists, and logs `line` after unlocking. For a
// banner, showing is a lasting wish that also survives a failed load; an interstitial must be
// Ready now.
void SimulatedAds::ShowSlotLocked(int ad, std::string* line) {
    Slot& slot = slots_.at(ad);
    if (slot.banner) {
        slot.wanted = true;
        // Screen looks at this banner alone, so showing a second one replaces the first.
        lastBanner_ = ad;
        *line = slot.state == State::Ready ? "ads: banner " + slot.unit + " shown at the top"
                                           : "ads: banner " + slot.unit + " not loaded; shown once it loads";
        return;
    }
    if (slot.state != State::Ready) {
        *line = "ads: interstitial " + slot.unit + " not loaded; nothing shown";
        return;
    }
    std::string refusal;
    // A refusal leaves the interstitial Ready, so a later Show can still use it without a new
    // load.
    if (!Cover(AdScreen::Full::Interstitial, slot.unit, &refusal)) {
        *line = refusal;
        return;
    }
    // An interstitial is shown once; the next needs a load of its own.
    slot.state = State::Empty;
    slot.wanted = false;
    *line = "ads: interstitial " + slot.unit + " shown";
}

void SimulatedAds::Show(int ad) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        if (!slots_.count(ad)) return;
        ShowSlotLocked(ad, &line);
    }
    log_(line);
}

void SimulatedAds::Hide(int ad) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        auto it = slots_.find(ad);
        // Does nothing for interstitials, unknown ids or a banner that is already hidden. A hidden
        // banner keeps its load, so Show brings it back at once.
        if (it == slots_.end() || !it->second.banner || !it->second.wanted) return;
        it->second.wanted = false;
        line = "ads: banner " + it->second.unit + " hidden";
    }
    log_(line);
}

void SimulatedAds::Destroy(int ad) {
    std::lock_guard lock(mutex_);
    // A load still under way finds no slot and ends silently. An interstitial already on the
    // screen stays there, as full_ holds its own copy of the unit.
    slots_.erase(ad);
    if (lastBanner_ == ad) lastBanner_ = 0;
}

// The caller holds mutex_. `refusal` is written only when the result is false.
bool SimulatedAds::Cover(AdScreen::Full kind, const std::string& unit, std::string* refusal) {
    if (full_.kind != AdScreen::Full::None) {
        *refusal = "ads: another ad covers the screen; " + unit + " not shown";
        return false;
    }
    // The serial is counted outside full_, so clearing full_ on close does not restart it and each
    // showing can be told from the ones before. ShowVideoLocked changes the video's owner
    // afterwards if it is the helper's.
    full_ = {kind, unit, clock_.Now(), VideoOf::Shared, false, ++fullSerial_};
    return true;
}

// ---- Rewarded videos --------------------------------------------------------------------------------------

void SimulatedAds::LoadRewardedVideo(const AdRequest&, std::string_view unitId) {
    StartVideoLoad(VideoOf::Shared, unitId);
}

void SimulatedAds::StartVideoLoad(VideoOf which, std::string_view unitId) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        // The shared video and the helper's have separate slots, so loading one does not disturb
        // the other. The serial works as in StartLoad.
        Video& video = VideoSlot(which);
        video.unit = std::string(unitId);
        video.state = State::Loading;
        const int serial = ++video.serial;
        const bool fail = NextLoadFails(LoadKind::Video);
        line = "ads: rewarded video " + video.unit + " loading";
        primary_.After(settings_.loadSeconds, [this, which, serial, fail] {
            std::string done, shown;
            {
                std::lock_guard lock(mutex_);
                Video& video = VideoSlot(which);
                if (video.serial != serial) return;
                video.state = fail ? State::Empty : State::Ready;
                done = "ads: rewarded video " + video.unit + (fail ? " failed to load" : " loaded");
                if (!fail && video.wanted) ShowVideoLocked(which, &shown);
            }
            log_(done);
            if (!shown.empty()) log_(shown);
        });
    }
    log_(line);
}

bool SimulatedAds::ShowVideoLocked(VideoOf which, std::string* line) {
    Video& video = VideoSlot(which);
    // Cleared before the checks, so a show that is refused does not come up by itself after a
    // later load.
    video.wanted = false;
    if (video.state != State::Ready) {
        *line = "ads: no rewarded video loaded; nothing shown";
        return false;
    }
    if (!Cover(AdScreen::Full::RewardedVideo, video.unit, line)) return false;
    video.state = State::Empty;
    full_.video = which;
    const int serial = full_.serial;
    // Times the end of this one showing. If the video is closed after 10 s and another opened, the
    // first timer finds a different serial and gives no reward for the second.
    primary_.After(settings_.videoSeconds, [this, serial] {
        VideoOf which;
        {
            std::lock_guard lock(mutex_);
            if (full_.serial != serial || full_.kind != AdScreen::Full::RewardedVideo) return;
            full_.rewardEarned = true;
            which = full_.video;
        }
        log_("ads: rewarded video watched to the end; reward earned");
        // Called after the lock is released, because PostReward takes it again.
        PostReward(which);
    });
    *line = "ads: rewarded video " + video.unit + " shown";
    return true;
}

void SimulatedAds::ShowRewardedVideo() {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        ShowVideoLocked(VideoOf::Shared, &line);
    }
    log_(line);
}

void SimulatedAds::PostReward(VideoOf which) {
    AdReward reward;
    {
        std::lock_guard lock(mutex_);
        // The amount is read when the reward is earned, so a change made while the video plays
        // still counts.
        reward = {"coins", rewardAmount_};
    }
    if (which == VideoOf::Shared) {
        mainLoop_.Post([reward] { SharedRewardedVideo::Instance().OnAdRewarded.Raise(reward); });
    } else {
        // The callback is looked up when the main loop delivers the reward, not now, so
        // HelperForget can still cancel it until then.
        mainLoop_.Post([this, reward] {
            if (helperReward_) helperReward_(reward);
        });
    }
}

void SimulatedAds::RaiseReward() {
    // Gives the shared reward without a video, over the same route through the network's thread
    // and the main loop as a watched one.
    primary_.After(0, [this] { PostReward(VideoOf::Shared); });
}

// ---- The ad helper --------------------------------------------------------------------------------------

void SimulatedAds::HelperShowBanner(AdOwner owner) {
    // One banner is made on first use and kept for later calls, whoever the owner is; the last
    // caller becomes the owner.
    if (!helperBanner_)
        helperBanner_ = CreateBanner(settings_.bannerUnit, AdSize::SmartBanner, AdPosition::Top);
    helperBannerOwner_ = owner;
    bool load;
    {
        std::lock_guard lock(mutex_);
        // Only an Empty slot needs a load: one already Loading will finish by itself, and a Ready
        // one can be shown now. The lock ends here because StartLoad and Show take it themselves.
        load = slots_.at(helperBanner_).state == State::Empty;
    }
    if (load) StartLoad(helperBanner_);
    Show(helperBanner_);
}

void SimulatedAds::HelperShowInterstitial() {
    if (!helperInterstitial_) helperInterstitial_ = CreateInterstitial(settings_.interstitialUnit);
    State state;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_.at(helperInterstitial_);
        state = slot.state;
        // Set under the same lock that read the state, so a load finishing right afterwards cannot
        // miss it. A Loading ad then needs nothing more, while an Empty one is given a load below.
        if (state != State::Ready) slot.wanted = true;
    }
    if (state == State::Ready)
        Show(helperInterstitial_);
    else if (state == State::Empty)
        StartLoad(helperInterstitial_);
}

void SimulatedAds::HelperShowRewardedVideo(AdOwner owner, AdRewardCallback onReward) {
    helperRewardOwner_ = owner;
    // Replaces the callback of an earlier call, so a reward still waiting for delivery would go to
    // the new one.
    helperReward_ = std::move(onReward);
    std::string line;
    State state;
    {
        std::lock_guard lock(mutex_);
        state = helperVideo_.state;
        if (state == State::Ready)
            ShowVideoLocked(VideoOf::Helper, &line);
        else
            helperVideo_.wanted = true;
    }
    if (!line.empty()) log_(line);
    // Tests the state from before the show: a video shown just now has become Empty, but it must
    // not start another load here.
    if (state == State::Empty) StartVideoLoad(VideoOf::Helper, settings_.rewardedUnit);
}

void SimulatedAds::HelperForget(AdOwner owner) {
    // Quietly, as a banner goes with the scene that made it.
    if (helperBanner_ && helperBannerOwner_ == owner) {
        std::lock_guard lock(mutex_);
        // The slot keeps its load, so the next owner's banner can appear without waiting.
        slots_.at(helperBanner_).wanted = false;
        helperBannerOwner_ = nullptr;
    }
    // Compared with the owner, so a scene that goes away late does not drop the callback of the
    // one that followed it.
    if (helperRewardOwner_ == owner) {
        helperReward_ = nullptr;
        helperRewardOwner_ = nullptr;
    }
}

// ---- The secondary network ------------------------------------------------------------------------------

void SimulatedAds::InitializeSecondary(std::string_view gameId, bool testMode) {
    bool again;
    {
        std::lock_guard lock(mutex_);
        // Read and set under one lock, so of two calls at once only one starts the network.
        again = secondaryStarted_;
        if (!again) {
            secondaryStarted_ = true;
            gameId_ = std::string(gameId);
            testMode_ = testMode;
        }
    }
    // As a real network does, a second initialisation changes nothing.
    if (again) {
        log_("ads: secondary network already initialised; " + std::string(gameId) + " ignored");
        return;
    }
    log_("ads: secondary network initialised for game " + std::string(gameId) +
         (testMode ? " in test mode" : ""));
    StartSecondaryLoad();
}

void SimulatedAds::InitializeSecondary(std::string_view gameId) {
    InitializeSecondary(gameId, false);
}

// Runs after initialisation, after the ad is closed and, from the network's own thread, after a
// failed load; failures are retried without limit, each after another loadSeconds.
void SimulatedAds::StartSecondaryLoad() {
    std::lock_guard lock(mutex_);
    secondary_ = State::Loading;
    const int serial = ++secondarySerial_;
    const bool fail = NextLoadFails(LoadKind::Secondary);
    secondaryThread_.After(settings_.loadSeconds, [this, serial, fail] {
        {
            std::lock_guard lock(mutex_);
            if (secondarySerial_ != serial) return;
            secondary_ = fail ? State::Empty : State::Ready;
        }
        log_(fail ? "ads: secondary placement failed to load; trying again"
                  : "ads: secondary placement ready");
        // The network keeps its placement filled by itself.
        if (fail) StartSecondaryLoad();
    });
}

bool SimulatedAds::SecondaryReady() const {
    std::lock_guard lock(mutex_);
    return secondary_ == State::Ready;
}

void SimulatedAds::ShowSecondary() {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        if (secondary_ != State::Ready) {
            line = "ads: secondary placement not ready; nothing shown";
        } else if (Cover(AdScreen::Full::Secondary, gameId_, &line)) {
            // Stays Empty while the ad is on the screen; CloseFullScreen starts the refill. If
            // Cover refuses, the placement remains Ready.
            secondary_ = State::Empty;
            line = "ads: secondary placement shown";
        }
    }
    log_(line);
}

// ---- The screen -----------------------------------------------------------------------------------------

AdScreen SimulatedAds::Screen() const {
    std::lock_guard lock(mutex_);
    AdScreen screen;
    auto banner = slots_.find(lastBanner_);
    // After Destroy has set lastBanner_ to 0, or before a load succeeds, no banner is reported.
    if (banner != slots_.end() && banner->second.wanted && banner->second.state == State::Ready) {
        screen.banner = true;
        screen.bannerUnit = banner->second.unit;
    }
    screen.full = full_.kind;
    if (full_.kind == AdScreen::Full::None) return screen;
    screen.fullUnit = full_.unit;
    // Measured on the ad clock, so it grows by real frame time even while the game is paused.
    screen.shownSeconds = clock_.Now() - full_.shownAt;
    screen.rewardEarned = full_.rewardEarned;
    screen.videoLeft = std::max(0.0, settings_.videoSeconds - screen.shownSeconds);
    screen.testMode = full_.kind == AdScreen::Full::Secondary && testMode_;
    // A rewarded video can be closed from the start, at the price of the reward. Other ads must
    // stay up first: with closeAfterSeconds at 5, 4.9 s is too early and 5 s is enough.
    screen.closable =
        full_.kind == AdScreen::Full::RewardedVideo || screen.shownSeconds >= settings_.closeAfterSeconds;
    return screen;
}

bool SimulatedAds::CloseFullScreen() {
    // Uses the snapshot the overlay draws from, so an ad closes only when its button would be
    // visible.
    const AdScreen screen = Screen();
    if (screen.full == AdScreen::Full::None || !screen.closable) return false;
    Full closed;
    {
        std::lock_guard lock(mutex_);
        // Copied before clearing, since the steps below need its kind and reward but must run
        // without the lock, which StartSecondaryLoad takes.
        closed = full_;
        full_ = {};
    }
    switch (closed.kind) {
        case AdScreen::Full::RewardedVideo:
            log_(closed.rewardEarned ? "ads: rewarded video closed"
                                     : "ads: rewarded video closed early; no reward");
            // The network tells of the close from its own thread, as it tells of everything.
            if (closed.video == VideoOf::Shared)
                primary_.After(0, [this] {
                    // An earned reward was posted by an earlier task on this same thread, so
                    // OnAdRewarded comes before OnAdClosed. A helper video's close raises no
                    // event.
                    mainLoop_.Post([] { SharedRewardedVideo::Instance().OnAdClosed.Raise(); });
                });
            break;
        case AdScreen::Full::Interstitial:
            log_("ads: interstitial closed");
            break;
        case AdScreen::Full::Secondary:
            log_("ads: secondary placement closed");
            StartSecondaryLoad();
            break;
        case AdScreen::Full::None:
            break;
    }
    return true;
}

void SimulatedAds::SetRewardAmount(double amount) {
    std::lock_guard lock(mutex_);
    rewardAmount_ = amount;
}

void SimulatedAds::FailNextLoad(LoadKind kind) {
    std::lock_guard lock(mutex_);
    // Waits for the next load of this kind to start; calling it twice before then still fails only
    // one load.
    failNext_[static_cast<int>(kind)] = true;
}

}  // namespace cd
