/*
 * Starts SDL's audio subsystem and the mixer on top of it, and shuts them down in reverse order.
 * ownsSubsystem_ records whether Open started the subsystem, so one that was already running is
 * left alone.
 */
#include "audio/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace sagerun {

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open() {
    if (open_ || tried_) return open_;
    tried_ = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = SDL_GetError();
            return false;
        }
        ownsSubsystem_ = true;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error_ = Mix_GetError();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    error_.clear();
    return true;
}

void AudioDevice::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        open_ = false;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    // Clearing this lets Open try again after a Close, even when the earlier attempt failed.
    tried_ = false;
}

}  // namespace sagerun
