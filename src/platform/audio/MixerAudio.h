// The game's sound on SDL2_mixer: one-shot clips on a pool of mixer channels, each at the volume of
// its call times its audio player's, all under the global listener volume. The listener volume is the
// mixer's master volume, so 0 silences what is already playing at once (the pause menu relies on it).
// Clips load on their first play and stay loaded. The music streams on the mixer's music channel, whose
// volume the master volume does not touch, so it follows the listener volume through its own.
//
// The sound device opens on a thread of its own, so that the first picture does not wait for it (a
// machine without a sound card takes a tenth of a second to say so). Until it is open the game is
// silent: sounds asked for meanwhile are dropped; the listener volume, and music asked for meanwhile,
// are applied once it opens.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/AssetCatalog.h"
#include "engine/Backends.h"

namespace cd {

class MixerAudio : public AudioBackend {
  public:
    explicit MixerAudio(std::function<void(std::string_view)> report);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// False while the device is opening, and for good when the machine has no sound device; the
    /// game then plays on in silence.
    bool open() const { return open_.load(std::memory_order_acquire); }
    /// Waits until the device has opened or failed to.
    void WaitUntilOpened();

    void PlayOneShot(const ObjectNode& source, const ClipData& clip, float volume) override;
    void SetListenerVolume(float volume) override;
    void SetMusicVolume(float volume) override;

    /// Starts `clip` as the music, repeating for as long as the game runs; the same clip again changes
    /// nothing. The music has a volume of its own (SetMusicVolume), apart from the sounds'.
    void PlayMusic(const ClipData& clip);

    /// Starts `clip` repeating on a channel of its own, at `volume`; the same clip again only changes
    /// the volume. For the car's engine.
    void PlayLoop(const ClipData& clip, float volume);
    void StopLoop(std::string_view clipName);

  private:
    void OpenDevice();
    void StartMusic(const ClipData& clip);  ///< with musicMutex_ held and the device open
    Mix_Chunk* Chunk(const ClipData& clip);

    std::function<void(std::string_view)> report_;
    std::atomic<bool> open_{false};
    std::atomic<int> listenerVolume_;  ///< the mixer's 0 to 128
    std::thread opener_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, int, std::less<>> loops_;  ///< clip name to its channel
    std::mutex musicMutex_;  ///< the music's state, which the opening thread also reads
    Mix_Music* music_ = nullptr;
    std::string musicName_;
    int musicVolume_ = MIX_MAX_VOLUME;
    ClipData pendingMusic_;  ///< asked for while the device was opening
    bool hasPendingMusic_ = false;
};

/// The mixer's 0 to 128 for a volume of 0 to 1 (clamped).
int MixerVolume(float volume);

}  // namespace cd
