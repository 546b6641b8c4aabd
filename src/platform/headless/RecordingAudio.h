// The sound of headless runs: nothing is heard, every one-shot is counted by clip name, so scripts
// can check that a sound was played.
#pragma once

#include <map>
#include <string>

#include "engine/AssetCatalog.h"
#include "engine/Backends.h"

namespace cd {

class RecordingAudio : public AudioBackend {
  public:
    void PlayOneShot(const ObjectNode&, const ClipData& clip, float) override { ++plays_[clip.name]; }
    void SetListenerVolume(float) override {}

    int PlaysOf(const std::string& clip) const {
        auto it = plays_.find(clip);
        return it == plays_.end() ? 0 : it->second;
    }
    void Forget() { plays_.clear(); }

  private:
    std::map<std::string, int> plays_;
};

}  // namespace cd
