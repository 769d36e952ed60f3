#include "WordListClass.hpp"

#include "MessageText.hpp"

namespace sagerun {

TWordList::TWordList(RandomSource& random) : random_(random) {}

void TWordList::LoadTopic(const std::filesystem::path& fileName) {
    std::string name = fileName.filename().string();
    if (!isPlainFilePath(fileName))
        throw TopicFileError(fileName, "Cannot open the topic file " + quotedPath(fileName) +
                                           " (not a plain file name inside its folder)");
    std::filesystem::path folder = fileName.parent_path();
    auto found = findFileNoCase(folder.empty() ? "." : folder, name);
    if (!found)
        throw TopicFileError(fileName, "Cannot open the topic file " + quotedPath(fileName) +
                                           " (no such regular file)");
    std::filesystem::path real = folder / found->filename();
    TWordEntries entries = readTopicFile(real);  // throws; nothing changed yet
    std::filesystem::path marks = usageMarksFile(real);
    if (marks != real) {
        // An installed topic: the marks come from the player's copy, entry by
        // entry, as long as the entry still holds the same phrase.
        try {
            const TWordEntries copy = readTopicFile(marks);
            for (int k = 0; k < kWordEntryCount; ++k)
                if (copy[k].UpWord == entries[k].UpWord && copy[k].LowWord == entries[k].LowWord)
                    entries[k].Used = copy[k].Used;
        } catch (const FileError&) {
            // No copy yet (or a damaged one): the installed marks; the next
            // pick writes a fresh copy.
        }
    }
    entries_ = std::move(entries);
    loadedFileName_ = std::move(real);
    marksFileName_ = std::move(marks);
    phraseCount_ = phraseCount(entries_);
}

int TWordList::CountLetters(std::string_view row) { return countLetters(row); }

int TWordList::letterTotal(const TWordEntry& entry) const {
    return countLetters(entry.UpWord) + countLetters(entry.LowWord);
}

bool TWordList::inLetterRange(int letters) const {
    switch (wordLengthType_) {
        case TWordLengthTypes::leAny: break;
    }
    return letters >= kMinLettersAny && letters <= kMaxLettersAny;
}

void TWordList::NextPhrase() {
    // 1. Clear all marks once the used share reaches the reset percentage.
    int used = 0;
    for (const TWordEntry& e : entries_)
        if (e.IsPhrase() && e.Used) ++used;
    if (phraseCount_ > 0 &&
        static_cast<double>(used) / static_cast<double>(phraseCount_) >= usageResetPercentage_) {
        for (TWordEntry& e : entries_) e.Used = false;
    }

    // 2. Nothing picked yet.
    currentUpWord_.clear();
    currentLowWord_.clear();

    int taken = -1;  // 0-based entry index
    if (phraseCount_ > 0) {
        // 3. Random draws among entries 1..PhraseCount.
        for (int i = 0; i < kRandomDrawAttempts && taken < 0; ++i) {
            int k = random_.RandInt(phraseCount_);
            const TWordEntry& e = entries_[k];
            if (!e.Used && inLetterRange(letterTotal(e))) taken = k;
        }
        // 4. Ordered scan for an unused entry.
        for (int k = 0; k < phraseCount_ && taken < 0; ++k)
            if (!entries_[k].Used) taken = k;
        // 5. One last draw, whatever the mark.
        if (taken < 0) taken = random_.RandInt(phraseCount_);
    }

    // 6. Take the entry.
    if (taken >= 0) {
        TWordEntry& e = entries_[taken];
        e.Used = true;
        if (letterTotal(e) > 0) {
            currentUpWord_ = e.UpWord.substr(0, kRowWidth);
            currentLowWord_ = e.LowWord.substr(0, kRowWidth);
        }
    }

    // 7. Nothing playable: the default title phrase (an entry without letters
    // would make a round that cannot be played).
    if (countLetters(currentUpWord_) + countLetters(currentLowWord_) == 0) {
        currentUpWord_ = kDefaultTitleUpWord;
        currentLowWord_ = kDefaultTitleLowWord;
    }

    // 8. Remember the marks in the file.
    writeBack();
}

void TWordList::writeBack() {
    if (marksFileName_.empty()) return;  // nothing loaded yet: nothing to remember
    try {
        const bool inPlace = marksFileName_ == loadedFileName_;
        marksFileName_ = writeTopicFile(marksFileName_, entries_);
        if (inPlace) loadedFileName_ = marksFileName_;
    } catch (const FileError& e) {
        AddWarning(std::string(e.what()) + ". The used phrases of this topic are not remembered.");
    }
}

RandomTopicDraw TWordList::DrawRandomTopic(const std::filesystem::path& saveFolder,
                                           std::string_view playerName,
                                           const std::filesystem::path& defaultTopicsFolder,
                                           const std::filesystem::path& miscTopicsFolder) {
    RandomTopicDraw draw;

    // 1. The player's list, or else the default list.
    std::optional<std::filesystem::path> listFile;
    if (!playerName.empty())
        listFile = findFileNoCase(saveFolder, std::string(playerName) + std::string(kRandomListSuffix));
    if (!listFile) listFile = findFileNoCase(saveFolder, kRandomAllListFileName);
    if (!listFile) {
        AddWarning("Cannot open the random topic list " +
                   quotedPath(saveFolder / std::string(kRandomAllListFileName)));
        return draw;
    }
    std::vector<std::string> lines;
    try {
        lines = readRandomList(*listFile);
    } catch (const FileError& e) {
        AddWarning(e.what());
        return draw;
    }

    // 2. One line at random; a line naming no playable topic is skipped and
    // another is drawn among the rest. Blank lines name nothing.
    std::vector<std::string> candidates;
    for (std::string& line : lines)
        if (!line.empty()) candidates.push_back(std::move(line));
    std::vector<std::pair<std::string, std::string>> skipped;  // name, why
    while (!candidates.empty()) {
        const auto k = static_cast<std::size_t>(random_.RandInt(static_cast<int>(candidates.size())));
        const std::string name = candidates[k];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
        // The first line drawn names the round when nothing can be played.
        if (draw.Name.empty()) {
            draw.Name = name;
            draw.Caption = asciiUpper(name);
        }
        // 3. The built-in folder first, then the extra folder.
        auto file = findTopicFile(defaultTopicsFolder, name, kDefaultTopicExtension);
        if (!file) file = findTopicFile(miscTopicsFolder, name, kDefaultTopicExtension);
        if (!file) {
            skipped.emplace_back(name, "there is no topic of that name");
            continue;
        }
        try {
            LoadTopic(*file);
        } catch (const FileError& e) {
            skipped.emplace_back(name, e.what());
            continue;
        }
        draw.Name = name;
        draw.Caption = asciiUpper(name);
        draw.Loaded = true;
        draw.File = loadedFileName_;
        break;
    }

    // 4. Every topic that had to be skipped is told once; when none could
    // be loaded the topic loaded before stays.
    std::string told;
    for (const auto& [name, why] : skipped)
        if (reportedSkips_.insert(asciiLower(name)).second) told += "\n\"" + escapeBytes(name) + "\": " + why;
    if (!told.empty())
        AddWarning("The random topic list " + quotedPath(*listFile) +
                   " names topics that cannot be played; they are skipped:" + told);
    return draw;
}

// Warnings of one round add up: each is told.
void TWordList::AddWarning(const std::string& text) {
    if (!warning_.empty()) warning_ += "\n";
    warning_ += text;
}

std::string TWordList::TakeWarning() {
    std::string w = std::move(warning_);
    warning_.clear();
    return w;
}

}  // namespace sagerun
