// The sound of headless runs: nothing is heard, every one-shot is counted by clip name and the two
// volumes are kept, so scripts can check that a sound was played and how loud it would be.
#pragma once

#include <map>
#include <string>

#include "engine/AssetCatalog.h"
#include "engine/Backends.h"

namespace cd {

class RecordingAudio : public AudioBackend {
  public:
    void PlayOneShot(const ObjectNode&, const ClipData& clip, float) override { ++plays_[clip.name]; }
    void SetListenerVolume(float volume) override { soundVolume_ = volume; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }

    int PlaysOf(const std::string& clip) const {
        auto it = plays_.find(clip);
        return it == plays_.end() ? 0 : it->second;
    }
    void Forget() { plays_.clear(); }
    /// The volumes the mixer would play at: the sounds' and the music's, the listener volume applied.
    float soundVolume() const { return soundVolume_; }
    float musicVolume() const { return musicVolume_; }

  private:
    std::map<std::string, int> plays_;
    float soundVolume_ = 1.0f, musicVolume_ = 1.0f;
};

}  // namespace cd
