/*
 * Wires the objects of a round to handlers and carries a round from its set-up to its latched end.
 * A picked letter goes from the keyboard through PickLetter to the mode's rules; when a shot
 * lands, LetterShotLands passes the letter to the bottles, which answer through RoundWon,
 * CorrectPick and WrongPick. roundState_ decides whether such an answer is still heard, and the
 * rules decide what it means. lastShooter_ has to be set before the bottles are asked, because a
 * win arriving from them is credited to it. StartRound leaves the round in its intro, and the end
 * of the bartender's walk makes it live.
 */
#include "round/Round.hpp"

#include <cctype>
#include <exception>

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/PlaceLayout.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

// Takes its own copy, so the caller's text stays as it was. The cast matters: toupper is undefined
// for a negative char, which a byte above 127 can be.
std::string UpperCase(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Bullets added to a short phrase: 4 or 5 letters two more, 6 or 7 one more.
int ShortPhraseBonus(int letters) {
    if (letters == 4 || letters == 5) return 2;
    if (letters == 6 || letters == 7) return 1;
    // Phrases of 3 letters or fewer get nothing extra, just like those of 8 and more.
    return 0;
}

// Leaves w and h untouched when there is no image list or the name is not found, so an object
// keeps the size it had before the call.
void SizeFromImage(const ImageList* images, const std::string& name, int& w, int& h) {
    if (!images) return;
    if (const ImageItem* item = images->TryFindImage(name)) {
        w = ImageWidth(*item);
        h = ImageHeight(*item);
    }
}

}  // namespace

// ---- creation -------------------------------------------------------------

