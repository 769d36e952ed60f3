// Fuzz target: any bytes as a word list, read as KVTML, as text and as a file
// of unknown kind, and imported into an empty list. Reading may refuse the
// bytes, never crash or hang, and whatever is added must be a phrase the
// window could have added itself.

#include "ImportPlan.hpp"
#include "QuillboxText.hpp"
#include "TopicFile.hpp"
#include "WordListReader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

bool isFineRow(const std::string& row) {
    if (row.size() > std::size_t(quillbox::kMaxRowLength)) return false;
    if (!row.empty() && (row.front() == ' ' || row.back() == ' ')) return false;
    for (char c : row)
        if (!quillbox::isRowCharacter(c)) return false;
    return true;
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > quillbox::kMaxWordListBytes) return 0;  // the file reader never passes more
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"list.kvtml", "list.txt", "list"}) {
        quillbox::ImportPlan plan;
        try {
            quillbox::readWordList(bytes, name, [&](std::u32string_view phrase, bool barSplits) {
                plan.add(phrase, barSplits);
            });
        } catch (const quillbox::WordListError&) {
        }
        std::set<std::string> seen;
        for (const std::string& item : plan.items()) {
            const std::string upper = quillbox::splitItem(item, quillbox::ItemPart::Upper);
            const std::string lower = quillbox::splitItem(item, quillbox::ItemPart::Lower);
            check(isFineRow(upper) && isFineRow(lower));
            check(sagerun::countLetters(upper) + sagerun::countLetters(lower) >=
                  quillbox::kMinPhraseLetters);
            check(seen.insert(item).second);
        }
        check(plan.items().size() <= std::size_t(quillbox::kMaxListItems));
        check(plan.counts().added == int(plan.items().size()));
        check(!quillbox::importSummary(plan.counts()).empty());
    }
    return 0;
}
