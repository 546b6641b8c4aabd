// Sound: one-shot clips played on an object's audio player and the music, under one global listener
// volume.
#pragma once

#include <string>

namespace cd {

struct ObjectNode;
struct ClipData;

/// A sound clip named in the scene (a file of assets/sounds/).
class SoundClip {
  public:
    SoundClip() = default;
    explicit SoundClip(const ClipData* data) : data_(data) {}
    bool IsSet() const { return data_ != nullptr; }
    const std::string& name() const;
    const ClipData* data() const { return data_; }
    bool operator==(const SoundClip&) const = default;

  private:
    const ClipData* data_ = nullptr;
};

/// The audio player of a scene object. Inert on an object without one.
class AudioPlayer {
  public:
    AudioPlayer() = default;
    explicit AudioPlayer(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    void PlayOneShot(SoundClip clip, float volume) const;

  private:
    ObjectNode* node_ = nullptr;
};

/// The global listener volume, 0 (silent) to 1; it outlives scenes.
float ListenerVolume();
void SetListenerVolume(float volume);

/// The player's volume for the game's sounds, 0 to 1, applied under the listener volume (pausing
/// silences them whatever it is); it outlives scenes.
float EffectsVolume();
void SetEffectsVolume(float volume);

/// The player's volume for the music, 0 to 1, likewise under the listener volume; it outlives scenes.
float MusicVolume();
void SetMusicVolume(float volume);

}  // namespace cd
