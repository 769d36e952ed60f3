/*
 * Runs two kinds of story scenes with narrators and balloons that drive each other through
 * callbacks. A caller stores a page and starts a narrator; the narrator's start callback then puts
 * that page on its balloon and drops it, and its hiding sends the balloon back up. In the
 * conversation the opponent's trigger brings in the hero, the hero's trigger sends both away, and
 * the end of the hero's slide finishes the scene. The page members carry the page from the
 * starting call to the callback, so they must be set before Show.
 */
#include "story/NarrationArea.hpp"

#include "round/Round.hpp"
#include "shell/Game.hpp"

namespace sagerun {

namespace {

constexpr int kBalloonMiddle = 180;
constexpr int kEndingTime = 8000;
// The conversation moves on only by its triggers.
constexpr int kConversationHold = 99000;

// Gives both speakers what they have in common; SetUpConversation adds the kind, side and
// positions. The 4000 here is only a starting value, since the start callback replaces it with the
// page's reading time.
void SetConversationSpeaker(TNarrator& n, TNarrationBalloon& b) {
    n.AnimateEyesMouth = false;
    n.Top = 200;
    n.ShowingMoveStep = 18;
    n.HidingMoveStep = 25;
    n.ShowingInterval = kConversationHold;
    n.ShowingTriggerInterval = 4000;
    n.MayHideInterval = kConversationHold;
    b.MiddleVertRef = kBalloonMiddle;
    b.MoveStep = 24;
}

}  // namespace

TNarrationArea::TNarrationArea(TGame& form)
    : Conversation([this] {
          // Each balloon is drawn after its narrator and so lies over it where they overlap.
          HeroNarrator.Draw();
          HeroBalloon.Draw();
          OpponentNarrator.Draw();
          OpponentBalloon.Draw();
      }) {
    for (TNarrator* n : {&LevelNarrator, &OpponentNarrator, &HeroNarrator}) n->SetStage(form.Stage);
    for (TNarrationBalloon* b : {&LevelBalloon, &OpponentBalloon, &HeroBalloon}) {
        b->SetStage(form.Stage);
        b->FilesPath = form.Folders.narration;
    }
    SetUpLevelNarrator();
    SetUpConversation();
    // The round keeps this object as a painter and the callback below captures it, so the area
    // must stay at its address as long as the round uses either. The round must already exist when
    // the area is built.
    form.Round->Painters.push_back(this);
    // Every mode's setup puts the place: no narrator of an earlier game
    // stays on, whatever the new game is.
    form.Round->OnPlaceChanged.push_back([this](TBackgroundKind) { ResetAll(); });
}

std::string TNarrationArea::ReadFiles() {
    std::string note = LevelBalloon.LoadNarrations();
    // Sharing has to follow the load: loading gives LevelBalloon a new file object, and balloons
    // handed the pointer earlier would stay on the old one.
    OpponentBalloon.UseNarrations(LevelBalloon.Narrations());
    HeroBalloon.UseNarrations(LevelBalloon.Narrations());
    return note;
}

// A balloon's Draw also moves it one step, so answering to a second layer would make it travel
// twice as fast.
void TNarrationArea::DrawLayer(TRound&, TRoundLayer layer, int, int) {
    if (layer != TRoundLayer::rlModeLinks) return;
    LevelNarrator.Draw();
    LevelBalloon.Draw();
}

// ---- the level narrator ---------------------------------------------------

void TNarrationArea::SetUpLevelNarrator() {
    LevelNarrator.Top = 188;
    LevelNarrator.ShowingInterval = kEndingTime;
    LevelNarrator.ShowingTriggerInterval = 4000;
    LevelNarrator.MayHideInterval = 500;
    LevelBalloon.MiddleVertRef = kBalloonMiddle;
    PlaceLevelNarrator(TNarratorKind::nkUncle);

    // The page is set first because ReadingTime counts the lines of the current page. An ending
    // keeps the interval that ShowLevelNarration gave it.
    LevelNarrator.OnStartShowing = [this](TNarrator& n) {
        LevelBalloon.SetPage(levelPage_);
        if (n.LastNarrationKind == TNarrationKind::nrLevelBeginning)
            n.ShowingInterval = LevelBalloon.ReadingTime();
        if (OnLevelNarrationShows) OnLevelNarrationShows(levelPage_);
        LevelBalloon.Show();
    };
    LevelNarrator.OnStartHiding = [this](TNarrator& n) {
        LevelBalloon.Hide();
        if (OnLevelNarrationHides) OnLevelNarrationHides(n.LastNarrationKind);
    };
}

// Sets only the resting and starting places and starts nothing. The balloon copies Left when it is
// shown, so a change made while it is visible takes effect at its next Show.
void TNarrationArea::PlaceLevelNarrator(TNarratorKind kind) {
    const bool uncle = kind == TNarratorKind::nkUncle;
    LevelNarrator.Kind = kind;
    LevelNarrator.AnimateEyesMouth = uncle;
    LevelNarrator.MoveOrientation =
        uncle ? TNarratorMoveOrientation::nmLeft : TNarratorMoveOrientation::nmRight;
    LevelNarrator.LeftStart = uncle ? 640 : -170;
    LevelNarrator.LeftEnd = uncle ? 460 : 14;
    LevelNarrator.Top = uncle ? 188 : 200;
    LevelBalloon.Left = uncle ? 285 : 165;
    LevelBalloon.BalloonPointerDir = uncle ? TMoveDir::mdRight : TMoveDir::mdLeft;
}

void TNarrationArea::ShowLevelNarration(int page, TNarrationKind kind) {
    // Leaving before anything is stored keeps the page and kind of the running narration intact
    // for its hide callback.
    if (LevelNarrator.IsShowing()) return;
    levelPage_ = page;
    LevelNarrator.LastNarrationKind = kind;
    // An earlier beginning left its reading time in ShowingInterval, so an ending must put its own
    // time back.
    if (kind == TNarrationKind::nrLevelEnding) LevelNarrator.ShowingInterval = kEndingTime;
    LevelNarrator.Show();
}

bool TNarrationArea::DismissLevelNarration() {
    // Phase 2 is the narrator at rest; a key during the slide in or out is refused, as is one
    // before MayHide allows it.
    if (LevelNarrator.Phase() != 2 || !LevelNarrator.MayHide()) return false;
    LevelNarrator.Hide();
    return true;
}

// Pages 7 and 46 both give dynamite; a page not listed, such as 4, gives ikNone.
TItemIconKind TNarrationArea::ItemOfPage(int page) {
    switch (page) {
        case 3: return TItemIconKind::ikGun;
        case 5: return TItemIconKind::ikShotGun;
        case 7:
        case 46: return TItemIconKind::ikDynamite;
        default: return TItemIconKind::ikNone;
    }
}

// ---- the conversation -----------------------------------------------------

void TNarrationArea::SetUpConversation() {
    SetConversationSpeaker(OpponentNarrator, OpponentBalloon);
    OpponentNarrator.Kind = TNarratorKind::nkMexican;
    OpponentNarrator.MoveOrientation = TNarratorMoveOrientation::nmRight;
    OpponentNarrator.LeftStart = -170;
    OpponentNarrator.LeftEnd = 14;
    OpponentBalloon.Left = 165;
    OpponentBalloon.BalloonPointerDir = TMoveDir::mdLeft;

    SetConversationSpeaker(HeroNarrator, HeroBalloon);
    HeroNarrator.Kind = TNarratorKind::nkRowdy;
    HeroNarrator.MoveOrientation = TNarratorMoveOrientation::nmLeft;
    HeroNarrator.LeftStart = 620;
    HeroNarrator.LeftEnd = 480;
    HeroBalloon.Left = 295;
    HeroBalloon.BalloonPointerDir = TMoveDir::mdRight;

    // A speaker comes in with its page and speaks as long as it takes to read.
    auto speaks = [](TNarrationBalloon& balloon, const int& page) {
        // Both captures refer to members of the area, not to locals of the set-up, so they stay
        // valid after it returns. Taking the page by reference also lets the callback see what
        // StartConversation stores later; a copy would stay at 1.
        return [&balloon, &page](TNarrator& n) {
            balloon.SetPage(page);
            if (n.LastNarrationKind == TNarrationKind::nrLevelBeginning)
                n.ShowingTriggerInterval = balloon.ReadingTime();
            balloon.Show();
        };
    };
    OpponentNarrator.OnStartShowing = speaks(OpponentBalloon, opponentPage_);
    HeroNarrator.OnStartShowing = speaks(HeroBalloon, heroPage_);
    // Only the opponent's balloon leaves here; the opponent stays on screen while the hero
    // answers.
    OpponentNarrator.OnShowingTriggerReached = [this](TNarrator&) {
        OpponentBalloon.Hide();
        HeroNarrator.Show();
    };
    // The balloon is normally on its way up or gone by now, and Hide then does nothing.
    OpponentNarrator.OnStartHiding = [this](TNarrator&) { OpponentBalloon.Hide(); };

    HeroNarrator.OnShowingTriggerReached = [this](TNarrator&) {
        HeroNarrator.Hide();
        HeroBalloon.Hide();
        OpponentNarrator.Hide();
    };
    // Only the hero's exit ends the scene; the opponent's is not waited for. The level pair is
    // reset before the callback, so a narration started by the callback is not wiped out.
    HeroNarrator.OnFinishedHiding = [this](TNarrator&) {
        LevelNarrator.Reset();
        LevelBalloon.Reset();
        if (OnConversationFinished) OnConversationFinished();
    };
}

// Starts only the opponent; the hero follows from the opponent's trigger. Both are marked as a
// beginning, because only that kind makes the start callback take the trigger time from the page's
// length.
void TNarrationArea::StartConversation(TNarratorKind opponent, int opponentPage, int heroPage) {
    opponentPage_ = opponentPage;
    heroPage_ = heroPage;
    HeroNarrator.Reset();
    HeroBalloon.Reset();
    OpponentBalloon.Reset();
    OpponentNarrator.Kind = opponent;
    OpponentNarrator.Reset();
    OpponentNarrator.LastNarrationKind = TNarrationKind::nrLevelBeginning;
    HeroNarrator.LastNarrationKind = TNarrationKind::nrLevelBeginning;
    OpponentNarrator.Show();
}

// The stored pages stay as they are, since each starting call overwrites its own before showing
// anything.
void TNarrationArea::ResetAll() {
    for (TNarrator* n : {&LevelNarrator, &OpponentNarrator, &HeroNarrator}) n->Reset();
    for (TNarrationBalloon* b : {&LevelBalloon, &OpponentBalloon, &HeroBalloon}) b->Reset();
}

}  // namespace sagerun
