/*
 * Runs the one-bullet mode from its menu links through its topic selection to its end screens. The
 * Start link leads to BeginLastBulletGame, which sets up the shared round, resets the mode's own
 * pieces and only then changes the scene and lights the showdown. Both end links leave the round
 * before they change the scene. LastBulletToMenuLink serves the round's scene and the won picture
 * alike, so its place changes during a game and is put back for the next.
 */
#include "modes/lastbullet/LastBulletArea.hpp"

#include "AssetNames.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

// Members are built in the order of the class, not of this list: the links stand before Rules
// there, and Rules keeps references to two of them. The click handlers hold references to the form
// and this area, so both must outlive the links.
TLastBulletArea::TLastBulletArea(TGame& form)
    : Rules(LastBulletRestartLink, LastBulletToMenuLink),
      Showdown(*form.Round, *form.Host.Random),
      form_(form) {
    form.PlaceLink(StartLastBulletLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(LastBulletBackLink, img::CharacterSelBackLink, 20, 449);
    form.PlaceLink(LastBulletHintOKLink, img::OKLink, 283, 213);
    form.PlaceLink(LastBulletRestartLink, img::LastBulletRestartLink, 263, 269, false, true);
    // ResetEnd puts this link back at 386, 269 after a won game has moved it, so the two places
    // must agree.
    form.PlaceLink(LastBulletToMenuLink, img::LastBulletToMenuLink, 386, 269, false, true);

    form.PlaceLink(LastBulletLink, img::LastBulletLink, 308, 314);
    LastBulletLink.OnClick = [&form](TGameLink&) {
        form.GameMode = gmLastBullet;
        form.GameScene.SetValue(gsLastBulletTopicSel);
    };
    StartLastBulletLink.OnClick = [this](TGameLink&) { BeginLastBulletGame(); };
    LastBulletBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    LastBulletHintOKLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMainGame); };
    LastBulletToMenuLink.OnClick = [this, &form](TGameLink&) {
        HideEndLinks();
        form.Round->LeaveRound();
        form.GameScene.SetValue(gsMenu);
    };
    // Restart goes back to the topic selection, not straight into a game; the new round is set up
    // when Start is clicked.
    LastBulletRestartLink.OnClick = [this, &form](TGameLink&) {
        HideEndLinks();
        form.Round->LeaveRound();
        form.GameScene.SetValue(gsLastBulletTopicSel);
    };
}

void TLastBulletArea::HideEndLinks() {
    LastBulletRestartLink.SetVisible(false);
    LastBulletToMenuLink.SetVisible(false);
}

void TLastBulletArea::BeginLastBulletGame() {
    auto& topics = form_.Area<TTopicArea>();
    // Without a topic the method returns before it touches the game mode or the round.
    const std::optional<TRoundTopic> topic = topics.ChosenTopic();
    if (!topic) {
        topics.ShowNoTopicMessage(gsLastBulletTopicSel);
        return;
    }
    form_.GameMode = gmLastBullet;
    TRound& round = *form_.Round;
    // A random list skips the file; every other type is read from its FileName before the level
    // starts.
    if (topic->Type != TTopicTypes::tpRandomList) round.WordList->LoadTopic(topic->FileName);
    TLevelPlan plan;
    plan.Topic = *topic;
    plan.Place = TBackgroundKind::bgMine;
    plan.Bullets = 1;
    plan.FuseTime = kFuseTime;
    round.StartLevel(plan);
    // Comes before StartRound, so that an end delay left from an abandoned game is stopped before
    // the new round runs.
    PrepareLastBulletMode();
    round.StartRound();
    form_.GameScene.SetValue(gsMainGame);
    Showdown.Ignite();
}

// The mode's own pieces at their start: no end links, the bandit, the board
// and the levels (a bomb still in the air from a game that was left is gone
// with them).
void TLastBulletArea::PrepareLastBulletMode() {
    Rules.ResetEnd();
    Showdown.Prepare(Rules, kStars, kLevels);
}

void TLastBulletArea::DescribeScreens(TScreenTable& screens) {
    screens.AddObject(gsSecondMenu, &LastBulletLink);
    auto& topics = form_.Area<TTopicArea>();
    TScreen& select = screens.Describe(gsLastBulletTopicSel);
    select.Background = [] { return std::string(pic::LBTopicSel); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    select.Objects = TTopicArea::Joined({{&StartLastBulletLink, &LastBulletBackLink},
                                            topics.BrowserControls(),
                                            topics.RandomListLinks(),
                                            topics.MakeTopicObjects()});
    select.EscapeLink = &LastBulletBackLink;

    // The won game: its picture and the way to the menu.
    TScreen& won = screens.Describe(gsLastBulletWin);
    won.Background = [] { return std::string(pic::LastBulletWin); };
    // BarrelHit moves the link to the same 515, 422 just before it opens this screen; change both
    // together.
    won.Enter = [this] {
        LastBulletRestartLink.SetVisible(false);
        LastBulletToMenuLink.Left = 515;
        LastBulletToMenuLink.Top = 422;
        LastBulletToMenuLink.SetVisible(true);
    };
    won.DrawsBackground = true;
    won.Objects = {&LastBulletToMenuLink};
    won.EscapeLink = &LastBulletToMenuLink;

    // Over the still round of a career level: how the bandit plays.
    TScreen& hint = screens.Describe(gsLastBulletHint);
    hint.Panel = [] { return std::string(pic::LastBulletHint); };
    hint.PanelAt = SDL_Point{190, 103};
    hint.Objects = {&LastBulletHintOKLink};
    // Enter and Escape both stand for OK, whose handler returns to the round's scene.
    hint.EnterLink = &LastBulletHintOKLink;
    hint.EscapeLink = &LastBulletHintOKLink;
}

}  // namespace sagerun
