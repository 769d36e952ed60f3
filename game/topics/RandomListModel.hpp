#pragma once
// What the random topic list dialog edits, without the drawing: the topic
// tree by category, the player's list, and the rules between them.
//
// - Adding takes a topic row of the tree (a category row adds nothing) and
//   appends its name unless the list holds it already (letter case aside).
// - Deleting removes the selected line; the line after it, or else the one
//   before, is selected next.
// - The list can be saved once it holds at least three topics.
// - A loaded list drops blank lines, names that cannot be topic names and
//   repeated names.

#include <cstddef>
#include <string>
#include <vector>

namespace sagerun {

class TTopicList;

struct TTreeCategory {
    std::string Name;                 // "MUSIC", ...
    std::vector<std::string> Topics;  // topic names, the keys of their files
    bool Expanded = false;
};

// A row of the tree as it shows: a category (Topic -1) or one of its topics.
struct TTreeRow {
    int Category = 0;  // 0-based
    int Topic = -1;
    bool IsCategory() const { return Topic < 0; }
    friend bool operator==(const TTreeRow&, const TTreeRow&) = default;
};

class TRandomListModel {
   public:
    static constexpr std::size_t kMinTopics = 3;

    // The tree of the dialog: the built-in categories and the extra topics
    // as the browser lists them.
    static std::vector<TTreeCategory> TreeFromBrowser(const TTopicList& browser);

    std::vector<TTreeCategory> Tree;
    std::vector<std::string> Lines;
    int SelectedLine = -1;  // 0-based; -1: none
    TTreeRow TreeSelection;

    void Load(const std::vector<std::string>& lines);

    // ---- the tree
    std::vector<TTreeRow> VisibleRows() const;
    int SelectedRowIndex() const;  // in VisibleRows(); -1 when hidden
    const std::string& RowText(const TTreeRow& row) const;
    void SelectRow(const TTreeRow& row) { TreeSelection = row; }
    void ToggleExpanded(int category);
    // Up and down the visible rows; left closes a category or goes up to
    // it, right opens a category or goes down into it.
    void TreeStep(int delta);
    void TreeLeft();
    void TreeRight();

    // ---- the list
    bool Contains(const std::string& name) const;
    bool Add(const TTreeRow& row);
    bool AddSelected() { return Add(TreeSelection); }
    bool DeleteSelected();
    void Clear();
    void ListStep(int delta);
    bool CanSave() const { return Lines.size() >= kMinTopics; }
};

}  // namespace sagerun
