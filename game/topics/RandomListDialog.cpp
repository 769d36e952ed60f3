/*
 * Runs a modal editor for a topic list: the mouse and key handlers change Model, and Draw paints
 * what Model and the two scroll bars hold. While prompt_ is shown it takes the presses and keys,
 * and the wheel does nothing. The bars keep their own row counts, so SyncScrollBars has to run
 * after rows come or go and before a bar's Show. Open must come first: it fills Model and places
 * buttons and bars, and until it sets open_ input is ignored and nothing is painted.
 */
#include "topics/RandomListDialog.hpp"

#include <algorithm>

#include "TopicFile.hpp"
#include "gfx/BackSurface.hpp"
#include "topics/DialogPalette.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

constexpr const char* kTooFewTopics = "Please add at least 3 topics in the right list";
constexpr const char* kClearQuestion = "Clear all selected topics in the list?";

// The two slots of the background picture, relative to the dialog.
constexpr SDL_Rect kTreeSlot{24, 48, 233, 273};
constexpr SDL_Rect kListSlot{296, 48, 217, 289};

CanvasFont TextFont(unsigned style = fsNone, SDL_Color colour = dialog_palette::kInk) {
    return CanvasFont{"MS Sans Serif", 10, style, colour};
}

// The right and bottom edges lie outside, so rectangles that touch never both claim a point.
bool InRect(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// Drawing confined to a rectangle of the surface for as long as it lives.
class TClip {
   public:
    TClip(SDL_Surface* surface, const SDL_Rect& r) : surface_(surface) {
        SDL_SetClipRect(surface_, &r);
    }
    // A null rectangle opens the whole surface again instead of restoring an earlier clip, so two
    // of these must not be nested.
    ~TClip() { SDL_SetClipRect(surface_, nullptr); }

   private:
    SDL_Surface* surface_;
};

}  // namespace

// The handlers are set once here; later calls of PlaceButtons carry them over to the rebuilt
// buttons.
TRandomListDialog::TRandomListDialog() {
    PlaceButtons();
    AddButton.OnClick = [this] { AddSelected(); };
    CancelButton.OnClick = [this] { Cancel(); };
    SaveButton.OnClick = [this] { SaveAndClose(); };
    DeleteButton.OnClick = [this] { DeleteSelected(); };
    ClearButton.OnClick = [this] { ClearAll(); };
}

// The buttons at their places in the dialog, wherever the dialog stands.
void TRandomListDialog::PlaceButtons() {
    auto place = [this](TDialogButton& b, SDL_Rect at, const char* caption, int accelerator,
                        bool isDefault = false) {
        // The button is replaced as a whole below, which would lose its handler, so the handler is
        // taken out first and put back afterwards.
        auto onClick = std::move(b.OnClick);
        b = TDialogButton({Left + at.x, Top + at.y, at.w, at.h}, caption, accelerator, isDefault);
        b.OnClick = std::move(onClick);
    };
    place(AddButton, {263, 97, 28, 22}, ">>", -1);
    place(CancelButton, {32, 336, 105, 33}, "Cancel", 0);
    place(SaveButton, {152, 336, 105, 33}, "Save & Close", 0, true);
    place(DeleteButton, {304, 344, 113, 25}, "Delete Selected", 0);
    place(ClearButton, {432, 344, 73, 25}, "Clear All", 6);
}

std::vector<TDialogButton*> TRandomListDialog::Buttons() {
    return {&AddButton, &CancelButton, &SaveButton, &DeleteButton, &ClearButton};
}

SDL_Rect TRandomListDialog::TreeBox() const {
    return {Left + kTreeSlot.x, Top + kTreeSlot.y, kTreeSlot.w, kTreeSlot.h};
}

SDL_Rect TRandomListDialog::ListBox() const {
    return {Left + kListSlot.x, Top + kListSlot.y, kListSlot.w, kListSlot.h};
}

// The reverse of the sum in ClickTree: with Top() 3, row 5 lies 2 * 16 + 8 = 40 pixels below the
// box's top, and 40 / 16 + 3 gives 5 again. A row scrolled out of sight yields a point outside the
// box.
SDL_Point TRandomListDialog::TreeRowPoint(int visibleRow) const {
    const SDL_Rect box = TreeBox();
    return {box.x + 60, box.y + (visibleRow - treeBar_.Top()) * kRowHeight + kRowHeight / 2};
}

