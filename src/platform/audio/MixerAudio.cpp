/*
 * Plays one-shots, loops and music through SDL_mixer while a second thread opens the device. The
 * two threads meet in the atomic open flag and listener volume, and in the music fields, which the
 * mutex guards. The clip and loop maps have no lock: the opening thread leaves them alone, and
 * they count on callers staying on one thread.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/AssetCatalog.h"
#include "engine/ObjectNode.h"

namespace cd {

namespace {

constexpr int kChannels = 24;  ///< cones hit in a row and a crash at once still all sound

}  // namespace

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

MixerAudio::MixerAudio(std::function<void(std::string_view)> report)
    : report_(std::move(report)), listenerVolume_(MIX_MAX_VOLUME) {
    // Started in the body, once every member is built, because the thread also uses fields
    // declared after it.
    opener_ = std::thread([this] { OpenDevice(); });
}

void MixerAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // This runs on the opening thread, so the report callback must be able to take calls from
        // there.
        report_(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        report_(std::string("sound is off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(listenerVolume_.load());
    {
        // The flag goes up under the lock so that no music request is lost: PlayMusic either
        // leaves its clip before this block, which starts it, or finds the device open afterwards.
        const std::lock_guard lock(musicMutex_);
        open_.store(true, std::memory_order_release);
        Mix_VolumeMusic(musicVolume_);
        if (hasPendingMusic_) StartMusic(pendingMusic_);
        hasPendingMusic_ = false;
    }
    // A volume set while the flag was still down is applied here.
    Mix_MasterVolume(listenerVolume_.load());
}

void MixerAudio::WaitUntilOpened() {
    if (opener_.joinable()) opener_.join();
}

MixerAudio::~MixerAudio() {
    WaitUntilOpened();
    if (!open()) return;
    // Playback stops before the clips are freed, and the device closes last.
    Mix_HaltChannel(-1);
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    for (auto& [name, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const ClipData& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk)
        report_("sound \"" + clip.name + "\" is silent: " + clip.file.string() + ": " + Mix_GetError());
    // A failed load is stored as null too, so a broken clip is reported once and not read again on
    // each play.
    chunks_.emplace(clip.name, chunk);
    return chunk;
}

void MixerAudio::PlayOneShot(const ObjectNode& source, const ClipData& clip, float volume) {
    if (!open()) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every channel busy: the newest sound is the one to drop
    const float player = source.audio ? source.audio->volume : 1.0f;
    // A channel keeps the volume of its previous sound, so each play sets it. Half volume on a
    // half-volume player gives 0.25, which is 32 of 128.
    Mix_Volume(channel, MixerVolume(volume * player));
}

void MixerAudio::SetListenerVolume(float volume) {
    listenerVolume_.store(MixerVolume(volume));
    if (open()) Mix_MasterVolume(MixerVolume(volume));
}

void MixerAudio::SetMusicVolume(float volume) {
    const std::lock_guard lock(musicMutex_);
    musicVolume_ = MixerVolume(volume);
    if (open()) Mix_VolumeMusic(musicVolume_);
}

void MixerAudio::PlayMusic(const ClipData& clip) {
    const std::lock_guard lock(musicMutex_);
    if (open()) {
        StartMusic(clip);
    } else {
        pendingMusic_ = clip;  // the device is still opening: it starts the music once it has
        hasPendingMusic_ = true;
    }
}

void MixerAudio::StartMusic(const ClipData& clip) {
    if (clip.name == musicName_) return;
    // The new music is loaded before the old is released: if that fails, the old one plays on and
    // keeps its name, so a later request tries again.
    Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
    if (!music) {
        report_("music \"" + clip.name + "\" is silent: " + clip.file.string() + ": " + Mix_GetError());
        return;
    }
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = music;
    musicName_ = clip.name;
    Mix_PlayMusic(music_, -1);
}

void MixerAudio::PlayLoop(const ClipData& clip, float volume) {
    if (!open()) return;
    auto it = loops_.find(clip.name);
    if (it == loops_.end() || !Mix_Playing(it->second)) {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, -1);
        // With no free channel nothing is recorded, so the next call tries to start the loop
        // again.
        if (channel < 0) return;
        it = loops_.insert_or_assign(clip.name, channel).first;
    }
    Mix_Volume(it->second, MixerVolume(volume));
}

void MixerAudio::StopLoop(std::string_view clipName) {
    auto it = loops_.find(clipName);
    if (it == loops_.end()) return;
    if (open()) Mix_HaltChannel(it->second);
    loops_.erase(it);
}

}  // namespace cd
