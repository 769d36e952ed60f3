#pragma once
// The sound device: SDL_mixer opened once for the whole game (44.1 kHz,
// 16-bit stereo, 32 mixing channels). A machine without a sound device is not
// an error: the device stays closed and every sound is silently skipped.

#include <string>

namespace sagerun {

class AudioDevice {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 32;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the mixer unless it is open already; true when it is open.
    // A failure is remembered in Error() and not retried.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }
    // Why the device could not be opened (empty when it is open or untried).
    const std::string& Error() const { return error_; }

private:
    bool open_ = false;
    bool tried_ = false;
    bool ownsSubsystem_ = false;
    std::string error_;
};

}  // namespace sagerun
