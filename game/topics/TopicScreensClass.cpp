#include "topics/TopicScreensClass.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TTopicScreens::TTopicScreens(TFormMain& form) : form_(form) {
    form.PlaceLink(RandomTopicEditLink, img::RandomTopicEditLink, 489, 191);
    form.PlaceLink(SelectRandomTopicLink, img::SelectRandomTopicLink, 460, 365);
    form.PlaceLink(MakeTopicLink, img::MakeTopicLink, 323, 63);
    form.PlaceLink(NoTopicOKLink, img::OKLink, 416, 390);
    // The random topic list is not open yet; its links say so.
    RandomTopicEditLink.Enabled = false;
    SelectRandomTopicLink.Enabled = false;

    MakeTopicLink.OnClick = [&form](TGameLink&) { form.StartQuillbox(); };
    NoTopicOKLink.OnClick = [this, &form](TGameLink&) { form.GameScene.SetValue(ReturnScene); };
}

void TTopicScreens::ShowNoTopicMessage(TGameSceneValues from) {
    ReturnScene = from;
    form_.GameScene.SetValue(gsNoTopicMessage);
}

void TTopicScreens::DescribeScreens(TScreenTable& screens) {
    TScreen& noTopic = screens.Describe(gsNoTopicMessage);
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
