// Clips, audio players, the listener volume and the player's effects volume of core/Audio.h.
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
void SetListenerVolume(float volume) {
    rt().listenerVolume = volume;
    if (rt().audio) rt().audio->SetListenerVolume(volume * rt().effectsVolume);
}
float EffectsVolume() {
    return rt().effectsVolume;
}
void SetEffectsVolume(float volume) {
    rt().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (rt().audio) rt().audio->SetListenerVolume(rt().listenerVolume * rt().effectsVolume);
}

}  // namespace cd
