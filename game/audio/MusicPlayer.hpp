#pragma once
// What the game asks of its music. TMusicBox (MusicBoxClass.hpp) plays it;
// SilentMusicBox keeps the same bookkeeping without any sound, for tests and
// tools that run the game without music.

namespace sagerun {

// Track numbers 1..11 in the order of the music folder's files.
enum MusicTrack {
    mtNone = 0,
    mtGame1 = 1,
    mtGame2,
    mtGame3,
    mtGame4,
    mtGame5,
    mtGameOver,
    mtLastBullet,
    mtMenu,
    mtScoring,
    mtStory,
    mtVictory,
};

// Track kinds asked for by the game.
enum MusicKind {
    mkMenu = 0,
    mkStoryPages = 1,
    mkVillage = 2,
    mkOrdinaryBar = 3,
    mkIndianPlace = 4,
    mkFancyBar = 5,
    mkMine = 6,
    mkLostTown = 7,
    mkLastBullet = 8,
    mkMap = 9,
    mkScoring = 10,
    mkCareerVictory = 11,
    mkChallenger = 12,
    mkGameOver = 13,
};

inline MusicTrack TrackOfKind(int kind) {
    switch (kind) {
        case mkMenu: return mtMenu;
        case mkStoryPages: return mtVictory;
        case mkVillage: return mtGame1;
        case mkOrdinaryBar: return mtGame2;
        case mkIndianPlace: return mtGame4;
        case mkFancyBar: return mtGame3;
        case mkMine: return mtGame3;
        case mkLostTown: return mtGame5;
        case mkLastBullet: return mtLastBullet;
        case mkMap: return mtStory;
        case mkScoring: return mtScoring;
        case mkCareerVictory: return mtVictory;
        case mkChallenger: return mtGame5;
        case mkGameOver: return mtGameOver;
        default: return mtGame1;
    }
}

// A screen or a mode that leaves the music as it is.
inline constexpr int kMusicUnchanged = -1;

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void PlayTrack(int kind) = 0;   // resume, then start the kind's track
    virtual void StartTrack(int track) = 0; // no restart of the playing track
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMute(bool mute) = 0;
    virtual bool Mute() const = 0;
    virtual void SetVolume(int volume) = 0;  // clamped to 0..100
    virtual int Volume() const = 0;
    virtual int CurrentTrack() const = 0;
    virtual bool Paused() const = 0;
};

class SilentMusicBox : public MusicPlayer {
public:
    void PlayTrack(int kind) override {
        ResumeMusic();
        StartTrack(TrackOfKind(kind));
    }
    void StartTrack(int track) override {
        if (mute_ || track == current_) return;
        current_ = track;
        ++starts_;
        paused_ = false;
    }
    void PauseMusic() override { paused_ = true; }
    void ResumeMusic() override {
        if (!mute_) paused_ = false;
    }
    void SetMute(bool mute) override {
        mute_ = mute;
        paused_ = mute;
    }
    bool Mute() const override { return mute_; }
    void SetVolume(int v) override { volume_ = v < 0 ? 0 : v > 100 ? 100 : v; }
    int Volume() const override { return volume_; }
    int CurrentTrack() const override { return current_; }
    bool Paused() const override { return paused_; }
    int Starts() const { return starts_; }

private:
    int current_ = mtNone;
    int volume_ = 50;
    int starts_ = 0;
    bool mute_ = false;
    bool paused_ = false;
};

}  // namespace sagerun
