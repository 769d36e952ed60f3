#include "modes/career/CareerArea.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

namespace {
std::string StoryPicture(int page) {
    return "Story" + std::to_string(page) + ".dat";
}
}  // namespace

TCareerArea::TCareerArea(TFormMain& form)
    : form_(form), storyDelay_([this] { StoryLinkDelayer.Tick(); }) {
    form.PlaceLink(ClickHereLink, img::ClickHereLink, 502, 427);
    form.PlaceLink(MapStartLink, img::MapStartLink, 482, 421);
    form.PlaceLink(MapBackLink, img::LastBulletToMenuLink, 3, 426);
    form.PlaceLink(MapChangeTopicLink, img::MapChangeTopicLink, 339, 424);
    form.PlaceLink(MapTopicOKLink, img::OKLink, 325, 360);
    form.PlaceLink(MapTopicCancelLink, img::GameQuitCancelLink, 209, 360);
    form.PlaceLink(SaveThenMenuLink, img::SaveThenMenuLink, 20, 449);
    form.PlaceLink(NoContinueOKLink, img::GameQuitOKLink, 265, 269);
    form.PlaceLink(NoContinueCancelLink, img::GameQuitCancelLink, 381, 269);
    form.PlaceLink(NewCareerOKLink, img::GameQuitOKLink, 315, 204);
    form.PlaceLink(NewCareerCancelLink, img::GameQuitCancelLink, 445, 204);
    form.PlaceLink(MapToMenuOKLink, img::GameQuitOKLink, 218, 263);
    form.PlaceLink(MapToMenuCancelLink, img::GameQuitCancelLink, 348, 263);
    form.PlaceLink(ContinueCareerLink, img::ContinueCareerLink, 290, 126);
    form.PlaceLink(StartNewCareerLink, img::StartNewCareerLink, 290, 175);
    form.PlaceLink(ContinueYesLink, img::ContinueYesLink, 220, 263, true);
    form.PlaceLink(ContinueNoLink, img::ContinueNoLink, 338, 267, true);

    StoryLinkDelayer.DelayTime = 300;
    StoryLinkDelayer.DXTimerInterval = form.DXTimerInterval;
    StoryLinkDelayer.OnTrigger = [this](TDelayer&) { ClickHereLink.SetVisible(true); };
}

TRoundRules& TCareerArea::Rules() {
    switch (CurrentSubMode) {
        case TSubMode::smChallenger: return DuelRules;
        case TSubMode::smLastBullet: return LastBulletRules;
        case TSubMode::smNormal: break;
    }
    return NormalRules;
}

void TCareerArea::ShowStoryPage(int page) {
    StoryPage = page;
    ClickHereLink.SetVisible(false);
    StoryLinkDelayer.Start();
    if (form_.GameScene.Value() == gsStory)
        form_.LoadBackground(StoryPicture(StoryPage));
    else
        form_.GameScene.SetValue(gsStory);
}

void TCareerArea::DescribeScreens(TScreenTable& screens) {
    auto& topics = form_.Area<TTopicScreens>();
    auto mapPicture = [] { return std::string("Map.dat"); };

    TScreen& story = screens.Describe(gsStory);
    story.Background = [this] { return StoryPicture(StoryPage); };
    story.Music = [] { return int(mkStoryPages); };
    story.DrawsBackground = true;
    story.Objects = {&storyDelay_, &ClickHereLink};

    TScreen& map = screens.Describe(gsMap);
    map.Background = mapPicture;
    map.Music = [] { return int(mkMap); };
    map.DrawsBackground = true;
    map.Objects = {&MapChangeTopicLink, &MapStartLink, &MapBackLink};
    map.EscapeLink = &MapBackLink;

    TScreen& mapTopic = screens.Describe(gsMapTopicSel);
    mapTopic.Background = mapPicture;
    mapTopic.Music = [] { return int(mkMap); };
    mapTopic.Beneath = [] { return gsMap; };
    mapTopic.Panel = [] { return std::string("MapTopicSelBG.dat"); };
    mapTopic.PanelAt = SDL_Point{182, 49};
    mapTopic.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Map); };
    mapTopic.Objects = TTopicScreens::Joined({topics.BrowserControls(),
                                              topics.RandomListLinks(),
                                              {&MapTopicOKLink, &MapTopicCancelLink},
                                              topics.MakeTopicObjects()});
    mapTopic.EscapeLink = &MapTopicCancelLink;

    TScreen& mapToMenu = screens.Describe(gsMapToMenuConfirm);
    mapToMenu.Panel = [] { return std::string("QuitConfirmCareer.dat"); };
    mapToMenu.Beneath = [] { return gsMap; };
    mapToMenu.PanelAt = SDL_Point{180, 180};
    mapToMenu.Objects = {&MapToMenuOKLink, &MapToMenuCancelLink};
    mapToMenu.EscapeLink = &MapToMenuCancelLink;

    TScreen& victory = screens.Describe(gsCareerVictory);
    victory.Music = [] { return int(mkCareerVictory); };
    victory.DrawsBackground = true;
    victory.Objects = {&ClickHereLink};

    TScreen& restart = screens.Describe(gsRestart);
    restart.Background = [] { return std::string("Restart.dat"); };
    restart.Music = [] { return int(mkGameOver); };
    restart.DrawsBackground = true;
    restart.Objects = {&ContinueYesLink, &ContinueNoLink, &SaveThenMenuLink};

    TScreen& noContinue = screens.Describe(gsNoContinueConfirm);
    noContinue.DrawsBackground = true;
    noContinue.PanelAt = SDL_Point{220, 155};
    noContinue.Objects = {&NoContinueOKLink, &NoContinueCancelLink};
    noContinue.EscapeLink = &NoContinueCancelLink;

    TScreen& continueCareer = screens.Describe(gsContinueCareerConfirm);
    continueCareer.Beneath = [] { return gsMenu; };
    continueCareer.PanelAt = SDL_Point{239, 65};
    continueCareer.Objects = {&ContinueCareerLink, &StartNewCareerLink};

    TScreen& newCareer = screens.Describe(gsNewCareerConfirm);
    newCareer.Beneath = [] { return gsContinueCareerConfirm; };
    newCareer.SecondPanelAt = SDL_Point{280, 110};
    newCareer.Objects = {&NewCareerOKLink, &NewCareerCancelLink};
    newCareer.EscapeLink = &NewCareerCancelLink;

    TScreen& conversation = screens.Describe(gsChallengerConversation);
    conversation.Panel = [] { return std::string("Black.dat"); };
    conversation.PanelAt = SDL_Point{13, 30};
}

}  // namespace sagerun
