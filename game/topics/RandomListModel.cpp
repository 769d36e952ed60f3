/*
 * Holds the topic tree, the chosen list and a selection in each, and changes them without knowing
 * about the screen. The tree is stored by category, while steps and clicks work on the flat rows
 * that VisibleRows builds afresh from the Expanded flags, so a row index is good only until a
 * category opens or closes. Load and Add both refuse a name already held, whatever its letter
 * case.
 */
#include "topics/RandomListModel.hpp"

#include <algorithm>

#include "TopicFile.hpp"
#include "topics/TopicListClass.hpp"

namespace sagerun {

std::vector<TTreeCategory> TRandomListModel::TreeFromBrowser(const TTopicList& browser) {
    std::vector<TTreeCategory> tree;
    // The browser counts categories and lines from 1, while the tree's indices start at 0, so
    // category 1 becomes Tree[0]. A category without selectable lines still gets its node.
    for (int category = 1; category <= kMiscCategory; ++category) {
        TTreeCategory node{std::string(TreeCategoryName(category)), {}, false};
        for (int line = 1; line <= browser.LastLine(category); ++line) {
            const TTopicLine& l = browser.Line(category, line);
            if (l.Selectable()) node.Topics.push_back(l.Topic);
        }
        tree.push_back(std::move(node));
    }
    return tree;
}

void TRandomListModel::Load(const std::vector<std::string>& lines) {
    Lines.clear();
    for (const std::string& line : lines)
        if (isValidTopicName(line) && !Contains(line)) Lines.push_back(line);
    SelectedLine = -1;
}

// ---- the tree ------------------------------------------------------------------

std::vector<TTreeRow> TRandomListModel::VisibleRows() const {
    std::vector<TTreeRow> rows;
    for (int c = 0; c < int(Tree.size()); ++c) {
        rows.push_back({c, -1});
        if (Tree[c].Expanded)
            for (int t = 0; t < int(Tree[c].Topics.size()); ++t) rows.push_back({c, t});
    }
    return rows;
}

int TRandomListModel::SelectedRowIndex() const {
    const std::vector<TTreeRow> rows = VisibleRows();
    const auto it = std::find(rows.begin(), rows.end(), TreeSelection);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

const std::string& TRandomListModel::RowText(const TTreeRow& row) const {
    // Static because a reference is returned: it must outlive the call. Add relies on the empty
    // text to refuse a row that is out of range.
    static const std::string kNone;
    if (row.Category < 0 || row.Category >= int(Tree.size())) return kNone;
    const TTreeCategory& node = Tree[row.Category];
    if (row.IsCategory()) return node.Name;
    return row.Topic < int(node.Topics.size()) ? node.Topics[row.Topic] : kNone;
}

void TRandomListModel::ToggleExpanded(int category) {
    if (category < 0 || category >= int(Tree.size())) return;
    Tree[category].Expanded = !Tree[category].Expanded;
    // A topic row that closes up leaves the selection on its category.
    if (!Tree[category].Expanded && TreeSelection.Category == category)
        TreeSelection = {category, -1};
}

void TRandomListModel::TreeStep(int delta) {
    const std::vector<TTreeRow> rows = VisibleRows();
    if (rows.empty()) return;
    // A selection that is not among the visible rows counts as row 0, so a step down from it lands
    // on row 1.
    const int at = std::max(0, SelectedRowIndex());
    TreeSelection = rows[std::clamp(at + delta, 0, int(rows.size()) - 1)];
}

void TRandomListModel::TreeLeft() {
    if (!TreeSelection.IsCategory())
        TreeSelection.Topic = -1;
    else if (Tree[TreeSelection.Category].Expanded)
        ToggleExpanded(TreeSelection.Category);
}

void TRandomListModel::TreeRight() {
    if (!TreeSelection.IsCategory()) return;
    TTreeCategory& node = Tree[TreeSelection.Category];
    if (!node.Expanded)
        node.Expanded = true;
    else if (!node.Topics.empty())
        TreeSelection.Topic = 0;
}

// ---- the list ------------------------------------------------------------------

bool TRandomListModel::Contains(const std::string& name) const {
    const std::string key = asciiLower(name);
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const std::string& l) { return asciiLower(l) == key; });
}

bool TRandomListModel::Add(const TTreeRow& row) {
    if (row.IsCategory()) return false;
    const std::string& name = RowText(row);
    if (name.empty() || Contains(name)) return false;
    Lines.push_back(name);
    return true;
}

bool TRandomListModel::DeleteSelected() {
    if (SelectedLine < 0 || SelectedLine >= int(Lines.size())) return false;
    Lines.erase(Lines.begin() + SelectedLine);
    // The index stays put, so the following line moves into it. Deleting index 2 of three lines
    // gives min(2, 1) = 1, and deleting the only line gives -1, no selection.
    SelectedLine = std::min(SelectedLine, int(Lines.size()) - 1);
    return true;
}

void TRandomListModel::Clear() {
    Lines.clear();
    SelectedLine = -1;
}

void TRandomListModel::ListStep(int delta) {
    if (Lines.empty()) return;
    SelectedLine = std::clamp(SelectedLine < 0 ? 0 : SelectedLine + delta, 0, int(Lines.size()) - 1);
}

}  // namespace sagerun
