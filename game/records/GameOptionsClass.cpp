/*
 * Turns the 16-byte options record into settings and back. LoadOptions reads the file, decodes it
 * and copies the values into the fields; after a missing or faulty file it calls SaveOptions to
 * write a good one, while an unreadable file only brings back the defaults in memory. SaveOptions
 * encodes the current fields, kept padding included, and writes them.
 */
#include "records/GameOptionsClass.hpp"

#include <algorithm>

#include "records/RecordBytes.hpp"

namespace sagerun {

namespace {

const std::string kWhat = "The options file";
const std::string kDefaults = "The game goes on with the default options.";

bool volumeInRange(std::int32_t v) { return v >= 1 && v <= kVolumePositions; }

}  // namespace

OptionsDecode decodeOptions(std::span<const std::uint8_t> bytes) {
    OptionsDecode d;
    // Must come first: the reads below go up to byte 15 without a check of their own.
    if (bytes.size() < kOptionsRecordSize) {
        d.Fault = "it holds " + std::to_string(bytes.size()) + " of its 16 bytes";
        return d;
    }
    const std::int32_t sfx = record::getInt32(bytes, 4);
    const std::int32_t music = record::getInt32(bytes, 8);
    if (!volumeInRange(sfx) || !volumeInRange(music)) {
        // With both volumes out of range the effects volume is the one named: 9 and 0 give "a
        // volume is 9, not 1 to 7".
        d.Fault = "a volume is " + std::to_string(volumeInRange(sfx) ? music : sfx) +
                  ", not 1 to 7";
        return d;
    }
    TGameOptions& o = d.Options;
    o.Sound = bytes[0] != 0;
    o.Music = bytes[1] != 0;
    o.SFXVolume = sfx;
    o.MusicVolume = music;
    o.FullScreen = bytes[12] != 0;
    o.PlayerIndex = bytes[13];
    // Padding 0..3 are bytes 2, 3, 14 and 15; encodeOptions relies on the same order.
    o.Padding = {bytes[2], bytes[3], bytes[14], bytes[15]};
    return d;
}

std::array<std::uint8_t, kOptionsRecordSize> encodeOptions(const TGameOptions& o) {
    std::array<std::uint8_t, kOptionsRecordSize> bytes{};
    bytes[0] = o.Sound ? 1 : 0;
    bytes[1] = o.Music ? 1 : 0;
    bytes[2] = o.Padding[0];
    bytes[3] = o.Padding[1];
    record::putInt32(bytes, 4, std::clamp(o.SFXVolume, 1, kVolumePositions));
    record::putInt32(bytes, 8, std::clamp(o.MusicVolume, 1, kVolumePositions));
    bytes[12] = o.FullScreen ? 1 : 0;
    bytes[13] = o.PlayerIndex;
    bytes[14] = o.Padding[2];
    bytes[15] = o.Padding[3];
    return bytes;
}

RecordNote TGameOptions::LoadOptions() {
    const std::filesystem::path file = FileName();
    RecordRead read = readRecordFile(file, kOptionsRecordSize);
    // Copied field by field, because assigning the whole struct would also reset SaveFilePath and
    // SaveFileName, and a later save would go elsewhere.
    auto takeValues = [this](const TGameOptions& from) {
        Sound = from.Sound;
        Music = from.Music;
        SFXVolume = from.SFXVolume;
        MusicVolume = from.MusicVolume;
        FullScreen = from.FullScreen;
        PlayerIndex = from.PlayerIndex;
        Padding = from.Padding;
    };
    switch (read.Status) {
        case RecordStatus::Missing: {
            // A first start: the file is created with the current (default) values.
            RecordNote note = SaveOptions();
            // Only a quiet note becomes Missing; a save with something to report keeps its own
            // status.
            if (note.Quiet()) note.Status = RecordStatus::Missing;
            return note;
        }
        case RecordStatus::Unreadable:
            takeValues(TGameOptions{});
            return unreadableNote(file, kWhat, read.Why, kDefaults);
        default: break;
    }
    OptionsDecode d = decodeOptions(read.Bytes);
    const std::string fault = read.Status == RecordStatus::Damaged ? read.Why : d.Fault;
    takeValues(d.Options);
    if (fault.empty()) return {};
    // The bad file is set aside before the save, which writes to the same name and would replace
    // it.
    RecordNote note = quarantine(file, kWhat, fault, kDefaults);
    note.Add(SaveOptions());
    return note;
}

RecordNote TGameOptions::SaveOptions() {
    const auto bytes = encodeOptions(*this);
    return writeRecordFile(FileName(), bytes, "The options will be saved again at the next change.");
}

}  // namespace sagerun