SDL_Point TRandomListDialog::ListRowPoint(int line) const {
    const SDL_Rect box = ListBox();
    return {box.x + 60, box.y + (line - listBar_.Top()) * kRowHeight + kRowHeight / 2};
}

// ---- opening and closing -------------------------------------------------------

void TRandomListDialog::Open(const std::filesystem::path& background,
                           const std::filesystem::path& listFile, std::vector<TTreeCategory> tree) {
    // Loading comes before the other members are touched, so a failure leaves the model, the list
    // path and the prompt as they were.
    background_.LoadFromFile(background);  // throws: the dialog stays shut
    listFile_ = listFile;
    Model = TRandomListModel{};
    Model.Tree = std::move(tree);
    // Answers are remembered for one opening only, so topics that appeared or vanished since the
    // last one are asked about afresh.
    exists_.clear();
    prompt_ = TDialogPrompt{};
    treeFocus_ = true;
    lastClickFrame_ = -1000;
    // Left and Top may have changed since the constructor ran. Buttons and bars get absolute
    // positions here, so both values must be set before Open.
    PlaceButtons();
    const std::filesystem::path folder = listFile.parent_path();
    // A missing file is no error: the list simply starts empty. A bare file name has an empty
    // parent path, which is searched as the current folder.
    if (auto file = findFileNoCase(folder.empty() ? "." : folder, listFile.filename().string())) {
        try {
            // When reading throws, Load is never reached, so Model keeps its tree and an empty
            // list, and the dialog still opens with the note on top.
            Model.Load(readRandomList(*file));
        } catch (const FileError& e) {
            prompt_.Inform(std::string(e.what()) + ". The list starts empty.",
                           {Left, Top, kWidth, kHeight});
        }
    }
    treeBar_ = TDialogScrollBar{};
    listBar_ = TDialogScrollBar{};
    const SDL_Rect treeBox = TreeBox(), list = ListBox();
    treeBar_.Bounds = {treeBox.x + treeBox.w - TDialogScrollBar::kWidth, treeBox.y,
                       TDialogScrollBar::kWidth, treeBox.h};
    listBar_.Bounds = {list.x + list.w - TDialogScrollBar::kWidth, list.y,
                       TDialogScrollBar::kWidth, list.h};
    // Only whole rows count: 273 / 16 gives 17 for the tree and 289 / 16 gives 18 for the list,
    // each leaving one pixel over.
    treeBar_.Page = treeBox.h / kRowHeight;
    listBar_.Page = list.h / kRowHeight;
    SyncScrollBars();
    open_ = true;
}

void TRandomListDialog::Close() {
    open_ = false;
    background_.Clear();
    // Runs last, when the dialog already counts as closed and its picture is released, so the
    // callback finds IsOpen() false.
    if (OnClose) OnClose();
}

void TRandomListDialog::Cancel() { Close(); }

void TRandomListDialog::SaveAndClose() {
    const SDL_Rect area{Left, Top, kWidth, kHeight};
    // Both this refusal and a failed write return before Close, so the dialog stays open and the
    // player's list is not lost.
    if (!Model.CanSave()) return prompt_.Inform(kTooFewTopics, area);
    try {
        writeRandomList(listFile_, Model.Lines);
    } catch (const FileError& e) {
        return prompt_.Inform(e.what(), area);
    }
    Close();
}

// ---- the list's operations -----------------------------------------------------

void TRandomListDialog::AddSelected() {
    if (Model.AddSelected()) {
        // The new Total must be in place before Show. When an 18-line list grows to 19, the old
        // count would hold the top at 0 and leave the new line hidden; with the new count it moves
        // to 1.
        SyncScrollBars();
        listBar_.Show(int(Model.Lines.size()) - 1);
    }
}

void TRandomListDialog::DeleteSelected() {
    if (Model.DeleteSelected()) {
        SyncScrollBars();
        listBar_.Show(Model.SelectedLine);
    }
}