TRound::TRound(TStage& stage, RandomSource& random, const GameFolders& folders, TRoundHost& host)
    : Stage(stage), Random(random), Folders(folders), Host(host), LaunchingBullet(random) {
    const ImageList* images = stage.DXImageList;

    Background.SetStage(stage);
    Background.DataDir = folders.data;
    Background.Left = 13;
    Background.Top = 30;
    BackgroundQuake = std::make_unique<TBackgroundQuake>(random);
    BackgroundQuake->DXTimerInterval = stage.DXTimerInterval;
    PassiveSFX = std::make_unique<TPassiveSFX>(random);
    PassiveSFX->SFXPlayer = stage.SFXPlayer;
    PassiveSFX->DXTimerInterval = stage.DXTimerInterval;

    WordList = std::make_unique<TWordList>(random);

    Bottles = std::make_unique<TBottles>(random);
    Bottles->SetStage(stage);
    // The width is needed just to fill the parameter; the bottles take the height alone.
    int bottleWidth = 0;
    SizeFromImage(images, Bottles->BottleImg, bottleWidth, Bottles->Height);
    Bottles->Visible = false;
    // The callbacks here and below capture this, so the round must stay at one address. The
    // deleted copy operations in the class see to that.
    Bottles->OnWordGuessed = [this](TBottles&) { RoundWon(); };
    Bottles->OnWrongGuess = [this](TBottles&) { WrongPick(); };
    Bottles->OnCorrectGuess = [this](TBottles&, bool all) { CorrectPick(all); };
    Bottles->OnOneBottleBreaks = [this](TBottles&, int pos, int row) { BottleBroken(pos, row); };
    Bottles->OnKeyboardUpdate = [this](TBottles&, char key) { Keyboard.MarkKeyUsed(key); };
    Bottles->OnNewKeyboardDisabledKeys = [this](TBottles&, const std::string& keys) {
        Keyboard.MarkKeysUsed(keys);
    };
    // DroppingBottles is created further down. The lambda looks the pointer up when it is called,
    // so no bottle may be dropped before the constructor is through.
    Bottles->OnDropOneBottle = [this](TBottles&, int row, int pos, int kind) {
        DroppingBottles->DropBottle(row, pos, kind);
    };

    Keyboard.SetStage(stage);
    Keyboard.Left = 210;
    Keyboard.Top = 382;
    Keyboard.Enabled = false;
    Keyboard.OnNewKey = [this](TKeyboard&, char key) { PickLetter(key); };
    Keyboard.OnHandCursor = [this](TKeyboard&) {
        if (Stage.Cursor) Stage.Cursor->SetHand();
    };

    Rowdy = std::make_unique<TRowdy>(random);
    Rowdy->SetStage(stage);
    Rowdy->Left = 350;
    Rowdy->Top = 164;
    // The hero always fights on the player's side.
    Rowdy->OnShootingFire = [this](TRowdy&, char letter) {
        LetterShotLands(letter, TActiveTurn::atRight);
    };
    Rowdy->OnShootingBottle = [this](TRowdy&, SDL_Point p) {
        // This path reaches the bottles without passing LetterShotLands, so it needs its own check
        // for a shot that lands after the end.
        if (roundState_ != TRoundState::rsLive) return;
        lastShooter_ = TActiveTurn::atRight;
        // The weapon is looked up when the shot lands, not when it is fired, so PickedItemKind
        // must keep its value until then.
        if (PickedItemKind == TItemIconKind::ikShotGun)
            Bottles->ShootSpread(p);
        else
            Bottles->ShootAt(p);
    };
    Rowdy->OnReleaseDynamite = [this](TRowdy&) { DynamiteReleased(); };
    Rowdy->OnOneExecution = [this](TRowdy&) {
        // Bottles are broken one per execution shot; the check keeps a surplus shot from asking
        // for a bottle when none is left to reveal.
        if (!Bottles->AllRevealed()) Bottles->BreakRandomBottle();
    };
    Rowdy->OnFinalExecution = [this](TRowdy&) { FinalExecution(); };
    Rowdy->OnExecutingFinished = [this](TRowdy&) { ExecutionFinished(); };

    Bullet.SetStage(stage);
    Bullet.Left = 498;
    Bullet.Top = 326;
    Bullet.OnDecrease = [this](TBullet&) { BulletSpent(); };
    Bullet.OnEmpty = [this](TBullet&) { OutOfBullets(); };
    LaunchingBullet.SetStage(stage);
    // Position and gap are copied once. If the bullet row is ever moved later, the flying bullet
    // must be moved with it, or it would start from the old row.
    LaunchingBullet.Left = Bullet.Left;
    LaunchingBullet.Top = Bullet.Top;
    LaunchingBullet.BulletsGap = Bullet.BulletsGap;

    TopicCaption.SetStage(stage);
    TopicCaption.FontImg = img::TopicInfoFont;
    TopicCaption.RightJustified = false;
    // "TOPIC:" lies 50 px to the left, inside the top board's groove.
    TopicCaption.Left = kTopicCaptionLeft;
    TopicCaption.Top = 9;
    // 618 - 398 = 220 pixels by default. PlaceTopicCaption works both values out again when a
    // round starts.
    TopicCaption.MaxPixelLength = kTopicCaptionRight - kTopicCaptionLeft;
    TopicCaption.MoveWhenTextChanges = true;
    TopicCaption.MoveSound = snd::ChangeTopic;
    TopicCaption.OnStartMove = [this](TGraphicalText& t) {
        if (!t.MoveSound.empty() && Stage.SFXPlayer) Stage.SFXPlayer->PlaySound(t.MoveSound);
    };
    TopicCaption.SetText("");

    ScreenComment = std::make_unique<TScreenComment>(random);
    ScreenComment->SetStage(stage);
    // Comments with the same sequel share a handler. Each handler checks for rsEnded, so a timer
    // that runs out after the next round has begun changes nothing.
    ScreenComment->OnYeehaaTimerEnds = [this](TScreenComment&) { AfterRoundComment(); };
    ScreenComment->OnPerfectTimerEnds = [this](TScreenComment&) { AfterRoundComment(); };
    ScreenComment->OnLoseTimerEnds = [this](TScreenComment&) { RoundLostCommentEnds(); };
    ScreenComment->OnTimeUpTimerEnds = [this](TScreenComment&) { RoundLostCommentEnds(); };
    ScreenComment->OnYouMissedTimerEnds = [this](TScreenComment&) { MissedCommentEnds(); };
    ScreenComment->OnWinTimerEnds = [this](TScreenComment&) { WinCommentEnds(); };
    ScreenComment->OnP1WinTimerEnds = [this](TScreenComment&) { WinCommentEnds(); };
    ScreenComment->OnP2WinTimerEnds = [this](TScreenComment&) { WinCommentEnds(); };

    DynamiteTimer.SetStage(stage);
    DynamiteTimer.Left = 26;
    DynamiteTimer.Top = 6;
    // StartRound does not light the fuse either; it burns once RunFuse clears this flag.
    DynamiteTimer.Paused = true;
    DynamiteTimer.OnTimeUp = [this](TDynamiteTimer&) { TimeUp(); };

    Dynamite.SetStage(stage);
    SizeFromImage(images, Dynamite.AimingCursorImg, Dynamite.CursorWidth, Dynamite.CursorHeight);
    Dynamite.OnTargetConfirmed = [this](TDynamite&) { DynamiteTargetConfirmed(); };
    Dynamite.OnExplode = [this](TDynamite&, SDL_Point p) { DynamiteExploded(p); };

    BottleScore = std::make_unique<TBottleScore>(random);
    BottleScore->SetStage(stage);
    SizeFromImage(images, BottleScore->ScoreImg, BottleScore->ScoreWidth, BottleScore->ScoreHeight);
    // The round keeps no score itself. Rules() is asked at the moment of the call, so a change of
    // game mode needs no new wiring here.
    BottleScore->OnNewScore = [this](TBottleScore&, int points, char letter) {
        Rules().BottleScored(*this, points, letter);
    };
    Bottles->OnStarAcquired = [this](TBottles&, SDL_Point at, TItemIconKind kind) {
        Rules().StarAcquired(*this, at, kind);
    };

    ComboInfo.SetStage(stage);
    SizeFromImage(images, ComboInfo.ComboTextsImg, ComboInfo.ComboTextWidth,
                  ComboInfo.ComboTextHeight);

    for (TBigExplosion* e : {&BigExplosion1, &BigExplosion2, &BigExplosion3, &BigExplosion4})
        e->SetStage(stage);

    ExplosionFlash.SetStage(stage);
    MineFlash.SetStage(stage);
    struct FlashSetup {
        TExplosionFlash* flash;
        const char* picture;
    };
    for (const FlashSetup& f :
         {FlashSetup{&ExplosionFlash, pic::ExpFlash}, FlashSetup{&MineFlash, pic::MineFlash}}) {
        f.flash->DataDir = folders.data;
        f.flash->Left = 13;
        f.flash->Top = 30;
        // A missing flash picture is told; the round plays without the flash.
        try {
            f.flash->SetImageName(f.picture);
        } catch (const std::exception& e) {
            host.ShowError(e.what());
        }
    }

    BottlePieces = std::make_unique<TBottlePieces>(random);
    BottlePieces->SetStage(stage);
    // Glass changes hands when it lands: the flying piece is reported here and lies on as an entry
    // of GroundedPieces.
    BottlePieces->OnPieceGrounded = [this](TBottlePieces&, SDL_Point p, int style, int kind) {
        GroundedPieces.AddGroundedPiece(p, style, kind);
    };
    GroundedPieces.SetStage(stage);

    DroppingBottles = std::make_unique<TMultiDroppingBottles>(random);
    DroppingBottles->SetStage(stage);

    ArrangingBottles = std::make_unique<TArrangingBottles>(random);
    ArrangingBottles->SetStage(stage);
    ArrangingBottles->Visible = false;

    Bartender.SetStage(stage);
    SizeFromImage(images, Bartender.ShadowImg, Bartender.ShadowWidth, Bartender.ShadowHeight);
    // Both calls work on the same point, which ArrangeAt receives by reference. FollowCounter
    // reads pos.x afterwards, so keep this order.
    Bartender.OnPosUpdate = [this](TBartender& b, TMoveDir dir, SDL_Point& pos) {
        ArrangingBottles->ArrangeAt(dir, pos);
        b.FollowCounter(pos.x);
    };
    // The walk drives the intro: the opening comment comes at its leftmost point and RoundLive at
    // its end. If OnFinished did not arrive, the round would stay in rsIntro, where PickLetter
    // ignores the keys.
    Bartender.OnMostLeftReached = [this](TBartender&) { ShowRoundComment(Rules().IntroComment()); };
    Bartender.OnFinished = [this](TBartender&) { RoundLive(); };

    GuessNowButton.SetStage(stage);
    GuessNowButton.ImageName = img::GuessNowButton;
    GuessNowButton.Left = 152;
    GuessNowButton.Top = 379;
    SizeFromImage(images, GuessNowButton.ImageName, GuessNowButton.Width, GuessNowButton.Height);
    GuessNowArrow.SetStage(stage);
    SizeFromImage(images, GuessNowArrow.Image, GuessNowArrow.BlackBGWidth,
                  GuessNowArrow.BlackBGHeight);

    AimingShadow.SetStage(stage);
    SizeFromImage(images, AimingShadow.CursorImg, AimingShadow.CursorWidth,
                  AimingShadow.CursorHeight);

    PanelMenuLink.SetStage(stage);
    PanelMenuLink.ImageName = img::PanelMenuLink;
    PanelMenuLink.Left = 11;
    PanelMenuLink.Top = 426;
    SizeFromImage(images, PanelMenuLink.ImageName, PanelMenuLink.Width, PanelMenuLink.Height);

    // Until a place is set the shelf stands where the first place has it.
    Stage.Shelf = PlaceLayout(Background.Kind()).Shelf;
    // Hooked up last, when the objects that ApplyShelfLayout touches exist. The line before sets
    // the shelf alone, so the constructor itself does not have to ask the host for its rules.
    Background.OnChange = [this](TBackground& b) { ApplyShelfLayout(b.Kind()); };
}

