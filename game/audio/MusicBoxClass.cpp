/*
 * Plays one module track at a time through SDL_mixer's music hook, with a short fade on each
 * switch. StartTrack sets playing_ and wanted_ and queues a load; LoaderLoop opens the module
 * without the lock, and TakeTrack puts it in its slot, where MixInto finds and renders it.
 * generation_ ties a load to its folder, so a late result for an earlier folder is dropped. The
 * mixer's lock is taken before mutex_, so Mix_HookMusic must not be called with mutex_ held.
 */
#include "audio/MusicBoxClass.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "MessageText.hpp"
#include "audio/AudioDevice.hpp"
#include "audio/TrackModule.hpp"

namespace sagerun {

namespace {

// The position is the track number, so the order must match MusicTrack: mtMenu is 8 and kFiles[8]
// is "Menu.mo3".
const char* const kFiles[TMusicBox::kTrackCount + 1] = {
    "",
    "Game1.mo3",
    "Game2.mo3",
    "Game3.mo3",
    "Game4.mo3",
    "Game5.mo3",
    "GameOver.mo3",
    "LastBullet.mo3",
    "Menu.mo3",
    "Scoring.mo3",
    "Story.mo3",
    "Victory.mo3",
};

// A short ramp over the first frames after a track switch, so the old track
// does not stop with a click.
constexpr int kSwitchFadeFrames = 512;

// A track that cannot play is said on stderr; its slot stays silent.
void TellMissing(const std::filesystem::path& file) {
    std::fprintf(stderr, "sagerun: music track %s is missing\n", quotedPath(file).c_str());
}

void TellUnreadable(const std::filesystem::path& file, const std::string& why) {
    std::fprintf(stderr, "sagerun: music track %s cannot be read: %s\n", quotedPath(file).c_str(),
                 escapeBytes(why).c_str());
}

}  // namespace

const char* TMusicBox::TrackFileName(int track) {
    return track >= 1 && track <= kTrackCount ? kFiles[track] : "";
}

bool TMusicBox::PlaysOnce(int track) { return track == mtGameOver || track == mtScoring; }

TMusicBox::TMusicBox(AudioDevice& device) : device_(device) {}

TMusicBox::TMusicBox(AudioDevice& device, const std::filesystem::path& folder) : TMusicBox(device) {
    SetPath(folder);
}

// The hook goes first, so the audio thread no longer calls MixInto while the rest is torn down. A
// module being opened is finished before join returns.
TMusicBox::~TMusicBox() {
    RemoveHook();
    {
        // Set under the mutex, so the loader cannot check its condition, miss the change and then
        // sleep through the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopLoader_ = true;
    }
    loaderWake_.notify_all();
    if (loader_.joinable()) loader_.join();
}

void TMusicBox::SetPath(const std::filesystem::path& folder) {
    if (loaded_ && folder == path_) return;
    std::array<Track, kTrackCount + 1> old{};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        path_ = folder;
        ++generation_;
        tracks_.swap(old);
        info_ = {};
        loadQueue_.clear();
        playing_ = mtNone;
        fadingOut_ = mtNone;
        fadeOutLeft_ = 0;
        ended_ = false;
        framesPlayed_ = 0;
    }
    // Runs without the lock because it reads the files, and before RequestLoad, which skips a menu
    // track marked Bad here.
    CheckTracks(folder);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The menu is the first thing the game plays: its track is opened ahead.
        wanted_ = mtMenu;
        RequestLoad(mtMenu);
    }
    loaded_ = true;
    // Without this reset, StartTrack would take the same number in the new folder for the track
    // already on and return.
    current_ = mtNone;
    EnsureHook();
    // `old` holds the modules of the folder before; they are freed here, outside the lock.
}

// Every track file is read and its header looked at now, so that a missing or
// damaged track is told at start-up; decoding waits until the track is asked for.
void TMusicBox::CheckTracks(const std::filesystem::path& folder) {
    for (int n = 1; n <= kTrackCount; ++n) {
        const auto file = folder / kFiles[n];
        std::error_code ec;
        bool bad = !std::filesystem::exists(file, ec);
        if (bad) {
            TellMissing(file);
        } else {
            std::string fault;
            try {
                const std::vector<std::uint8_t> bytes = ReadTrackFile(file);
                // Only a definite failure counts as damage; with another probe result the track
                // stays Unknown until it is opened.
                if (openmpt::probe_file_header(openmpt::probe_file_header_flags_default2, bytes.data(),
                                               bytes.size(), bytes.size()) ==
                    openmpt::probe_file_header_result_failure)
                    fault = "not a music module";
            } catch (const std::exception& e) {
                fault = e.what();
            }
            bad = !fault.empty();
            if (bad) TellUnreadable(file, fault);
        }
        if (!bad) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        info_[n].state = Known::Bad;
    }
}