void TRandomListDialog::ClearAll() {
    if (Model.Lines.empty()) return;
    // Ask returns at once and the list is still full then. The clearing runs later, when the
    // question is answered Yes, and the bars are matched to the empty list there.
    prompt_.Ask(kClearQuestion, {Left, Top, kWidth, kHeight}, [this] {
        Model.Clear();
        SyncScrollBars();
    });
}

void TRandomListDialog::SyncScrollBars() {
    treeBar_.Total = int(Model.VisibleRows().size());
    // Setting the top to itself looks idle but clamps it to the new count: a list at top 5 that
    // shrinks from 23 to 18 lines with a page of 18 goes back to 0.
    treeBar_.SetTop(treeBar_.Top());
    listBar_.Total = int(Model.Lines.size());
    listBar_.SetTop(listBar_.Top());
}

// DrawList asks this for each line in sight on every frame, so TopicExists is called once per
// lower-cased name and its answer kept until the next Open. With no TopicExists set, each name
// counts as found.
bool TRandomListDialog::Exists(const std::string& name) {
    if (!TopicExists) return true;
    const std::string key = asciiLower(name);
    auto it = exists_.find(key);
    if (it == exists_.end()) it = exists_.emplace(key, TopicExists(name)).first;
    return it->second;
}

// ---- the mouse -----------------------------------------------------------------

void TRandomListDialog::MouseMove(int x, int y) {
    if (!open_) return;
    bool hand = false;
    if (prompt_.Shown()) {
        hand = prompt_.MouseMove(x, y);
    } else {
        // The call stands before the || so that each button hears of the move, even after one has
        // already asked for the hand; the other order would skip the rest.
        for (TDialogButton* button : Buttons()) hand = button->MouseMove(x, y) || hand;
        treeBar_.MouseMove(x, y);
        listBar_.MouseMove(x, y);
    }
    if (hand && Cursor) Cursor->SetHand();
}

void TRandomListDialog::MouseDown(int button, int x, int y) {
    if (!open_ || button != SDL_BUTTON_LEFT) return;
    if (prompt_.Shown()) return prompt_.MouseDown(x, y);
    for (TDialogButton* b : Buttons()) b->MouseDown(x, y);
    // The bars lie inside the tree and list boxes, so they are tried first; otherwise a press on a
    // bar would also select the row beside it.
    if (treeBar_.MouseDown(x, y)) {
        treeFocus_ = true;
        return;
    }
    if (listBar_.MouseDown(x, y)) {
        treeFocus_ = false;
        return;
    }
    if (InRect(TreeBox(), x, y)) ClickTree(y);
    if (InRect(ListBox(), x, y)) ClickList(y);
}

void TRandomListDialog::MouseUp(int button, int x, int y) {
    if (!open_ || button != SDL_BUTTON_LEFT) return;
    if (prompt_.Shown()) return prompt_.MouseUp(x, y);
    treeBar_.MouseUp();
    listBar_.MouseUp();
    for (TDialogButton* b : Buttons()) {
        b->MouseUp(x, y);
        // A button's click may close the dialog or raise a prompt, and the buttons after it must
        // then not get this release.
        if (!open_ || prompt_.Shown()) break;
    }
}

void TRandomListDialog::MouseWheel(int x, int y, int notches) {
    if (!open_ || prompt_.Shown()) return;
    // A positive notch count moves towards the top, three rows a notch; ScrollBy stops at either
    // end.
    if (InRect(TreeBox(), x, y)) treeBar_.ScrollBy(-3 * notches);
    if (InRect(ListBox(), x, y)) listBar_.ScrollBy(-3 * notches);
}

// A single click selects a row and, on a category, opens or closes it. A second click on the same
// row in time adds a topic but leaves a category alone, so a double click there toggles it once
// instead of twice.
void TRandomListDialog::ClickTree(int y) {
    treeFocus_ = true;
    const int index = (y - TreeBox().y) / kRowHeight + treeBar_.Top();
    const std::vector<TTreeRow> rows = Model.VisibleRows();
    if (index < 0 || index >= int(rows.size())) return;
    const TTreeRow row = rows[index];
    // Time is counted in calls of Draw: a first click at frame 100 pairs with a second up to frame
    // 115. The start value of -1000 keeps the very first click from counting as a second.
    const bool twice = row == lastClickRow_ && frame_ - lastClickFrame_ <= kDoubleClickFrames;
    Model.SelectRow(row);
    if (twice) {
        lastClickFrame_ = -1000;  // a third click starts afresh
        if (!row.IsCategory()) AddSelected();
        return;
    }
    lastClickRow_ = row;
    lastClickFrame_ = frame_;
    if (row.IsCategory()) {
        Model.ToggleExpanded(row.Category);
        SyncScrollBars();
    }
}

