#pragma once
// The one sound player of the game. It holds the named sounds of the catalogue
// "Data-S" and adds the game-wide mute switch and volume. Every sound's
// structure is checked when the catalogue is read; it is decoded into the
// mixer's format the first time it plays (its file bytes are dropped then),
// so a sound is held once, and without a sound device only its name is kept.
//
// Playing a sound that is already playing starts another copy that overlaps the
// first, as many as the item's MaxPlayingCount allows; when that many play, the
// oldest copy starts again from the beginning. A looped sound has one copy,
// which a new play restarts. The volume is applied when a sound starts; copies
// already playing keep their loudness.

#include <SDL_mixer.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "CatalogueFile.hpp"

namespace sagerun {

class AudioDevice;

struct SoundItem {
    std::string Name;
    bool Looped = false;
    int MaxPlayingCount = 1;  // 0: no limit
    Mix_Chunk* Wave = nullptr;  // null until first played, and without a sound device
    std::vector<std::uint8_t> Bytes;  // the WAV file, until decoded
    std::deque<int> Channels;   // mixer channels of the copies, oldest first
};

class TSFXPlayer {
public:
    // The device may be null or closed: then sounds are looked up but never
    // heard. An open device must stay open while the player lives.
    explicit TSFXPlayer(AudioDevice* device = nullptr) : device_(device) {}
    virtual ~TSFXPlayer();
    TSFXPlayer(const TSFXPlayer&) = delete;
    TSFXPlayer& operator=(const TSFXPlayer&) = delete;

    bool Mute = false;
    int Volume = 80;  // 0..100

    // Replace the sounds. Throws CatalogueError for a damaged catalogue or a
    // sound that does not decode.
    void LoadFromFile(const std::filesystem::path& file);
    void LoadFromItems(const std::vector<SoundItemData>& items, const std::string& label);
    void LoadFromItems(std::vector<SoundItemData>&& items, const std::string& label);

    // Unless muted or at volume 0: throws std::runtime_error "Wave '<name>' not
    // found" for an unknown name, otherwise starts the sound (CatalogueError
    // when it does not decode).
    virtual void PlaySound(const std::string& name);
    // The same, but the item is made looping first.
    virtual void PlayLooped(const std::string& name);
    // Stops every copy of the sound, whatever Mute and Volume are.
    virtual void StopSound(const std::string& name);

    // Attenuation in hundredths of a decibel for a volume 0..100 (100 -> 0).
    static int Attenuation(int volume);
    // The mixer's channel volume (0..128) for such an attenuation.
    static int MixerVolume(int attenuation);

    bool HasSound(const std::string& name) const;
    // Sounds decoded so far.
    std::size_t DecodedCount() const;
    std::size_t Count() const { return items_.size(); }
    // Copies of the sound playing right now (0 without a device).
    int PlayingCount(const std::string& name);
    // The mixer channels of those copies, the oldest first.
    std::vector<int> PlayingChannels(const std::string& name);
    bool Audible() const;

private:
    SoundItem& Find(const std::string& name);
    void Start(SoundItem& item);
    bool Decode(SoundItem& item);  // false without a device
    void Forget(SoundItem& item);  // drop channels no longer playing the item
    void Clear();

    AudioDevice* device_;
    std::vector<SoundItem> items_;
    std::unordered_map<std::string, std::size_t> byName_;  // key: ASCII lower case
    std::string label_;  // the catalogue, for messages
};

}  // namespace sagerun
