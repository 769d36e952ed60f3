/*
 * Runs the player selection, name entry and deletion dialogs, and keeps the name list's selection,
 * the form's SelectedPlayerName and the remembered PlayerIndex in step. Links either set GameScene
 * directly or call ConfirmName, SelectPlayer or DeletePlayer, which change the list first and then
 * move to the next scene. ReadFiles has to run before SplashEnded and Closing, because both look
 * at the loaded list and Closing needs the file name set there. SelectPlayer compares the
 * selection with ActivePlayerName to decide whether the round is left and the listeners are told.
 */
#include "records/PlayersArea.hpp"

#include <system_error>

#include "AssetNames.hpp"
#include "GamePaths.hpp"
#include "TopicFile.hpp"
#include "records/GameSaveClass.hpp"
#include "records/PlayerName.hpp"
#include "records/RecordNoteBox.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

namespace {

// A name is typed between its spaces: "  PAT " is PAT.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Empty text or nothing but spaces has no first character and gives an empty name, which
    // ConfirmName replaces with the default one.
    if (first == std::string::npos) return {};
    // For "  PAT " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are
    // kept. Spaces inside a name stay.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TPlayersArea::TPlayersArea(TGame& form) : form_(form), listView_(NameList) {
    form.PlaceLink(NewUserLink, img::NewUserLink, 73, 426);
    form.PlaceLink(DeleteUserLink, img::DeleteUserLink, 130, 426);
    form.PlaceLink(SelectUserLink, img::SelectUserLink, 232, 425);
    form.PlaceLink(OKNameLink, img::OKNameLink, 396, 385);
    form.PlaceLink(CancelNameLink, img::CancelNameLink, 228, 386);
    form.PlaceLink(DelUserOKLink, img::GameQuitOKLink, 216, 323);
    form.PlaceLink(DelUserCancelLink, img::GameQuitCancelLink, 329, 323);

    NameList.Left = 80;
    NameList.Top = 274;
    listView_.SetStage(form.Stage);
    // A selection made in the view reaches the form at once, without waiting for the Select link.
    listView_.OnSelected = [this] { FollowSelection(); };
    NameInput.SetStage(form.Stage);
    NameInput.Left = 225;
    NameInput.Top = 346;
    NameInput.OnEntryConfirmed = [this](TNameInput&) { ConfirmName(); };

    // This link belongs to the menu area, but its click is wired here because it opens this area's
    // dialog.
    form.Area<TMenuArea>().ChangePlayerLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsUserSelect); };
    NewUserLink.OnClick = [this](TGameLink&) { OpenNameEntry(); };
    OKNameLink.OnClick = [this](TGameLink&) { ConfirmName(); };
    CancelNameLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsUserSelect); };
    DeleteUserLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsDelUserConfirm); };
    DelUserOKLink.OnClick = [this](TGameLink&) { DeletePlayer(); };
    DelUserCancelLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsUserSelect); };
    SelectUserLink.OnClick = [this](TGameLink&) { SelectPlayer(); };
}

void TPlayersArea::InitState() {
    ActivePlayerName.clear();
    FirstRunNaming = false;
}

std::string TPlayersArea::ReadFiles() {
    // The path is kept in the list, since Closing checks and saves the same file later.
    NameList.FileName = writablePath(form_.Folders.game, kNameListFileName);
    const RecordNote note = NameList.LoadNames();
    // The remembered index can only be applied once the names are loaded. FollowSelection and
    // ActivePlayerName come after it, so that both take the final selection and choosing that
    // player again does not count as a change.
    NameList.SetPreferred(form_.Options.PlayerIndex);
    FollowSelection();
    ActivePlayerName = NameList.SelectedName();
    return note.Message;
}

void TPlayersArea::SplashEnded() {
    FirstRunNaming = NameList.IsEmpty();
    if (FirstRunNaming) OpenNameEntry();
}

std::string TPlayersArea::Closing() {
    // Nobody named yet: no empty list is made.
    std::error_code ec;
    // A list emptied by deletions still has its file and is saved, so the deleted names do not
    // come back. With the error code, a failed check counts as "no file" instead of throwing.
    if (NameList.IsEmpty() && !std::filesystem::exists(NameList.FileName, ec)) return {};
    return NameList.SaveNames().Message;
}

void TPlayersArea::FollowSelection() {
    const std::string& name = NameList.SelectedName();
    // No selection clears the form's name altogether, so "no player" is never passed on as an
    // empty name.
    if (name.empty())
        form_.SelectedPlayerName.reset();
    else
        form_.SelectedPlayerName = name;
}

void TPlayersArea::OpenNameEntry() {
    // The entry is emptied before the scene opens, so the text typed last time does not show up
    // again.
    NameInput.SetEntry("");
    form_.GameScene.SetValue(gsAddPlayer);
}