// ---- the place ------------------------------------------------------------

void TRound::ApplyShelfLayout(TBackgroundKind kind) {
    // A kind outside the table gets the layout of the first place, while the sounds, the glass,
    // the bartender and the listeners are still handed the kind as given.
    const TPlaceLayout& place = PlaceLayout(kind);
    // The shelf of the stage: the bottles, the bottles being set out and
    // falling, their glass and scores, the combo texts and the bartender
    // all stand on it.
    Stage.Shelf = place.Shelf;
    Rowdy->Left = place.HeroLeft;
    Rowdy->Top = place.HeroTop;
    // The throw starts at the hero's hand, so this point must be worked out again whenever he is
    // moved.
    Dynamite.Start = {Rowdy->Left + TDynamite::kHand.x, Rowdy->Top + TDynamite::kHand.y};
    PassiveSFX->BackgroundKind = kind;
    BottlePieces->SetBackgroundKind(kind);
    Bartender.SetBackgroundKind(kind);
    // The mode and then the listeners are told last, so they find the shelf, the hero and the
    // bartender already at the new place.
    Rules().PlaceChanged(*this);
    for (const auto& listener : OnPlaceChanged) listener(kind);
}

// Must run after ApplyShelfLayout, which puts the hero back at his normal spot. In the ordinary
// bar he goes from 350, 164 to 400, 160, so the start of a throw shifts 50 right and 4 up.
void TRound::PlaceDuelists(TBackgroundKind kind) {
    const TPlaceLayout& place = PlaceLayout(kind);
    // The mine has zeros for its duel positions; without this return the hero would jump to the
    // corner of the stage.
    if (!place.DuelMoves) return;
    Rowdy->Left = place.DuelHeroLeft;
    Rowdy->Top = place.DuelHeroTop;
    Dynamite.Start = {Rowdy->Left + TDynamite::kHand.x, Rowdy->Top + TDynamite::kHand.y};
    // The challenger and the turn display's markers come with the duels.
}

