#pragma once
// The lines of the six built-in categories of the topic browser, and the
// names the random list dialog gives the categories of its topic tree.

#include <span>
#include <string_view>

namespace sagerun {

inline constexpr int kTopicCategoryCount = 9;
inline constexpr int kBuiltInCategoryCount = 6;
inline constexpr int kMiscCategory = 7;
inline constexpr int kMyTopicsCategory = 8;
inline constexpr int kRandomListCategory = 9;

// One line of a built-in category. A header has no topic.
struct TBuiltInLine {
    int Line;                // 1-based; lines not listed are blank
    std::string_view Text;   // what the list shows
    std::string_view Topic;  // the topic name (file name without ".lsd"); empty for a header
};

// The lines of category 1..6, in line order; empty for any other category.
std::span<const TBuiltInLine> BuiltInLines(int category);

// The caption of categories 1..7 in the random list dialog's tree
// ("MUSIC" .. "MISCELLANEOUS"); empty for any other category.
std::string_view TreeCategoryName(int category);

}  // namespace sagerun
