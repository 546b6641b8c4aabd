// The ad networks as the game's components reach them:
//
//   PrimaryAds        initialisation by application id
//   AdBanner          a banner of the primary network, owned by the component that creates it
//   AdInterstitial    a full-screen ad of the primary network, owned likewise
//   SharedRewardedVideo  the primary network's one rewarded-video object; it outlives scenes
//   AdHelper          a small singleton over the primary network: banner, interstitial, rewarded
//                     video with a reward callback, each loaded when needed and shown when ready
//   SecondaryAds      the secondary network: initialisation by game id, its default placement
//
// The platform installs the networks (AdNetworks); without them every call does nothing.
//
// Events. A network raises its events on its own thread, as a real one does; the platform hands them
// to the main loop and raises them there, between frames, so a handler may touch the saved state like
// any other game code. A handler is added under an owner (its component). An AdHandlers member of the
// owner removes every handler and callback of that owner when it goes, with its component and scene:
// no event reaches a component that no longer exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

/// An ad request; the game adds no options to it.
struct AdRequest {};

/// What the network reports with a reward: its own type and amount.
struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdSize { SmartBanner };  ///< full width, height chosen by the network for the screen
enum class AdPosition { Top, Bottom };

/// Who a handler belongs to: the component that added it.
using AdOwner = const void*;
using AdRewardCallback = std::function<void(const AdReward&)>;

/// The networks as the platform provides them. Banners and interstitials are numbered by the network.
class AdNetworks {
  public:
    virtual ~AdNetworks() = default;
    // The primary network.
    virtual void InitializePrimary(std::string_view appId) = 0;
    virtual int CreateBanner(std::string_view unitId, AdSize size, AdPosition position) = 0;
    virtual int CreateInterstitial(std::string_view unitId) = 0;
    virtual void Load(int ad, const AdRequest& request) = 0;
    virtual void Show(int ad) = 0;
    virtual void Hide(int ad) = 0;
    virtual void Destroy(int ad) = 0;
    virtual void LoadRewardedVideo(const AdRequest& request, std::string_view unitId) = 0;
    virtual void ShowRewardedVideo() = 0;
    // The ad helper.
    virtual void HelperShowBanner(AdOwner owner) = 0;
    virtual void HelperShowInterstitial() = 0;
    virtual void HelperShowRewardedVideo(AdOwner owner, AdRewardCallback onReward) = 0;
    /// The owner is going: its helper banner is hidden and its reward callbacks are dropped.
    virtual void HelperForget(AdOwner owner) = 0;
    // The secondary network.
    virtual void InitializeSecondary(std::string_view gameId, bool testMode) = 0;
    virtual void InitializeSecondary(std::string_view gameId) = 0;
    virtual bool SecondaryReady() const = 0;
    virtual void ShowSecondary() = 0;
};

/// The platform installs its networks before the first scene loads; nullptr uninstalls them.
void InstallAdNetworks(AdNetworks* networks);

struct PrimaryAds {
    static void Initialize(std::string_view appId);
};

/// A banner of the primary network: created, loaded and shown by its owner, destroyed with it.
class AdBanner {
  public:
    AdBanner() = default;
    AdBanner(std::string_view unitId, AdSize size, AdPosition position);
    ~AdBanner();
    AdBanner(AdBanner&& other) noexcept;
    AdBanner& operator=(AdBanner&& other) noexcept;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    bool exists() const { return id_ != 0; }

  private:
    int id_ = 0;
};

/// An interstitial of the primary network: created and loaded by its owner, destroyed with it (an
/// interstitial on the screen stays there until the player closes it).
class AdInterstitial {
  public:
    AdInterstitial() = default;
    explicit AdInterstitial(std::string_view unitId);
    ~AdInterstitial();
    AdInterstitial(AdInterstitial&& other) noexcept;
    AdInterstitial& operator=(AdInterstitial&& other) noexcept;

    void LoadAd(const AdRequest& request);
    void Show();
    bool exists() const { return id_ != 0; }

  private:
    int id_ = 0;
};

/// An event of the shared rewarded-video object. Handlers are named per owner, so that removing one
/// and adding it again leaves exactly one subscription. Main loop only.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(AdOwner owner, std::string_view name, Handler handler) {
        handlers_.push_back({owner, std::string(name), std::move(handler)});
    }
    /// Removes one subscription of that owner's handler, if it has one.
    void Remove(AdOwner owner, std::string_view name) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->owner == owner && it->name == name) {
                handlers_.erase(it);
                return;
            }
        }
    }
    void RemoveAllOf(AdOwner owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    size_t count() const { return handlers_.size(); }

    /// Calls every handler, in the order they were added. A handler that adds or removes handlers
    /// changes the next raise, not this one.
    void Raise(Args... args) const {
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now)
            e.handler(args...);
    }

  private:
    struct Entry {
        AdOwner owner;
        std::string name;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

/// The primary network's one rewarded-video object, shared by the whole application.
class SharedRewardedVideo {
  public:
    static SharedRewardedVideo& Instance();

    void LoadAd(const AdRequest& request, std::string_view unitId);
    void Show();

    AdEvent<> OnAdClosed;                   ///< the video left the screen, watched or not
    AdEvent<const AdReward&> OnAdRewarded;  ///< the player watched it to the end
};

struct AdHelper {
    static void ShowBanner(AdOwner owner);
    static void ShowInterstitial();
    /// `onReward` is called on the main loop for each reward earned, while its owner lives.
    static void ShowRewardedVideo(AdOwner owner, AdRewardCallback onReward);
};

struct SecondaryAds {
    static void Initialize(std::string_view gameId, bool testMode);
    static void Initialize(std::string_view gameId);
    /// Whether the default placement has an ad to show.
    static bool IsReady();
    static void Show();
};

/// A member of a component that subscribes to ad events or asks the helper for a banner or a reward:
/// when the component goes, its handlers and callbacks go, and its helper banner is hidden.
class AdHandlers {
  public:
    explicit AdHandlers(AdOwner owner) : owner_(owner) {}
    ~AdHandlers();
    AdHandlers(const AdHandlers&) = delete;
    AdHandlers& operator=(const AdHandlers&) = delete;

  private:
    AdOwner owner_;
};

}  // namespace cd
