/*
 * Builds the links, the topic browser and the random list dialog, and describes the screen shown
 * when no topic is chosen. The constructor places the links at the standard coordinates, has the
 * browser scan the topic folders and wires the callbacks. EnterSelection resets the browser if the
 * player has changed, then places it for the screen. ReturnScene carries the scene to go back to
 * from ShowNoTopicMessage to the OK link and to the choice of what lies beneath the panel.
 */
#include "topics/TopicArea.hpp"

#include "AssetNames.hpp"
#include "TopicFile.hpp"
#include "shell/Game.hpp"

namespace sagerun {

TTopicArea::TTopicArea(TGame& form)
    : Browser(form.Stage, RandomTopicEditLink, SelectRandomTopicLink, MakeTopicLink,
              ShowCategoryHint),
      form_(form) {
    form.PlaceLink(RandomTopicEditLink, img::RandomTopicEditLink, 489, 193);
    form.PlaceLink(SelectRandomTopicLink, img::SelectRandomTopicLink, 465, 365);
    form.PlaceLink(MakeTopicLink, img::MakeTopicLink, 323, 63);
    form.PlaceLink(NoTopicOKLink, img::OKLink, 416, 390);
    Browser.ScanFolders(form.Folders);
    Browser.ApplyCategoryRules();

    RandomListDialog.SetStage(form.Stage);
    RandomListDialog.OnClose = [&form] { form.Modal = nullptr; };
    RandomListDialog.TopicExists = [&form](const std::string& name) {
        // Only the default and the extra topics count here: a name found just in the player's own
        // folder is reported as missing.
        return findTopicFile(form.Folders.defTopics, name, kDefaultTopicExtension) ||
               findTopicFile(form.Folders.miscTopics, name, kDefaultTopicExtension);
    };

    RandomTopicEditLink.OnClick = [this](TGameLink&) { OpenRandomList(); };
    MakeTopicLink.OnClick = [&form](TGameLink&) { form.StartQuillbox(); };
    NoTopicOKLink.OnClick = [this, &form](TGameLink&) { form.GameScene.SetValue(ReturnScene); };
}

void TTopicArea::ShowNoTopicMessage(TGameSceneValues from) {
    // Stored before the scene changes, because the message screen reads it to choose what lies
    // beneath.
    ReturnScene = from;
    form_.GameScene.SetValue(gsNoTopicMessage);
}

void TTopicArea::EnterSelection(TTopicBrowser::TPlacement placement) {
    // Another player than last time starts from the first category again.
    const std::string player = form_.PlayerName();
    // On the first call lastPlayer_ is empty, so the browser is not reset.
    if (lastPlayer_ && *lastPlayer_ != player) Browser.NewPlayer();
    lastPlayer_ = player;
    Browser.Enter(placement);
}

std::filesystem::path TTopicArea::RandomListFile() const {
    return randomListFileName(form_.Folders.save, form_.PlayerName());
}

void TTopicArea::OpenRandomList() {
    // The file and the tree are worked out at each opening, so the dialog follows a change of
    // player.
    RandomListDialog.Open(form_.Folders.data / pic::RandomListBG, RandomListFile(),
                          TRandomListModel::TreeFromBrowser(Browser.List));
    form_.Modal = &RandomListDialog;
}

std::vector<TScreenObject*> TTopicArea::Joined(
    std::initializer_list<std::vector<TScreenObject*>> groups) {
    std::vector<TScreenObject*> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

void TTopicArea::DescribeScreens(TScreenTable& screens) {
    TScreen& noTopic = screens.Describe(gsNoTopicMessage);
    noTopic.Panel = [] { return std::string(pic::NoTopic); };
    // Over the topic selections the selection stays alive; over the map's
    // topic selection the back surface keeps its picture.
    noTopic.Beneath = [this]() -> std::optional<TGameSceneValues> {
        if (ReturnScene == gsSingleTopicSel || ReturnScene == gsLastBulletTopicSel ||
            ReturnScene == gsVsCharacterSel)
            return ReturnScene;
        return std::nullopt;
    };
    noTopic.PanelAt = SDL_Point{330, 300};
    noTopic.Objects = {&NoTopicOKLink};
    noTopic.EscapeLink = &NoTopicOKLink;
    noTopic.EnterLink = &NoTopicOKLink;
}

}  // namespace sagerun
