// Sound to two backends at once: in the window a script's sounds go to the speakers and are also
// counted, so its sound checks hold there as they do headless.
#pragma once

#include "engine/Backends.h"

namespace cd {

class AudioTee : public AudioBackend {
  public:
    AudioTee(AudioBackend& a, AudioBackend& b) : a_(a), b_(b) {}
    void PlayOneShot(const ObjectNode& source, const ClipData& clip, float volume) override {
        a_.PlayOneShot(source, clip, volume);
        b_.PlayOneShot(source, clip, volume);
    }
    void SetListenerVolume(float volume) override {
        a_.SetListenerVolume(volume);
        b_.SetListenerVolume(volume);
    }
    void SetMusicVolume(float volume) override {
        a_.SetMusicVolume(volume);
        b_.SetMusicVolume(volume);
    }

  private:
    AudioBackend& a_;
    AudioBackend& b_;
};

}  // namespace cd
