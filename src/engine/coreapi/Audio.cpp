// Clips, audio players and the listener volume of core/Audio.h.
#include "core/Audio.h"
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
    if (rt().audio) rt().audio->SetListenerVolume(volume);
}

}  // namespace cd
