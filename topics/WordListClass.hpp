#pragma once
// TWordList: the phrases of the current topic, and the pick of one phrase per
// round. Picks are random, avoid repeating a phrase until most of the topic has
// been used, and are remembered in the topic file itself (the used marks are
// written back after every pick), so the memory survives from game to game.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "TopicFile.hpp"

namespace sagerun {

// The phrase served when a topic has nothing better to give.
inline constexpr std::string_view kDefaultTitleUpWord = "SAGERUN";
inline constexpr std::string_view kDefaultTitleLowWord = "NEW HANGMAN GAME";

// Letter totals accepted by the random draw for leAny.
inline constexpr int kMinLettersAny = 4;
inline constexpr int kMaxLettersAny = 32;
inline constexpr int kRandomDrawAttempts = 250;

// Result of drawing a topic from a random topic list.
struct RandomTopicDraw {
    std::string Name;            // the drawn line (empty when the list was empty)
    std::string Caption;         // the upper-case name shown during the round
    bool Loaded = false;         // true when a topic file was found and loaded
    std::filesystem::path File;  // the file loaded (empty when none)
};

class TWordList {
public:
    explicit TWordList(RandomSource& random);

    // Reads the topic file into Entries and recounts PhraseCount. The file's
    // name is matched in its folder without regard to letter case; the real
    // file becomes LoadedFileName. All or nothing: on failure a TopicFileError
    // (naming the file) is thrown and the previous topic stays loaded.
    // A topic of an installed game folder is only read: its usage marks are
    // kept in a per-user copy of its record (usageMarksFile, GamePaths.hpp),
    // whose marks are taken for every entry that still holds the same rows.
    void LoadTopic(const std::filesystem::path& fileName);

    // Picks the next phrase into CurrentUpWord / CurrentLowWord and writes all
    // entries back to MarksFileName. Never throws for a failed write-back: the
    // picked phrase stands and the error text is kept for TakeWarning().
    // A topic without phrases, or a taken entry without letters, gives the
    // default title phrase ("SAGERUN" / "NEW HANGMAN GAME").
    void NextPhrase();

    // The number of characters 'A'..'Z' in the upper-cased row.
    static int CountLetters(std::string_view row);

    // Draws a topic for the round from the player's random list
    // (saveFolder / player + "_RandomList.dat") or, when the player has none,
    // from saveFolder / "RandomAllList.dat", and loads it from the built-in
    // folder or else from the extra folder (name + ".lsd", letter case
    // ignored). A line whose topic is missing or damaged is skipped and
    // another line drawn; the skipped names are kept for TakeWarning(), each
    // name once in the word list's life. When no line can be played, or the
    // list is empty or cannot be read, nothing is loaded and the previous
    // topic stays (the draw then names the first line drawn); a read error
    // is kept for TakeWarning() rather than thrown.
    RandomTopicDraw DrawRandomTopic(const std::filesystem::path& saveFolder,
                                    std::string_view playerName,
                                    const std::filesystem::path& defaultTopicsFolder,
                                    const std::filesystem::path& miscTopicsFolder);

    // The text of the last error that did not stop the game (a failed
    // write-back, a random list or topic that could not be read), once: the
    // text is cleared by taking it. Empty when there is nothing to show.
    std::string TakeWarning();
    bool HasWarning() const { return !warning_.empty(); }

    const TWordEntries& Entries() const { return entries_; }
    int PhraseCount() const { return phraseCount_; }
    const std::filesystem::path& LoadedFileName() const { return loadedFileName_; }
    // Where the usage marks are written: LoadedFileName itself, or the
    // per-user copy of an installed topic.
    const std::filesystem::path& MarksFileName() const { return marksFileName_; }
    const std::string& CurrentUpWord() const { return currentUpWord_; }
    const std::string& CurrentLowWord() const { return currentLowWord_; }

    double UsageResetPercentage() const { return usageResetPercentage_; }
    void SetUsageResetPercentage(double value) { usageResetPercentage_ = value; }

    TWordLengthTypes WordLengthType() const { return wordLengthType_; }
    void SetWordLengthType(TWordLengthTypes value) { wordLengthType_ = value; }

private:
    int letterTotal(const TWordEntry& entry) const;
    bool inLetterRange(int letters) const;
    void writeBack();
    void AddWarning(const std::string& text);

    RandomSource& random_;
    TWordEntries entries_{};
    int phraseCount_ = 0;
    std::filesystem::path loadedFileName_;
    std::filesystem::path marksFileName_;
    std::string currentUpWord_;
    std::string currentLowWord_;
    double usageResetPercentage_ = 0.8;
    TWordLengthTypes wordLengthType_ = TWordLengthTypes::leAny;
    std::string warning_;
    // The random-list lines already told to be skipped (lower case).
    std::set<std::string> reportedSkips_;
};

}  // namespace sagerun
