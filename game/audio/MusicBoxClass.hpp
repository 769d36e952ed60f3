#pragma once
// TMusicBox: the game's music. Eleven module tracks from the music folder,
// each in its own fixed slot (1..11, see MusicTrack), played one at a time
// through the mixer of the shared AudioDevice (SDL_mixer's music hook) and
// decoded by libopenmpt. A missing or unreadable file leaves its slot silent;
// the other tracks keep their numbers. Without an open audio device every call
// keeps its bookkeeping (CurrentTrack, Mute, Volume) and nothing is heard.
//
// A track's module is opened when the track is asked for, by a loader thread
// of the box, and only the track playing (and the one fading out under it)
// stays in memory: opening a module decodes all its samples, which takes time
// and several megabytes. Setting the folder opens the menu's track ahead, so
// it is ready when the menu asks for it. Until a track's module is open its
// slot plays silence and its position stays at 0.
//
// Threads: the public calls come from the game's thread; MixInto runs on the
// audio thread; the loader opens modules on its own. They meet under one
// mutex; the game-side calls only flip a few fields and never decode (except
// the queries about tracks, which open a module to answer when need be).

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/MusicPlayer.hpp"
#include "audio/TrackModule.hpp"

namespace sagerun {

class AudioDevice;

class TMusicBox : public MusicPlayer {
public:
    static constexpr int kTrackCount = 11;
    // File name of each track, by track number (index 0 is unused).
    static const char* TrackFileName(int track);
    // "GameOver.mo3" and "Scoring.mo3" play once; every other track loops.
    static bool PlaysOnce(int track);
    // Length of the fade at the end of a once-only track.
    static constexpr double kEndFadeSeconds = 0.25;
    // The decoder's output gain for every track: the modules are mixed with
    // headroom for many channels, and this brings them to a listening level
    // (about -17 to -20 dBFS RMS, peaks below -1.5 dBFS) at Volume 100.
    static constexpr int kMasterGainMillibel = 400;

    // The box sets its hook on the device's mixer whenever tracks are loaded
    // or a track is started while the device is open.
    explicit TMusicBox(AudioDevice& device);
    // The same, then SetPath(folder).
    TMusicBox(AudioDevice& device, const std::filesystem::path& folder);
    ~TMusicBox() override;
    TMusicBox(const TMusicBox&) = delete;
    TMusicBox& operator=(const TMusicBox&) = delete;

    // The folder of the track files. Setting a folder forgets the tracks of
    // the folder before and opens the menu's track ahead (once: setting the
    // same folder again does nothing); a track that was playing stops.
    void SetPath(const std::filesystem::path& folder);
    const std::filesystem::path& Path() const { return path_; }

    // MusicPlayer
    void PlayTrack(int kind) override;
    void StartTrack(int track) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMute(bool mute) override;
    bool Mute() const override { return mute_; }
    void SetVolume(int volume) override;
    int Volume() const override { return volume_; }
    int CurrentTrack() const override { return current_; }
    bool Paused() const override { return paused_; }

    // What the tracks are (a track not known yet is opened to answer).
    // Loaded: its file is a module that plays.
    bool TrackLoaded(int track) const;
    int LoadedCount() const;
    std::string TrackTitle(int track) const;      // the module's own title
    double TrackDuration(int track) const;        // seconds until its end or loop
    // The current track is sounding: loaded, started, not paused, not ended.
    bool Playing() const;
    // Seconds played of the current track since it was started.
    double Position() const;
    // The hook is installed on an open device.
    bool Audible() const;
    // Waits until the loader has opened every track asked for so far.
    void WaitForLoading();
    // Modules held in memory right now.
    int ModulesInMemory() const;

    // The mixer's music hook body: fills len bytes of the device format
    // (signed 16-bit, the device's channel count and rate). Public so that a
    // test can pull audio without a sound card; safe from any thread.
    void MixInto(std::uint8_t* stream, int len);
    // Format MixInto renders for (the device's, or 44.1 kHz stereo when closed).
    int OutputRate() const { return rate_; }
    int OutputChannels() const { return channels_; }

private:
    using Track = TrackModule;
    enum class Known { Unknown, Good, Bad };
    struct TrackInfo {
        Known state = Known::Unknown;
        std::string title;
        double duration = 0.0;
    };

    void EnsureHook();
    void RemoveHook();
    static void HookCallback(void* self, std::uint8_t* stream, int len);
    // Decodes up to `frames` stereo frames of a track (mutex held).
    std::size_t Render(int track, int frames, std::vector<float>& buffer);

    void CheckTracks(const std::filesystem::path& folder);
    // Hands the track to the loader unless its module is open (mutex held).
    void RequestLoad(int track);
    void LoaderLoop();
    // Opens the track's file; an empty module when it cannot be read (said on
    // stderr). No lock is held.
    static Track OpenTrack(const std::filesystem::path& folder, int track);
    // Stores what was learnt of a track opened for `generation`, keeps its
    // module when it is wanted, and moves every module no longer wanted into
    // `unwanted` (mutex held; the caller frees them after unlocking).
    void TakeTrack(int track, int generation, Track& opened, std::vector<Track>& unwanted);
    void DropUnwanted(std::vector<Track>& unwanted);
    // Makes the track's information known (opening it here when need be).
    TrackInfo Learn(int track) const;

    AudioDevice& device_;
    std::filesystem::path path_;
    bool loaded_ = false;

    // Game-thread bookkeeping.
    int current_ = mtNone;
    int volume_ = 50;
    bool mute_ = false;
    bool paused_ = false;

    // Shared with the audio thread, under mutex_.
    mutable std::mutex mutex_;
    std::array<Track, kTrackCount + 1> tracks_{};
    mutable std::array<TrackInfo, kTrackCount + 1> info_{};
    int playing_ = mtNone;  // slot being rendered, 0 when none
    int wanted_ = mtNone;   // the track asked for last (or opened ahead)
    int generation_ = 0;    // counts the folders set; a late load of an old one is dropped

    // The loader, under mutex_.
    std::thread loader_;
    std::condition_variable loaderWake_, loaderIdle_;
    std::deque<int> loadQueue_;
    int loading_ = mtNone;  // the track being opened now
    bool stopLoader_ = false;
    bool ended_ = false;    // a once-only track reached its end
    bool outputPaused_ = false;
    float gain_ = 0.5f;     // target gain from Volume
    float appliedGain_ = 0.5f;
    std::int64_t framesPlayed_ = 0;
    float gate_ = 0.0f;       // 0..1: fades in on start and resume, out on pause
    int fadingOut_ = mtNone;  // the track left by the last switch, fading out
    int fadeOutLeft_ = 0;     // its frames still to go

    bool hooked_ = false;
    int rate_ = 44100;
    int channels_ = 2;
};

}  // namespace sagerun
