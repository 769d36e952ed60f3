#pragma once
// TRandomListDialog: the dialog where a player builds a personal random topic
// list, drawn inside the game window over the topic selection (the form
// shows it as its modal dialog: nothing else is drawn or takes input while
// it is open).
//
// The topic tree by category on the left, the chosen list on the right. A
// double click on a topic, or ">>" (Space or Insert in the tree), adds it;
// Delete Selected (Delete in the list) removes a line; Clear All empties the
// list after asking; Save & Close (Enter) writes the list once it holds at
// least three topics; Cancel (Esc) closes and writes nothing. Alt with the
// underlined letter presses a button; Tab moves between tree and list; the
// arrow keys, Page Up/Down, Home and End move in either; the wheel scrolls
// the one under the mouse.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gfx/Picture.hpp"
#include "gfx/StageObject.hpp"
#include "topics/DialogButtonClass.hpp"
#include "topics/DialogPromptClass.hpp"
#include "topics/DialogScrollBarClass.hpp"
#include "topics/RandomListModel.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TRandomListDialog : public TStageObject, public TScreenObject {
   public:
    static constexpr int kWidth = 539, kHeight = 388;
    static constexpr int kRowHeight = 16;
    // Clicks on the same row within this many frames make a double click.
    static constexpr int kDoubleClickFrames = 15;

    TRandomListDialog();

    int Left = 50, Top = 46;
    // Whether a topic of that name can be found (lines that cannot are
    // shown in red).
    std::function<bool(const std::string&)> TopicExists;
    std::function<void()> OnClose;

    // Opens the dialog on the player's list file (which need not exist) with
    // the topic tree. Throws when the background picture cannot be loaded.
    void Open(const std::filesystem::path& background, const std::filesystem::path& listFile,
              std::vector<TTreeCategory> tree);
    bool IsOpen() const { return open_; }

    // What the buttons do.
    void AddSelected();
    void DeleteSelected();
    void ClearAll();
    void SaveAndClose();
    void Cancel();

    TRandomListModel Model;
    TDialogButton AddButton, CancelButton, SaveButton, DeleteButton, ClearButton;
    const TDialogPrompt& Prompt() const { return prompt_; }
    bool TreeHasFocus() const { return treeFocus_; }

    // Where a row shows now (its middle, in surface pixels), for the mouse.
    SDL_Point TreeRowPoint(int visibleRow) const;
    SDL_Point ListRowPoint(int line) const;
    SDL_Rect TreeBox() const;
    SDL_Rect ListBox() const;

    void Draw() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int button, int x, int y) override;
    void MouseUp(int button, int x, int y) override;
    void MouseWheel(int x, int y, int notches) override;
    void KeyDown(SDL_Keycode key, Uint16 modifiers) override;

   private:
    void PlaceButtons();
    std::vector<TDialogButton*> Buttons();
    void Close();
    void ClickTree(int y);
    void ClickList(int y);
    void TreeKey(SDL_Keycode key);
    void ListKey(SDL_Keycode key);
    void SyncScrollBars();
    bool Exists(const std::string& name);
    void DrawLabels();
    void DrawTree();
    void DrawList();

    bool open_ = false;
    bool treeFocus_ = true;
    std::filesystem::path listFile_;
    Picture background_;
    TDialogScrollBar treeBar_, listBar_;
    TDialogPrompt prompt_;
    int frame_ = 0;
    int lastClickFrame_ = -1000;
    TTreeRow lastClickRow_{-1, -1};
    std::map<std::string, bool> exists_;  // by lower-cased name
};

}  // namespace sagerun
