/*
 * Sorts the phrases of a word list into those a topic's list can take and those it must skip. A
 * phrase first goes through fitPhrase, then the limit on the list's size, then the duplicate test,
 * and raises exactly one counter on the way; the ones that pass are also kept as items.
 * importSummary later turns the counters into one sentence.
 */
#include "ImportPlan.hpp"

#include "PhraseFitter.hpp"
#include "QuillboxText.hpp"

namespace quillbox {

namespace {

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Old items seed both the duplicate set and the size, so the limit covers old and new together:
// with 498 present, two more go in and the next counts as listFull.
ImportPlan::ImportPlan(std::span<const std::string> existingItems)
    : known_(existingItems.begin(), existingItems.end()), listSize_(existingItems.size()) {}

void ImportPlan::add(std::u32string_view phrase, bool barSplits) {
    const FittedPhrase fitted = fitPhrase(phrase, barSplits);
    switch (fitted.result) {
        case FitResult::NoLetter: ++counts_.noLetter; return;
        case FitResult::FewLetters: ++counts_.fewLetters; return;
        case FitResult::TooLong: ++counts_.tooLong; return;
        case FitResult::Fits: break;
    }
    // Add's order: the full list first, then the same item.
    if (listSize_ >= std::size_t(kMaxListItems)) {
        ++counts_.listFull;
        return;
    }
    std::string item = makeItem(fitted.upper, fitted.lower);
    // One insert both tests and records the item, which also catches repeats within the file. The
    // set takes a copy, so the move below still has the whole text.
    if (!known_.insert(item).second) {
        ++counts_.duplicate;
        return;
    }
    items_.push_back(std::move(item));
    ++listSize_;
    ++counts_.added;
}

std::string importSummary(const ImportCounts& c) {
    std::string text = "Added " + count(c.added, "phrase", "phrases");
    if (c.skipped() == 0) return text + ".";
    text += "; skipped " + std::to_string(c.skipped()) + ":";
    const char* separator = " ";
    auto reason = [&](int n, const char* why) {
        if (n == 0) return;
        text += separator + std::to_string(n) + " " + why;
        // The first reason follows the colon after a space, later ones a comma.
        separator = ", ";
    };
    reason(c.tooLong, "too long for two rows of 16");
    reason(c.noLetter, "with no letter A-Z");
    reason(c.fewLetters, "with fewer than 4 letters");
    reason(c.duplicate, "already in the list");
    reason(c.listFull, "because the list is full at 500");
    return text + ".";
}

}  // namespace quillbox