// ---- the round ------------------------------------------------------------

void TRound::PlaceTopicCaption() {
    // The left end comes first because the width follows from it: a mode that answers 448 leaves
    // 618 - 448 = 170 pixels for the text.
    TopicCaption.Left = Rules().TopicCaptionLeft(*this);
    TopicCaption.MaxPixelLength = kTopicCaptionRight - TopicCaption.Left;
}

// There is no check of the state, so this also starts over from a round still in play. The fuse is
// not touched here.
void TRound::StartRound() {
    // 1. The caption.
    PlaceTopicCaption();
    // A drawn topic shows its caption as it was returned, while a named topic is put in capitals.
    if (RoundTopic.Type == TTopicTypes::tpRandomList) {
        const RandomTopicDraw draw = WordList->DrawRandomTopic(
            Folders.save, Host.PlayerName(), Folders.defTopics, Folders.miscTopics);
        TopicCaption.SetText(draw.Caption);
    } else {
        TopicCaption.SetText(UpperCase(RoundTopic.Name));
    }
    // 2. The phrase; a problem with the topic file is told once and the
    // phrase picked still stands.
    WordList->NextPhrase();
    if (WordList->HasWarning()) Host.ShowError(WordList->TakeWarning());
    // A row has kCells places, so longer text is cut. An empty or shorter row passes unchanged,
    // since substr from position 0 cannot throw.
    std::string up = WordList->CurrentUpWord().substr(0, TBottles::kCells);
    std::string low = WordList->CurrentLowWord().substr(0, TBottles::kCells);
    // 3. A lesson of the mode brings its own phrase.
    std::string caption;
    if (Rules().OwnPhrase(*this, up, low, caption)) {
        // The rules may have replaced both rows, so they are cut a second time. The lesson's
        // caption also takes the place of the one set in step 1.
        up = up.substr(0, TBottles::kCells);
        low = low.substr(0, TBottles::kCells);
        TopicCaption.SetText(caption);
    }
    // 4. The rows go to the shelf, the intro bottles and the bartender.
    Bottles->SetAssignedWordUp(up);
    Bottles->SetAssignedWordBottom(low);
    // The intro bottles and the bartender need exactly the rows the shelf got, because RoundLive
    // swaps one set of bottles for the other on the same spot.
    ArrangingBottles->SetAssignedWordUp(up);
    ArrangingBottles->SetAssignedWordBottom(low);
    Bartender.AssignedWordUp = up;
    Bartender.AssignedWordBottom = low;
    // 5. Nothing can be picked during the intro; whether the guess button
    // shows at all is the mode's business.
    Keyboard.ResetKeys();
    Keyboard.Enabled = false;
    GuessNowButton.SetEnabled(false);
    EnableItems(false);
    // A run of hits does not carry over into the next round.
    ComboInfo.ComboBreak();
    // 6. Bullets, with the short-phrase bonus where the mode gives it.
    if (Rules().ShortPhraseBonus()) {
        // Counted after OwnPhrase, so a lesson's phrase earns its own bonus: 3 letters above and 2
        // below make 5, which gives StandardMaxCount + 2. Starting from the standard count keeps
        // bonuses from piling up round after round.
        const int letters = TWordList::CountLetters(up) + TWordList::CountLetters(low);
        Bullet.MaxCount = Bullet.StandardMaxCount + ShortPhraseBonus(letters);
    }
    // Has to follow the change of MaxCount, so that the row is refilled by the new count.
    Bullet.Reload();
    // 7. The bartender sets out the bottles; RoundLive follows his walk. A
    // new round is never paused.
    Paused = false;
    Bottles->Visible = false;
    ArrangingBottles->ResetArranging();
    ArrangingBottles->Visible = true;
    roundState_ = TRoundState::rsIntro;
    endedBy_ = TRoundEnd::reNone;
    PassiveSFX->Enabled = true;
    lastShooter_ = TActiveTurn::atRight;
    // A winning hit still awaited from the last round must not count in this one.
    winningPickCounts_ = false;
    ++RoundsStarted;
    // Started last: the end of the walk calls RoundLive, which does nothing unless the state is
    // already rsIntro.
    Bartender.StartWalk();
}

