/*
 * Forwards the game's ad calls to the networks object the platform installed, kept in one shared
 * pointer. Banners and interstitials are move-only handles around a network number, where 0 means
 * no ad, so a default-made or moved-from handle ignores its calls. A handle stores no network of
 * its own: each call goes to whichever one is installed at that moment.
 */
#include "core/Ads.h"

#include <utility>

namespace cd {

namespace {
// Not owned: nothing here deletes it, so the installer must keep the object alive while it is
// installed.
AdNetworks* g_networks = nullptr;
}

void InstallAdNetworks(AdNetworks* networks) {
    g_networks = networks;
}

void PrimaryAds::Initialize(std::string_view appId) {
    if (g_networks) g_networks->InitializePrimary(appId);
}

// ---- Banner -------------------------------------------------------------------------------------------

AdBanner::AdBanner(std::string_view unitId, AdSize size, AdPosition position)
    : id_(g_networks ? g_networks->CreateBanner(unitId, size, position) : 0) {}

AdBanner::~AdBanner() {
    if (id_ && g_networks) g_networks->Destroy(id_);
}

// Leaving 0 behind gives the number a single owner; otherwise the temporary assigned in
// BannerTop::Start would destroy the new banner as it went.
AdBanner::AdBanner(AdBanner&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

AdBanner& AdBanner::operator=(AdBanner&& other) noexcept {
    if (this != &other) {
        // The ad already held is destroyed first, or its number would be lost. With 4 held and 7
        // moved in, 4 is destroyed, 7 is kept and the source is left with 0.
        if (id_ && g_networks) g_networks->Destroy(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void AdBanner::LoadAd(const AdRequest& request) {
    if (id_ && g_networks) g_networks->Load(id_, request);
}
void AdBanner::Show() {
    if (id_ && g_networks) g_networks->Show(id_);
}
void AdBanner::Hide() {
    if (id_ && g_networks) g_networks->Hide(id_);
}

// ---- Interstitial -------------------------------------------------------------------------------------

AdInterstitial::AdInterstitial(std::string_view unitId)
    : id_(g_networks ? g_networks->CreateInterstitial(unitId) : 0) {}

AdInterstitial::~AdInterstitial() {
    if (id_ && g_networks) g_networks->Destroy(id_);
}

AdInterstitial::AdInterstitial(AdInterstitial&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

AdInterstitial& AdInterstitial::operator=(AdInterstitial&& other) noexcept {
    // Without this check, assigning a handle to itself would destroy the ad it still holds.
    if (this != &other) {
        if (id_ && g_networks) g_networks->Destroy(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void AdInterstitial::LoadAd(const AdRequest& request) {
    if (id_ && g_networks) g_networks->Load(id_, request);
}
void AdInterstitial::Show() {
    if (id_ && g_networks) g_networks->Show(id_);
}

// ---- Rewarded video -----------------------------------------------------------------------------------

SharedRewardedVideo& SharedRewardedVideo::Instance() {
    // Made on first use and kept until the program ends, so subscriptions have to be removed by
    // their owners.
    static SharedRewardedVideo video;
    return video;
}

void SharedRewardedVideo::LoadAd(const AdRequest& request, std::string_view unitId) {
    if (g_networks) g_networks->LoadRewardedVideo(request, unitId);
}
void SharedRewardedVideo::Show() {
    if (g_networks) g_networks->ShowRewardedVideo();
}

// ---- Helper and secondary network ---------------------------------------------------------------------

void AdHelper::ShowBanner(AdOwner owner) {
    if (g_networks) g_networks->HelperShowBanner(owner);
}
void AdHelper::ShowInterstitial() {
    if (g_networks) g_networks->HelperShowInterstitial();
}
void AdHelper::ShowRewardedVideo(AdOwner owner, AdRewardCallback onReward) {
    if (g_networks) g_networks->HelperShowRewardedVideo(owner, std::move(onReward));
}

void SecondaryAds::Initialize(std::string_view gameId, bool testMode) {
    if (g_networks) g_networks->InitializeSecondary(gameId, testMode);
}
void SecondaryAds::Initialize(std::string_view gameId) {
    if (g_networks) g_networks->InitializeSecondary(gameId);
}
bool SecondaryAds::IsReady() {
    // With no networks installed the answer is false, and a caller that asks first takes its
    // not-ready path.
    return g_networks && g_networks->SecondaryReady();
}
void SecondaryAds::Show() {
    if (g_networks) g_networks->ShowSecondary();
}

// The subscriptions are removed even when no networks are installed, since the event lists live in
// this program and their handlers may point at the owner.
AdHandlers::~AdHandlers() {
    SharedRewardedVideo& video = SharedRewardedVideo::Instance();
    video.OnAdClosed.RemoveAllOf(owner_);
    video.OnAdRewarded.RemoveAllOf(owner_);
    if (g_networks) g_networks->HelperForget(owner_);
}

}  // namespace cd
