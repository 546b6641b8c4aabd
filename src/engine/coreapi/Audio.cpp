// Clips, audio players, the listener volume and the player's effects and music volumes of core/Audio.h.
#include "core/Audio.h"

#include <algorithm>

#include "engine/AssetCatalog.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;
using coreapi::rt;

const std::string& SoundClip::name() const {
    return data_ ? data_->name : kEmpty;
}
bool AudioPlayer::IsSet() const {
    return node_ && node_->audio;
}
void AudioPlayer::PlayOneShot(SoundClip clip, float volume) const {
    if (!IsSet() || !clip.IsSet() || !node_->receiving) return;
    if (rt().audio) rt().audio->PlayOneShot(*node_, *clip.data(), volume);
}
float ListenerVolume() {
    return rt().listenerVolume;
}
namespace {

/// The backend's two volumes: the sounds' and the music's, each under the listener volume.
void ApplyVolumes() {
    if (!rt().audio) return;
    rt().audio->SetListenerVolume(rt().listenerVolume * rt().effectsVolume);
    rt().audio->SetMusicVolume(rt().listenerVolume * rt().musicVolume);
}

}  // namespace

void SetListenerVolume(float volume) {
    rt().listenerVolume = volume;
    ApplyVolumes();
}
float EffectsVolume() {
    return rt().effectsVolume;
}
void SetEffectsVolume(float volume) {
    rt().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}
float MusicVolume() {
    return rt().musicVolume;
}
void SetMusicVolume(float volume) {
    rt().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

}  // namespace cd