void TRound::RoundLive() {
    if (roundState_ != TRoundState::rsIntro) return;
    roundState_ = TRoundState::rsLive;
    // The kinds are copied before the swap, so the bottles that take over look like the ones just
    // set out. The keyboard is still closed at this point; this method does not open it.
    Bottles->SetUpBottlesKind(ArrangingBottles->UpBottlesKind());
    Bottles->SetBottomBottlesKind(ArrangingBottles->BottomBottlesKind());
    ArrangingBottles->Visible = false;
    Bottles->Visible = true;
    Rules().RoundLive(*this);
}

void TRound::PickLetter(char letter) {
    if (roundState_ != TRoundState::rsLive) return;
    // The run of hits breaks at the pick itself, before a shot lands. The letter still goes on to
    // the rules, which deal with the miss.
    if (!Bottles->HasStandingLetter(letter)) ComboInfo.ComboBreak();
    Rules().PickLetter(*this, letter);
}

void TRound::LetterShotLands(char letter, TActiveTurn shooter) {
    if (roundState_ != TRoundState::rsLive) return;
    // Set before the guess, because the letter may complete the phrase and RoundWon then hands
    // lastShooter_ to EndRound.
    lastShooter_ = shooter;
    Bottles->GuessLetter(letter);
}

void TRound::WrongPick() {
    if (roundState_ != TRoundState::rsLive) return;
    Rules().WrongPick(*this);
}