// Both failures end in an empty Track, whose null module is recorded as Bad by TakeTrack or Learn.
// Catching here also matters because an exception that left the loader thread would end the
// program.
TMusicBox::Track TMusicBox::OpenTrack(const std::filesystem::path& folder, int track) {
    const auto file = folder / kFiles[track];
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        TellMissing(file);
        return {};
    }
    try {
        return OpenTrackModule(ReadTrackFile(file), PlaysOnce(track), kMasterGainMillibel);
    } catch (const std::exception& e) {
        TellUnreadable(file, e.what());
    }
    return {};
}

// Turns away a track that is open, known as Bad, being opened now or already queued, so a number
// waits in the queue at most once.
void TMusicBox::RequestLoad(int track) {
    if (track < 1 || track > kTrackCount || tracks_[track].module) return;
    if (info_[track].state == Known::Bad || loading_ == track) return;
    if (std::find(loadQueue_.begin(), loadQueue_.end(), track) != loadQueue_.end()) return;
    loadQueue_.push_back(track);
    if (!loader_.joinable()) loader_ = std::thread([this] { LoaderLoop(); });
    loaderWake_.notify_one();
}

void TMusicBox::LoaderLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        loaderWake_.wait(lock, [this] { return stopLoader_ || !loadQueue_.empty(); });
        if (stopLoader_) return;
        const int track = loadQueue_.front();
        loadQueue_.pop_front();
        // A track asked for and left again before its turn is not opened.
        if (track != wanted_ && track != playing_) {
            // A skipped last request must wake WaitForLoading too, or it would sleep with nothing
            // left to load.
            if (loadQueue_.empty()) loaderIdle_.notify_all();
            continue;
        }
        // Marks the track as busy while the lock is off, so RequestLoad does not queue it a second
        // time.
        loading_ = track;
        const int generation = generation_;
        const std::filesystem::path folder = path_;
        lock.unlock();
        Track opened = OpenTrack(folder, track);
        std::vector<Track> unwanted;
        lock.lock();
        TakeTrack(track, generation, opened, unwanted);
        loading_ = mtNone;
        if (loadQueue_.empty()) loaderIdle_.notify_all();
        lock.unlock();
        unwanted.clear();  // freed outside the lock
        // Frees a module that TakeTrack did not keep. Left to the end of the pass, it would be
        // destroyed with the lock held again.
        opened = {};
        lock.lock();
    }
}

// The facts learnt are stored even when the module is not kept. With playing_ and wanted_ at 3, a
// late track 2 updates info_[2], and its module stays in opened for the loader to free.
void TMusicBox::TakeTrack(int track, int generation, Track& opened, std::vector<Track>& unwanted) {
    if (generation != generation_) return;
    TrackInfo& info = info_[track];
    info.state = opened.module ? Known::Good : Known::Bad;
    info.title = opened.title;
    info.duration = opened.duration;
    if (opened.module && !tracks_[track].module && (track == wanted_ || track == playing_)) {
        tracks_[track] = std::move(opened);
        // Starts from its beginning, whenever it was asked for.
        if (track == playing_) framesPlayed_ = 0;
    }
    // (`opened` may have been moved into its slot above: the state tells.)
    if (info.state == Known::Bad && track == playing_) playing_ = mtNone;
    DropUnwanted(unwanted);
}

// Moving instead of freeing keeps the time under the lock short. With playing_ and wanted_ at 2
// and fadingOut_ at 8, every slot but 2 and 8 ends up empty.
void TMusicBox::DropUnwanted(std::vector<Track>& unwanted) {
    for (int n = 1; n <= kTrackCount; ++n) {
        if (!tracks_[n].module || n == playing_ || n == fadingOut_ || n == wanted_) continue;
        unwanted.push_back(std::move(tracks_[n]));
        tracks_[n] = {};
    }
}

void TMusicBox::WaitForLoading() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both parts are needed: the loader pops a track before opening it, so the queue can be empty
    // while a load is still running.
    loaderIdle_.wait(lock, [this] { return loadQueue_.empty() && loading_ == mtNone; });
}

int TMusicBox::ModulesInMemory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return int(std::count_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return bool(t.module); }));
}

// An Unknown track is opened on the calling thread, and only its state, title and duration are
// kept, not its module. After SetPath, LoadedCount can therefore open up to eleven files in a row.
TMusicBox::TrackInfo TMusicBox::Learn(int track) const {
    std::unique_lock<std::mutex> lock(mutex_);
    if (info_[track].state != Known::Unknown) return info_[track];
    const int generation = generation_;
    const std::filesystem::path folder = path_;
    lock.unlock();
    Track opened = OpenTrack(folder, track);
    lock.lock();
    // The loader or SetPath may have changed the entry while the lock was off; then that entry
    // stands.
    if (generation == generation_ && info_[track].state == Known::Unknown) {
        info_[track].state = opened.module ? Known::Good : Known::Bad;
        info_[track].title = opened.title;
        info_[track].duration = opened.duration;
    }
    return info_[track];
}

