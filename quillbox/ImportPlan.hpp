#pragma once
// Adding the phrases of a word list to a topic's list as if each had been
// typed and added: the same checks as Add, counted instead of shown one by
// one, and a summary for the player.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillbox {

struct ImportCounts {
    int added = 0;
    int tooLong = 0;     // too long for two rows of 16
    int noLetter = 0;    // no letter A..Z after folding
    int fewLetters = 0;  // fewer than 4 letters
    int duplicate = 0;   // already in the list (or earlier in the file)
    int listFull = 0;    // the list already held 500

    int skipped() const { return tooLong + noLetter + fewLetters + duplicate + listFull; }
    int phrases() const { return added + skipped(); }
};

class ImportPlan {
   public:
    // `existingItems`: the list items already there ("UPPER|LOWER").
    explicit ImportPlan(std::span<const std::string> existingItems = {});

    // One phrase of the file; `barSplits` when a '|' in it gives the split.
    void add(std::u32string_view phrase, bool barSplits);

    // The new items in file order, each as the list holds it.
    const std::vector<std::string>& items() const { return items_; }
    const ImportCounts& counts() const { return counts_; }

   private:
    std::unordered_set<std::string> known_;
    std::size_t listSize_;
    std::vector<std::string> items_;
    ImportCounts counts_;
};

// "Added 12 phrases." or "Added 12 phrases; skipped 3: 1 too long for two rows
// of 16, 2 already in the list." Only the reasons that happened are named.
std::string importSummary(const ImportCounts& counts);

}  // namespace quillbox