void TRound::CorrectPick(bool allRevealed) {
    if (roundState_ != TRoundState::rsLive) {
        // The pick that completed the phrase reports its hit right after the
        // win: it still counts for the combo. Anything later does not.
        if (roundState_ == TRoundState::rsEnded && allRevealed && winningPickCounts_) {
            // Cleared at once, so when a spread shot reports its completed phrase several times,
            // the first report counts and the rest fall through.
            winningPickCounts_ = false;
            ComboInfo.ComboHit();
        }
        return;
    }
    ComboInfo.ComboHit();
    // The round can still be live with everything revealed when WinCounts has refused the win. The
    // hit counts for the combo, but the mode is not asked to go on as after an ordinary hit.
    if (allRevealed) return;
    Rules().CorrectPick(*this);
}

bool TRound::EndRound(TActiveTurn shooter, TRoundEnd how) {
    // Just the call that closes the round gets true, and the callers stop on false. A round in its
    // intro can be closed too. The state is latched before the item goes back, so whatever the
    // rules do in answer already meets an ended round.
    if (roundState_ == TRoundState::rsEnded || roundState_ == TRoundState::rsNoRound) return false;
    roundState_ = TRoundState::rsEnded;
    endedBy_ = how;
    lastShooter_ = shooter;
    ++RoundsEnded;
    // An item still in the hero's hand goes back to its slot.
    PutItemBack(true);
    // Letters picked but not yet shot would otherwise still be fired after the end.
    Rowdy->DropPendingLetters();
    Keyboard.Enabled = false;
    GuessNowButton.SetEnabled(false);
    EnableItems(false);
    return true;
}