void TMusicBox::EnsureHook() {
    // Installed again at every start: the device may have been closed and
    // opened since, and setting the hook is cheap.
    if (!device_.IsOpen()) return;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // MixInto writes signed 16-bit samples in native byte order, so another format is refused.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) {
        std::fprintf(stderr, "sagerun: the mixer's format does not suit the music\n");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rate_ = rate;
        channels_ = channels;
    }
    // Not under mutex_: the mixer holds its own lock while it calls MixInto.
    Mix_HookMusic(&TMusicBox::HookCallback, this);
    hooked_ = true;
}

void TMusicBox::RemoveHook() {
    // Also when the device is closed by now, so that a later mixer never
    // calls into a box that is gone.
    if (hooked_) Mix_HookMusic(nullptr, nullptr);
    hooked_ = false;
}

void TMusicBox::HookCallback(void* self, std::uint8_t* stream, int len) {
    static_cast<TMusicBox*>(self)->MixInto(stream, len);
}

// Resuming comes first because StartTrack returns at once when the track is already current: a
// paused menu track then goes on from where it stopped instead of restarting.
void TMusicBox::PlayTrack(int kind) {
    ResumeMusic();
    StartTrack(TrackOfKind(kind));
}

// A request made while muted is not remembered. A number out of range stops the music, since
// playing_ becomes mtNone, yet current_ still takes that number.
void TMusicBox::StartTrack(int track) {
    if (mute_ || track == current_) return;
    current_ = track;
    paused_ = false;
    EnsureHook();
    const bool inRange = track >= 1 && track <= kTrackCount;
    // A missing file is known at once; a damaged one when the loader tries it.
    bool missing = false;
    if (inRange && loaded_) {
        std::error_code ec;
        // The disk is asked before the lock is taken, so a slow folder cannot hold up MixInto.
        missing = !std::filesystem::exists(path_ / kFiles[track], ec);
    }
    std::vector<Track> unwanted;
    std::lock_guard<std::mutex> lock(mutex_);
    if (missing) info_[track].state = Known::Bad;
    const bool valid = inRange && info_[track].state != Known::Bad;
    // Only a track that has been heard is faded, starting from the gate's present level. With
    // gate_ at 0.5 it gets 256 frames, and MixInto begins at 256 / 512 = 0.5, so the level does
    // not jump.
    if (playing_ != mtNone && playing_ != track && !ended_ && gate_ > 0.0f) {
        fadingOut_ = playing_;
        fadeOutLeft_ = int(kSwitchFadeFrames * gate_);
    } else if (fadingOut_ == track) {
        // The track fading out is asked for again: one module cannot be rendered as both old and
        // new, so its fade is dropped.
        fadingOut_ = mtNone;
        fadeOutLeft_ = 0;
    }
    gate_ = 0.0f;
    playing_ = valid ? track : mtNone;
    wanted_ = playing_;
    ended_ = false;
    framesPlayed_ = 0;
    // A module already in memory, such as the menu opened ahead, is rewound; otherwise the loader
    // brings it.
    if (valid && tracks_[track].module)
        tracks_[track].module->set_position_seconds(0.0);
    else if (valid)
        RequestLoad(track);
    outputPaused_ = false;
    DropUnwanted(unwanted);
    // `unwanted` is freed after the lock (declared before it).
}

// paused_ answers the game, while outputPaused_ is what the audio thread sees. MixInto then lowers
// gate_ to 0 over at most 512 frames and stops decoding, so the position holds.
void TMusicBox::PauseMusic() {
    paused_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    outputPaused_ = true;
}

void TMusicBox::ResumeMusic() {
    if (mute_) return;
    paused_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    outputPaused_ = false;
}

// Mute works as a pause, so the track keeps its place; unmuting also ends a pause set earlier.
void TMusicBox::SetMute(bool mute) {
    mute_ = mute;
    paused_ = mute;
    std::lock_guard<std::mutex> lock(mutex_);
    outputPaused_ = mute;
}

void TMusicBox::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    std::lock_guard<std::mutex> lock(mutex_);
    gain_ = float(volume_) / 100.0f;
}

bool TMusicBox::TrackLoaded(int track) const {
    if (track < 1 || track > kTrackCount) return false;
    return Learn(track).state == Known::Good;
}

int TMusicBox::LoadedCount() const {
    int n = 0;
    for (int track = 1; track <= kTrackCount; ++track) n += TrackLoaded(track);
    return n;
}

std::string TMusicBox::TrackTitle(int track) const {
    if (track < 1 || track > kTrackCount) return {};
    return Learn(track).title;
}

