/*
 * Keeps a catalogue of named sounds and plays them on SDL_mixer channels. Loading checks every
 * wave but decodes none; the first Start of a sound decodes it and frees its raw bytes. Each item
 * lists the channels it was started on, oldest first, and Forget must prune that list before it is
 * counted or halted, because channels end or pass to other sounds unannounced.
 */
#include "audio/SFXPlayerClass.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "MessageText.hpp"
#include "WaveCheck.hpp"
#include "audio/AudioDevice.hpp"

namespace sagerun {

TSFXPlayer::~TSFXPlayer() { Clear(); }

void TSFXPlayer::Clear() {
    for (SoundItem& item : items_) {
        if (item.Wave) {
            if (Audible()) {
                // Pruning first means that only channels still playing this chunk are halted, not
                // one that another sound has taken over since.
                Forget(item);
                for (int ch : item.Channels) Mix_HaltChannel(ch);
            }
            Mix_FreeChunk(item.Wave);
            item.Wave = nullptr;
        }
    }
    items_.clear();
    byName_.clear();
}

bool TSFXPlayer::Audible() const { return device_ && device_->IsOpen(); }

void TSFXPlayer::LoadFromFile(const std::filesystem::path& file) {
    LoadFromItems(readSoundCatalogue(file), file.filename().string());
}

void TSFXPlayer::LoadFromItems(const std::vector<SoundItemData>& items, const std::string& label) {
    LoadFromItems(std::vector<SoundItemData>(items), label);
}

// Loading is all or nothing: one damaged sound empties the player again and throws. If two names
// fold to the same key, the later one is found.
void TSFXPlayer::LoadFromItems(std::vector<SoundItemData>&& items, const std::string& label) {
    Clear();
    label_ = label;
    items_.reserve(items.size());
    for (SoundItemData& data : items) {
        SoundItem item;
        item.Name = data.name;
        item.Looped = data.loop;
        item.MaxPlayingCount = std::max(0, data.maxPlayingCount);
        // The sizes inside the sound are checked against the item before the
        // mixer believes them, with or without a device.
        try {
            checkWave(data.wav);
        } catch (const WaveError& e) {
            Clear();
            throw CatalogueError(label + ": sound '" + escapeBytes(data.name) + "' is damaged (" +
                                 e.what() + ")");
        }
        // Without a device nothing is ever decoded: only the name is kept.
        if (Audible()) item.Bytes = std::move(data.wav);
        byName_[foldName(item.Name)] = items_.size();
        items_.push_back(std::move(item));
    }
    items.clear();
}

bool TSFXPlayer::Decode(SoundItem& item) {
    if (item.Wave) return true;
    if (!Audible() || item.Bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(item.Bytes.data(), int(item.Bytes.size()));
    // The 1 makes SDL_mixer close rw itself, also when decoding fails.
    item.Wave = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!item.Wave)
        throw CatalogueError(label_ + ": sound '" + escapeBytes(item.Name) +
                             "' does not decode: " + escapeBytes(Mix_GetError()));
    // Swapping with an empty vector gives the memory back, where clear() could keep the capacity.
    std::vector<std::uint8_t>().swap(item.Bytes);
    return true;
}

std::size_t TSFXPlayer::DecodedCount() const {
    return std::size_t(std::count_if(items_.begin(), items_.end(),
                                     [](const SoundItem& i) { return i.Wave != nullptr; }));
}

int TSFXPlayer::Attenuation(int volume) {
    volume = std::clamp(volume, 0, 100);
    return volume * 20 - 2000;
}

// Takes hundredths of a decibel. Volume 50 gives -1000, a gain of about 0.316 and a mixer volume
// of 40. Volume 0 gives -2000 and still 13, so silence at 0 comes from the early return in
// PlaySound and PlayLooped.
int TSFXPlayer::MixerVolume(int attenuation) {
    double gain = std::pow(10.0, attenuation / 2000.0);
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool TSFXPlayer::HasSound(const std::string& name) const {
    return byName_.count(foldName(name)) != 0;
}

SoundItem& TSFXPlayer::Find(const std::string& name) {
    auto it = byName_.find(foldName(name));
    if (it == byName_.end()) throw std::runtime_error("Wave '" + name + "' not found");
    return items_[it->second];
}

void TSFXPlayer::PlaySound(const std::string& name) {
    if (Mute || name.empty() || Volume <= 0) return;
    Start(Find(name));
}

void TSFXPlayer::PlayLooped(const std::string& name) {
    if (Mute || name.empty() || Volume <= 0) return;
    SoundItem& item = Find(name);
    // The mark stays on the item, so a later PlaySound of this name loops as well.
    item.Looped = true;
    Start(item);
}

void TSFXPlayer::StopSound(const std::string& name) {
    SoundItem& item = Find(name);
    if (!Audible() || !item.Wave) return;
    Forget(item);
    for (int ch : item.Channels) Mix_HaltChannel(ch);
    item.Channels.clear();
}

void TSFXPlayer::Forget(SoundItem& item) {
    auto gone = [&](int ch) { return !Mix_Playing(ch) || Mix_GetChunk(ch) != item.Wave; };
    item.Channels.erase(std::remove_if(item.Channels.begin(), item.Channels.end(), gone),
                        item.Channels.end());
}

int TSFXPlayer::PlayingCount(const std::string& name) {
    SoundItem& item = Find(name);
    if (!Audible() || !item.Wave) return 0;
    Forget(item);
    return int(item.Channels.size());
}

std::vector<int> TSFXPlayer::PlayingChannels(const std::string& name) {
    SoundItem& item = Find(name);
    if (!Audible() || !item.Wave) return {};
    Forget(item);
    return {item.Channels.begin(), item.Channels.end()};
}

// A looped sound has one copy at most; for the others a MaxPlayingCount of 0 means no limit. With
// a limit of 2 and channels 4 and 7 playing, a third start reuses 4 and leaves the list as 7, 4.
void TSFXPlayer::Start(SoundItem& item) {
    if (!Decode(item)) return;
    Forget(item);
    const int limit = item.Looped ? 1 : item.MaxPlayingCount;
    int channel = -1;
    if (limit > 0 && int(item.Channels.size()) >= limit) {
        // Full: the oldest copy starts again from the beginning.
        channel = item.Channels.front();
        item.Channels.pop_front();
    } else {
        channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);  // every channel busy: take the oldest
        if (channel < 0) return;
    }
    Mix_Volume(channel, MixerVolume(Attenuation(Volume)));
    // The oldest channel overall may already belong to this item; without the removal it would be
    // listed and counted twice.
    item.Channels.erase(std::remove(item.Channels.begin(), item.Channels.end(), channel),
                        item.Channels.end());
    if (Mix_PlayChannel(channel, item.Wave, item.Looped ? -1 : 0) < 0) return;
    // A channel taken from another sound no longer belongs to that one: its
    // Forget() drops it because the channel's chunk has changed.
    item.Channels.push_back(channel);
}

}  // namespace sagerun
