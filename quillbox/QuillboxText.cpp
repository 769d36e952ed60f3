/*
 * Converts phrase rows between the text typed in the fields, the single list item with both rows,
 * and the record of a topic file, and checks characters on the way. makeItem builds an item and
 * splitItem takes it apart, so both depend on '|' as the border. entriesFromItems fills a record
 * through splitItem, while phraseChangedBySaving sends a loaded record's rows through the same
 * joining, splitting and centring and compares the result. No function keeps state between calls.
 */
#include "QuillboxText.hpp"

#include <utility>
#include <vector>

namespace quillbox {

std::string splitItem(std::string_view item, ItemPart which) {
    const auto bar = item.find('|');
    if (bar == std::string_view::npos)
        return which == ItemPart::Upper ? std::string(item) : std::string();
    // With "AB|CD|EF" the border is at 2: Upper gives "AB" and Lower gives "CD|EF", so a later '|'
    // stays in the lower part.
    return std::string(which == ItemPart::Upper ? item.substr(0, bar) : item.substr(bar + 1));
}

std::string makeItem(std::string_view upper, std::string_view lower) {
    return sagerun::stripRow(upper) + "|" + sagerun::stripRow(lower);
}

std::string previewRow(std::string_view fieldText) {
    // The saved centring decides the number of leading spaces and whether the
    // row shows at all; the preview puts them in front of the text as typed.
    const std::string saved = sagerun::centreRow(fieldText);
    if (saved.empty()) return {};
    // Only the number of leading spaces is taken from the centred row. If it begins with 5 and the
    // field holds " CAT", 6 spaces stand before the C; what then passes kRowWidth is cut off at
    // the right.
    const std::size_t lead = saved.find_first_not_of(' ');
    std::string shown = std::string(lead == std::string::npos ? 0 : lead, ' ');
    shown += fieldText;
    if (shown.size() > std::size_t(sagerun::kRowWidth)) shown.resize(sagerun::kRowWidth);
    return shown;
}

std::optional<int> letterPattern(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c == ' ') return 26;
    if (c == '\'') return 27;
    if (c == '-') return 28;
    return std::nullopt;
}

// Accepts the same 29 characters that letterPattern numbers; the two must change together, or an
// accepted character has no number.
bool isRowCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'' || c == '-';
}

bool isTopicNameCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case ' ': case '&': case '\'': case '(': case ')': case '-': case '.': case '[': case ']':
        return true;
    default:
        return false;
    }
}

TopicNameCheck checkTopicName(std::string_view name) {
    if (name.empty()) return TopicNameCheck::Empty;
    if (name.size() > std::size_t(kMaxTopicNameLength)) return TopicNameCheck::BadCharacter;
    for (char c : name)
        if (!isTopicNameCharacter(c)) return TopicNameCheck::BadCharacter;
    // front() and back() need a non-empty name, which the first check ensures.
    if (name.front() == '.' || name.back() == '.' || name.back() == ' ')
        return TopicNameCheck::BadShape;
    if (name.find_first_not_of(". ") == std::string_view::npos) return TopicNameCheck::BadShape;
    return TopicNameCheck::Fine;
}

std::string printableRow(std::string_view row) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : row) {
        // char may be signed, and 0xE9 would then be a negative index into hex; as unsigned it
        // gives 14 and 9, printed as \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> phraseChangedBySaving(const sagerun::TWordEntries& entries) {
    auto shown = [](const std::string& upper, const std::string& lower) {
        return "(\"" + printableRow(upper) + "\" / \"" + printableRow(lower) + "\")";
    };
    int number = 0;
    for (const auto& [upper, lower] : sagerun::editableRows(entries)) {
        ++number;
        // The way the rows go: into the list as one item, out of it when saved.
        const std::string item = makeItem(upper, lower);
        const std::string savedUpper = sagerun::stripRow(sagerun::centreRow(splitItem(item, ItemPart::Upper)));
        const std::string savedLower = sagerun::stripRow(sagerun::centreRow(splitItem(item, ItemPart::Lower)));
        if (savedUpper != upper || savedLower != lower)
            return "phrase " + std::to_string(number) + " " + shown(upper, lower) +
                   " would be saved as " + shown(savedUpper, savedLower);
    }
    return std::nullopt;
}

sagerun::TWordEntries entriesFromItems(std::span<const std::string> items) {
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(items.size());
    for (const std::string& item : items)
        rows.emplace_back(splitItem(item, ItemPart::Upper), splitItem(item, ItemPart::Lower));
    return sagerun::entriesFromRows(rows);
}

std::string topicNameOfFile(std::string_view fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    // The last four characters go without a search for a dot. "topics/BIRDS.abc" becomes
    // "BIRDS.abc", 9 characters, of which 5 stay; 4 or fewer leave an empty name.
    if (fileName.size() <= 4) return {};
    return std::string(fileName.substr(0, fileName.size() - 4));
}

}  // namespace quillbox