double TMusicBox::TrackDuration(int track) const {
    if (track < 1 || track > kTrackCount) return 0.0;
    return Learn(track).duration;
}

bool TMusicBox::Playing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return playing_ != mtNone && !ended_ && !outputPaused_;
}

double TMusicBox::Position() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return double(framesPlayed_) / double(rate_);
}

bool TMusicBox::Audible() const { return hooked_ && device_.IsOpen(); }

// The decoder may return fewer frames than asked, so reading goes on until the block is full or a
// read gives 0. The rest of the buffer stays zero. The track's module must be open.
std::size_t TMusicBox::Render(int track, int frames, std::vector<float>& buffer) {
    buffer.assign(std::size_t(frames) * 2, 0.0f);
    std::size_t got = 0;
    auto& mod = *tracks_[track].module;
    while (got < std::size_t(frames)) {
        const std::size_t n = mod.read_interleaved_stereo(rate_, std::size_t(frames) - got, buffer.data() + 2 * got);
        if (n == 0) break;
        got += n;
    }
    return got;
}

void TMusicBox::MixInto(std::uint8_t* stream, int len) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // Held to the end of the call, so no module can be moved out of its slot while it is being
    // decoded.
    std::lock_guard<std::mutex> lock(mutex_);
    const int channels = std::max(1, channels_);
    const int frames = len / int(sizeof(std::int16_t) * channels);
    if (frames <= 0) return;
    std::fill(out, out + frames * channels, std::int16_t(0));
    static thread_local std::vector<float> mix, old;
    mix.assign(std::size_t(frames) * 2, 0.0f);

    // The track that was left: its last moments fade out under the new one.
    if (fadingOut_ != mtNone && fadeOutLeft_ > 0 && tracks_[fadingOut_].module) {
        const std::size_t got = Render(fadingOut_, std::min(frames, fadeOutLeft_), old);
        for (std::size_t i = 0; i < got; ++i) {
            const float g = float(fadeOutLeft_ - int(i)) / kSwitchFadeFrames;
            mix[2 * i] += old[2 * i] * g;
            mix[2 * i + 1] += old[2 * i + 1] * g;
        }
        fadeOutLeft_ -= std::min(frames, fadeOutLeft_);
    }
    // Only the number is cleared; the module stays in its slot until the next DropUnwanted, so the
    // audio thread does not free it.
    if (fadeOutLeft_ <= 0) fadingOut_ = mtNone;

    // A paused track is still decoded until its gate reaches 0, which lets the pause fade.
    const bool silentNow = outputPaused_ && gate_ <= 0.0f;
    if (playing_ != mtNone && !ended_ && !silentNow && tracks_[playing_].module) {
        static thread_local std::vector<float> cur;
        const std::size_t got = Render(playing_, frames, cur);
        const Track& track = tracks_[playing_];
        const bool once = PlaysOnce(playing_);
        const double fadeStart = track.duration - kEndFadeSeconds;
        const float gateTarget = outputPaused_ ? 0.0f : 1.0f;
        const float gateStep = 1.0f / kSwitchFadeFrames;
        for (std::size_t i = 0; i < got; ++i) {
            // Pausing, resuming and starting glide instead of clicking.
            gate_ = gateTarget > gate_ ? std::min(gateTarget, gate_ + gateStep) : std::max(gateTarget, gate_ - gateStep);
            float g = gate_;
            if (once) {
                // For a 10 s track the fade starts at 9.75 s, and at 9.875 s the factor is 0.125 /
                // 0.25 = 0.5.
                const double t = double(framesPlayed_ + std::int64_t(i)) / rate_;
                if (t > fadeStart) g *= float(std::max(0.0, (track.duration - t) / kEndFadeSeconds));
            }
            mix[2 * i] += cur[2 * i] * g;
            mix[2 * i + 1] += cur[2 * i + 1] * g;
        }
        framesPlayed_ += std::int64_t(got);
        if (got < std::size_t(frames)) ended_ = true;  // a once-only track has finished
    }

    const float target = gain_;
    for (int i = 0; i < frames; ++i) {
        // Volume changes glide over a few milliseconds instead of stepping.
        appliedGain_ += (target - appliedGain_) * 0.002f;
        // The old and the new track are added together and may exceed full scale, which would not
        // fit the 16-bit sample.
        const float l = std::clamp(mix[2 * i] * appliedGain_, -1.0f, 1.0f);
        const float r = std::clamp(mix[2 * i + 1] * appliedGain_, -1.0f, 1.0f);
        std::int16_t* f = out + std::size_t(i) * std::size_t(channels);
        if (channels == 1) {
            f[0] = std::int16_t((l + r) * 0.5f * 32767.0f);
        } else {
            f[0] = std::int16_t(l * 32767.0f);
            f[1] = std::int16_t(r * 32767.0f);
        }
    }
}

}  // namespace sagerun