void TRound::RoundWon() {
    if (roundState_ != TRoundState::rsLive) return;
    // Asked before the latch: when the mode says no, the round stays live and nothing has been
    // closed yet.
    if (!Rules().WinCounts(*this)) return;
    if (!EndRound(lastShooter_, TRoundEnd::reWon)) return;
    // Set for a win alone, and after the latch, so that CorrectPick can let the hit that follows
    // through.
    winningPickCounts_ = true;
    DynamiteTimer.Paused = true;
    PassiveSFX->Enabled = false;
    Rules().RoundWon(*this);
    Raise(OnRoundWon);
}

void TRound::BottleBroken(int position, int row) {
    // One bottle fewer can change the execution kind and the share shown, so the button is judged
    // again. There is no state check here: bottles broken after the end still leave glass and a
    // score.
    UpdateGuessNowButton();
    // Mind the order of arguments: SpawnPieces takes position before row, while BottleKindAt and
    // ShowBottleScore take row first.
    BottlePieces->SpawnPieces(position, row, Bottles->BottleKindAt(row, position));
    BottleScore->ShowBottleScore(row, position, Bottles->CharAt(row, position));
}

// The index grows as the row empties: with MaxCount 8, 7 bullets left give 1 and 6 left give 2.
void TRound::BulletSpent() {
    // The bullet that vanishes from the left of the row flies away.
    LaunchingBullet.LaunchBullet(Bullet.MaxCount - Bullet.BulletsLeft);
    UpdateGuessNowButton();
    Rules().BulletSpent(*this);
}

void TRound::OutOfBullets() {
    // If the last bullet also completed the phrase, the win has latched the end and the loss is
    // not reported.
    if (!EndRound(lastShooter_, TRoundEnd::reOutOfBullets)) return;
    Rules().OutOfBullets(*this);
}

void TRound::TimeUp() {
    // A fuse that burns down after the end causes no blast. One that does so during the intro
    // still ends the round.
    if (!EndRound(lastShooter_, TRoundEnd::reTimeUp)) return;
    DynamiteTimer.Paused = true;
    Raise(OnExplosion);
    BigExplosion4.ExplodeAt(-14, -47);
    BackgroundQuake->Start();
    ExplosionFlash.Flash();
    BigExplosion1.ExplodeLater(218, 46, 100);
    BigExplosion2.ExplodeLater(329, 75, 200);
    BigExplosion3.ExplodeLater(435, 54, 250);
    // The bottles fall whole: each one dropped comes back through OnDropOneBottle and is taken
    // over by DroppingBottles.
    Bottles->DropAllBottles();
    Rowdy->Lose();
    Stage.SFXPlayer->PlaySound(snd::RowdyLose);
    ShowRoundComment(TScreenComment::ckTimeUp, Rules().HoldsTimeUpComment());
    // The mode hears of it last, when the blast, the falling bottles and the comment are already
    // under way.
    Rules().TimeUp(*this);
}

void TRound::EnableItems(bool on) {
    ItemsEnabled = on;
}

void TRound::UpdateGuessNowButton() {
    // Both a broken bottle and a spent bullet can change the answer, so both handlers call this.
    // At least 3 bullets are asked because a guess costs two, and 3 - 2 leaves one. A shown ratio
    // of exactly 0.5 already closes the button.
    const int kind = TRowdy::ExecutionKind(Bottles->StandingCount());
    GuessNowButton.SetEnabled(roundState_ == TRoundState::rsLive && kind >= 1 && kind <= 4 &&
                              Bullet.BulletsLeft >= 3 && Rowdy->NotExecuting() &&
                              Bottles->ShownRatio() < 0.5);
}

void TRound::AfterRoundComment() {
    if (roundState_ != TRoundState::rsEnded) return;
    Rules().AfterRoundComment(*this);
}

void TRound::RoundLostCommentEnds() {
    // Only the comment of the round that was lost carries the game on.
    if (roundState_ != TRoundState::rsEnded) return;
    Rules().RoundLostCommentEnds(*this);
}