void TRandomListDialog::ClickList(int y) {
    treeFocus_ = false;
    const int line = (y - ListBox().y) / kRowHeight + listBar_.Top();
    // A click below the last line moves the focus to the list but keeps the old selection.
    if (line >= 0 && line < int(Model.Lines.size())) Model.SelectedLine = line;
}

// ---- the keys ------------------------------------------------------------------

void TRandomListDialog::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    if (!open_) return;
    if (prompt_.Shown()) return prompt_.KeyDown(key);
    // With Alt held, a key either presses a button or does nothing, so Alt with Enter does not
    // save and Alt with an arrow does not move the selection.
    if (modifiers & KMOD_ALT) {
        for (TDialogButton* b : Buttons())
            if (b->Accelerator() != 0 && SDL_Keycode(b->Accelerator()) == key) return b->Click();
        return;
    }
    switch (key) {
        case SDLK_ESCAPE: return Cancel();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return SaveAndClose();
        case SDLK_TAB: treeFocus_ = !treeFocus_; return;
        default: break;
    }
    if (treeFocus_)
        TreeKey(key);
    else
        ListKey(key);
}

void TRandomListDialog::TreeKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: Model.TreeStep(-1); break;
        case SDLK_DOWN: Model.TreeStep(+1); break;
        // One row less than a page, so a row of the old view stays in sight: a page of 17 steps by
        // 16.
        case SDLK_PAGEUP: Model.TreeStep(-treeBar_.Page + 1); break;
        case SDLK_PAGEDOWN: Model.TreeStep(treeBar_.Page - 1); break;
        // Larger than any list expected here; TreeStep clamps it to the first or last row.
        case SDLK_HOME: Model.TreeStep(-100000); break;
        case SDLK_END: Model.TreeStep(+100000); break;
        case SDLK_LEFT: Model.TreeLeft(); break;
        case SDLK_RIGHT: Model.TreeRight(); break;
        case SDLK_SPACE:
        case SDLK_INSERT:
            if (Model.TreeSelection.IsCategory())
                Model.ToggleExpanded(Model.TreeSelection.Category);
            else
                AddSelected();
            break;
        // Returning here skips the scrolling below, so an unrelated key does not pull a view moved
        // by the wheel back to the selection.
        default: return;
    }
    // Opening or closing a category changes the number of rows, so the bar must learn the new
    // count before it scrolls to the selection.
    SyncScrollBars();
    treeBar_.Show(Model.SelectedRowIndex());
}

void TRandomListDialog::ListKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: Model.ListStep(-1); break;
        case SDLK_DOWN: Model.ListStep(+1); break;
        case SDLK_PAGEUP: Model.ListStep(-listBar_.Page + 1); break;
        case SDLK_PAGEDOWN: Model.ListStep(listBar_.Page - 1); break;
        case SDLK_HOME: Model.ListStep(-100000); break;
        case SDLK_END: Model.ListStep(+100000); break;
        case SDLK_DELETE:
        case SDLK_BACKSPACE: DeleteSelected(); break;
        default: return;
    }
    // After a deletion the bar's count is already up to date. With nothing selected the row is -1,
    // which Show ignores.
    listBar_.Show(Model.SelectedLine);
}

// ---- drawing -------------------------------------------------------------------

void TRandomListDialog::Draw() {
    // Counted even while the dialog is shut, since ClickTree measures double clicks by it.
    ++frame_;
    if (!open_ || !DXDraw) return;
    DXDraw->Draw(Left, Top, background_);
    DrawLabels();
    DrawTree();
    DrawList();
    for (TDialogButton* b : Buttons()) b->Draw(*DXDraw);
    // Comes last so that the board lies over everything else.
    prompt_.Draw(*DXDraw);
}