void TPlayersArea::ConfirmName() {
    std::string name = Trimmed(NameInput.Entry());
    if (name.empty()) name = kDefaultPlayerName;
    // A full list or a name already in it adds nothing and shows nothing; the flow goes on with
    // whatever is selected.
    if (!NameList.IsFull() && !NameList.HasName(name)) ShowNote(*form_.Host.Messages, NameList.AddName(name));
    FollowSelection();
    if (FirstRunNaming)
        SelectPlayer();
    else
        form_.GameScene.SetValue(gsUserSelect);
}

void TPlayersArea::SelectPlayer() {
    // Pressing Select with nothing selected adds the default player first, so the name and index
    // are read only after this step.
    if (NameList.SelectedName().empty())
        ShowNote(*form_.Host.Messages, NameList.AddName(kDefaultPlayerName));
    FollowSelection();
    // The options are kept only when the index differs. It is stored in one byte, so list
    // positions must fit in 0 to 255.
    if (form_.Options.PlayerIndex != NameList.Selected()) {
        form_.Options.PlayerIndex = std::uint8_t(NameList.Selected());
        form_.KeepOptions();
    }
    // This is a copy, so the listeners get a name that stays the same even if one of them changes
    // the list.
    const std::string name = NameList.SelectedName();
    // Players are compared by name, not by index. If a deletion moves the same player from index 2
    // to 1, the option changes but the round goes on. For another player the round is left before
    // the listeners run.
    if (name != ActivePlayerName) {
        ActivePlayerName = name;
        // Nothing of the last player's game goes on for the new one.
        form_.Round->LeaveRound();
        for (const auto& listener : OnPlayerChanged) listener(name);
    }
    form_.GameScene.SetValue(gsMenu);
}

void TPlayersArea::DeletePlayer() {
    // The name is copied because DeleteSelected changes the selection, while the save, the topic
    // list and the message all need the old name.
    const std::string name = NameList.SelectedName();
    RecordNote note;
    // With no name selected there are no files to look for.
    if (!name.empty()) {
        TGameSave save;
        save.SavePath = form_.Folders.save;
        note.Add(save.DeleteSave(name));
        const std::string failed = deletePlayerFile(form_.Folders.save, name, kRandomListSuffix);
        if (!failed.empty())
            note.Add({RecordStatus::NotSaved,
                      "Cannot delete the random topic list of " + name + " (" + failed + ")."});
    }
    // The name goes even when one of its files could not be deleted. The notes are gathered so
    // that the player sees one box with a paragraph for each failure.
    note.Add(NameList.DeleteSelected());
    FollowSelection();
    ShowNote(*form_.Host.Messages, note);
    form_.GameScene.SetValue(gsUserSelect);
}

void TPlayersArea::DescribeScreens(TScreenTable& screens) {
    auto panel = [] { return std::string(pic::UserSelect); };

    // The live menu shows around the dialog; a new name can be typed only
    // while the list has a free slot.
    TScreen& select = screens.Describe(gsUserSelect);
    select.Panel = panel;
    select.Enter = [this] {
        // Only arriving from the menu records the name. On the way back from name entry or
        // deletion the earlier name must stay, or SelectPlayer would no longer notice that the
        // player has changed.
        if (form_.GameScene.Value() == gsMenu) ActivePlayerName = NameList.SelectedName();
        NewUserLink.SetVisible(!NameList.IsFull());
    };
    select.Beneath = [] { return gsMenu; };
    select.PanelAt = SDL_Point{50, 252};
    select.Objects = {&listView_, &NewUserLink, &DeleteUserLink, &SelectUserLink};
    // Esc does the same as Select here, so leaving the dialog also takes over the current
    // selection.
    select.EscapeLink = &SelectUserLink;
    select.EnterLink = &SelectUserLink;

    // Esc cancels; Enter reaches the entry, which confirms.
    TScreen& add = screens.Describe(gsAddPlayer);
    add.Panel = panel;
    add.SecondPanel = [] { return std::string(pic::AddUser); };
    add.Beneath = [] { return gsUserSelect; };
    add.SecondPanelAt = SDL_Point{200, 300};
    add.Objects = {&NameInput, &OKNameLink, &CancelNameLink};
    add.KeyPress = [this](char c) {
        // 27 is Esc, which is left to the cancel link and kept out of the typed name.
        if (c != 27) NameInput.KeyPressed(c);
    };
    add.EscapeLink = &CancelNameLink;

    TScreen& del = screens.Describe(gsDelUserConfirm);
    del.Panel = panel;
    del.SecondPanel = [] { return std::string(pic::DelUserConfirm); };
    del.Beneath = [] { return gsUserSelect; };
    del.SecondPanelAt = SDL_Point{192, 239};
    del.Objects = {&DelUserOKLink, &DelUserCancelLink};
    // Only Esc is tied to a link; no Enter link is set for the deletion.
    del.EscapeLink = &DelUserCancelLink;
}

}  // namespace sagerun