void TRound::MissedCommentEnds() {
    if (roundState_ != TRoundState::rsEnded) return;
    Rules().MissedCommentEnds(*this);
}

void TRound::WinCommentEnds() {
    if (roundState_ != TRoundState::rsEnded) return;
    Rules().WinCommentEnds(*this);
}

void TRound::ShowRoundComment(TScreenComment::TCommentKind kind, bool hold) {
    ScreenComment->ShowComment(kind, hold);
}

// ---- items ------------------------------------------------------------------

bool TRound::ItemAiming() const {
    return Dynamite.Aiming() || Rowdy->ItemReady();
}

// An item in hand goes away without a sound (the round was lost); the normal
// mouse cursor comes back.
void TRound::CancelItemInHand() {
    // Unlike PutItemBack, this neither tells the rules that the item was returned nor relaxes the
    // hero.
    if (Dynamite.Aiming()) {
        Dynamite.SetAiming(false);
        Dynamite.StopWick();
    }
    PickedItemKind = TItemIconKind::ikNone;
    if (Stage.Cursor) {
        Stage.Cursor->SetArrow();
        Stage.Cursor->Hidden = false;
    }
    Host.ShowCursor();
}

// The right button or Esc while the hero holds an item: the item goes back.
void TRound::PutItemBack(bool quiet) {
    // EndRound calls this whatever the hero is doing; with nothing ready in his hand it ends here.
    if (!Rowdy->ItemReady()) return;
    if (!quiet) Stage.SFXPlayer->PlaySound(snd::Reload);
    if (Dynamite.Aiming()) {
        Dynamite.SetAiming(false);
        Dynamite.StopWick();
    }
    // Comes before PickedItemKind is cleared, so the rules can still see which item goes back to
    // which slot.
    Rules().ItemReturned(*this);
    Rowdy->Relax();
    PickedItemKind = TItemIconKind::ikNone;
    if (Stage.Cursor) Stage.Cursor->Hidden = false;
    Host.ShowCursor();
}

void TRound::DynamiteTargetConfirmed() {
    // The wick is not stopped here, as it is when the item goes back, because the dynamite is
    // still to be thrown. It flies when the hero lets go: ThrowDynamite leads to
    // OnReleaseDynamite, and that to Launch.
    Dynamite.SetAiming(false);
    if (Stage.Cursor) {
        Stage.Cursor->SetArrow();
        Stage.Cursor->Hidden = false;
    }
    Host.ShowCursor();
    Rowdy->ThrowDynamite();
}

void TRound::DynamiteReleased() {
    Dynamite.Launch();
}

// The onlookers hear the blast before the bottles answer it, so a phrase it
// completes is cheered rather than gasped at.
void TRound::DynamiteExploded(SDL_Point pos) {
    Raise(OnExplosion);
    BackgroundQuake->Start();
    // A blast after the end must not change who is credited with the round. The bottles are still
    // hit, and the handlers they call sort out what no longer counts.
    if (roundState_ == TRoundState::rsLive) lastShooter_ = TActiveTurn::atRight;
    Bottles->ExplodeAt(pos);
    ExplosionFlash.Flash();
    BigExplosion1.ExplodeLater(pos.x - 35, pos.y - 35, 120);
}

void TRound::StopRoundLoops() {
    // Without a sound player the OnSoundsStop listeners are not called either.
    if (!Stage.SFXPlayer) return;
    Stage.SFXPlayer->StopSound(snd::DynamiteWick);
    Stage.SFXPlayer->StopSound(snd::TimeUp);
    // An empty name means there is no ambient sound to stop.
    if (!PassiveSFX->LastSound().empty()) Stage.SFXPlayer->StopSound(PassiveSFX->LastSound());
    Raise(OnSoundsStop);
}

}  // namespace sagerun