void TRandomListDialog::DrawLabels() {
    BackSurface& canvas = *DXDraw;
    canvas.Font = TextFont(fsBold);
    canvas.TextOut(Left + 24, Top + 24, "Double-click");
    canvas.Font = TextFont();
    canvas.TextOut(Left + 113, Top + 24, "a topic to add it to the list:");
    canvas.TextOut(Left + 296, Top + 24, "My Random Topic List:");
}

void TRandomListDialog::DrawTree() {
    using namespace dialog_palette;
    BackSurface& canvas = *DXDraw;
    const SDL_Rect box = TreeBox();
    canvas.FillRect(box.x, box.y, box.x + box.w, box.y + box.h, kParchment);
    // Text may run to the box's edge when no bar is needed; otherwise it is cut off where the bar
    // begins.
    const int textRight = box.x + box.w - (treeBar_.Needed() ? TDialogScrollBar::kWidth : 0);
    {
        // The inner block ends the clip before the bar is drawn; the bar lies outside the clipped
        // area and would not appear.
        TClip clip(canvas.Surface(), {box.x, box.y, textRight - box.x, box.h});
        const std::vector<TTreeRow> rows = Model.VisibleRows();
        const int selected = Model.SelectedRowIndex();
        for (int i = treeBar_.Top(); i < int(rows.size()) && i < treeBar_.Top() + treeBar_.Page;
             ++i) {
            const TTreeRow& row = rows[i];
            const int y = box.y + (i - treeBar_.Top()) * kRowHeight;
            const std::string& text = Model.RowText(row);
            const int tx = box.x + (row.IsCategory() ? 20 : 38);
            canvas.Font = TextFont(row.IsCategory() ? fsBold : fsNone);
            if (i == selected) {
                const int w = canvas.TextWidth(text);
                canvas.FillRect(tx - 3, y, tx + w + 3, y + kRowHeight,
                                treeFocus_ ? kBrass : kParchmentShadow);
            }
            if (row.IsCategory()) {
                // The box that opens and closes the category.
                const int bx = box.x + 5, by = y + 3;
                canvas.FillRect(bx, by, bx + 10, by + 10, kBrassShadow);
                canvas.FillRect(bx + 1, by + 1, bx + 9, by + 9, kCream);
                canvas.FillRect(bx + 2, by + 4, bx + 8, by + 6, kInk);
                // The flat stroke above makes a minus for an open category; a closed one gets the
                // upright stroke as well, making a plus.
                if (!Model.Tree[row.Category].Expanded)
                    canvas.FillRect(bx + 4, by + 2, bx + 6, by + 8, kInk);
            } else {
                canvas.FillRect(box.x + 26, y + 7, box.x + 30, y + 10, kBrassShadow);
            }
            canvas.TextOut(tx, y + 1, text);
        }
    }
    treeBar_.Draw(canvas);
}

void TRandomListDialog::DrawList() {
    using namespace dialog_palette;
    BackSurface& canvas = *DXDraw;
    const SDL_Rect box = ListBox();
    canvas.FillRect(box.x, box.y, box.x + box.w, box.y + box.h, kParchment);
    const int textRight = box.x + box.w - (listBar_.Needed() ? TDialogScrollBar::kWidth : 0);
    {
        TClip clip(canvas.Surface(), {box.x, box.y, textRight - box.x, box.h});
        for (int i = listBar_.Top();
             i < int(Model.Lines.size()) && i < listBar_.Top() + listBar_.Page; ++i) {
            const int y = box.y + (i - listBar_.Top()) * kRowHeight;
            // The selection is brass in the half that has the keyboard focus and dull in the
            // other, the reverse of the test in DrawTree.
            if (i == Model.SelectedLine)
                canvas.FillRect(box.x, y, textRight, y + kRowHeight,
                                treeFocus_ ? kParchmentShadow : kBrass);
            const std::string& name = Model.Lines[i];
            const bool found = Exists(name);
            canvas.Font = TextFont(fsNone, found ? kInk : kRed);
            canvas.TextOut(box.x + 6, y + 1, found ? name : name + " (not found)");
        }
    }
    listBar_.Draw(canvas);
}

}  // namespace sagerun
