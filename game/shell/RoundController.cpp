// The round: the main form's handlers that start a round, take the letter
// picks, answer the events of the bottles, the hero, the bullets, the fuse and
// the comments, and decide per game mode what a hit, a miss, a won and a lost
// round mean.
//
// A round moves rsIntro (the bartender sets out the bottles) -> rsLive
// (RoundLive opened the inputs) -> rsEnded (won, out of bullets, time up).
// EndRound latches the end once: a spread shot that completes the phrase
// raises "word guessed" up to five times, letters picked during one shot land
// together, an explosion may land after the last letter; all of that reaches
// the handlers below and is ignored once the round has ended.

#include <algorithm>
#include <cctype>

#include "audio/SFXPlayerClass.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

namespace {

std::string UpperCase(std::string s) {
    // The cast matters: toupper is undefined for negative values, which plain char can give for
    // bytes above 127.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Bullets added to a short phrase: 4 or 5 letters two more, 6 or 7 one more.
int ShortPhraseBonus(int letters) {
    if (letters == 4 || letters == 5) return 2;
    if (letters == 6 || letters == 7) return 1;
    return 0;
}

// A missing image leaves w and h as they were, so the caller's existing sizes stay in force.
void SizeFromImage(const ImageList& images, const std::string& name, int& w, int& h) {
    if (const ImageItem* item = images.TryFindImage(name)) {
        w = ImageWidth(*item);
        h = ImageHeight(*item);
    }
}

}  // namespace

// ---- creation -------------------------------------------------------------

void TFormMain::CreateRoundObjects() {
    // The objects made here keep raw pointers to the surface, the image list and the sound player,
    // and their handlers capture this form, so all of those must outlive them.
    RandomSource& random = *Host.Random;
    BackSurface* surface = DXDraw1.get();
    const ImageList* images = &DXImageList1;

    WordList = std::make_unique<TWordList>(random);

    Bottles = std::make_unique<TBottles>(random);
    Bottles->DXDraw = surface;
    Bottles->DXImageList = images;
    Bottles->SFXPlayer = SFXPlayer;
    Bottles->BottlesX = 190;
    Bottles->UpBottlesY = 55;
    Bottles->BottomBottlesY = 118;
    Bottles->BottlesGap = 21;
    int bottleWidth = 0;
    SizeFromImage(DXImageList1, Bottles->BottleImg, bottleWidth, Bottles->Height);
    // The shelf stays hidden while the bartender sets out the separate intro bottles; RoundLive
    // swaps the two.
    Bottles->Visible = false;
    Bottles->OnWordGuessed = [this](TBottles&) { RoundWon(); };
    Bottles->OnWrongGuess = [this](TBottles&) { WrongPick(); };
    Bottles->OnCorrectGuess = [this](TBottles&, bool all) { CorrectPick(all); };
    Bottles->OnOneBottleBreaks = [this](TBottles&, int pos, int row) { BottleBroken(pos, row); };
    Bottles->OnKeyboardUpdate = [this](TBottles&, char key) { Keyboard.MarkKeyUsed(key); };
    Bottles->OnNewKeyboardDisabledKeys = [this](TBottles&, const std::string& keys) {
        Keyboard.MarkKeysUsed(keys);
    };
    Bottles->OnDropOneBottle = [this](TBottles&, int row, int pos, int kind) {
        DroppingBottles->DropBottle(row, pos, kind);
    };

    Keyboard.DXDraw = surface;
    Keyboard.DXImageList = images;
    Keyboard.DXTimerInterval = DXTimerInterval;
    Keyboard.Left = 210;
    Keyboard.Top = 382;
    Keyboard.Enabled = false;
    // A picked letter travels from here to PickLetter, then to the hero's ShootLetter, back
    // through OnShootingFire to LetterShotLands and on to Bottles->GuessLetter. The bottles'
    // events then report the hit or the miss. Versus human skips the hero and lands the letter
    // directly.
    Keyboard.OnNewKey = [this](TKeyboard&, char key) { PickLetter(key); };
    Keyboard.OnHandCursor = [this](TKeyboard&) { MouseCursor.SetHand(); };

    Rowdy = std::make_unique<TRowdy>(random);
    Rowdy->DXDraw = surface;
    Rowdy->DXImageList = images;
    Rowdy->SFXPlayer = SFXPlayer;
    Rowdy->DXTimerInterval = DXTimerInterval;
    Rowdy->Left = 350;
    Rowdy->Top = 164;
    // The hero always fights on the player's side.
    Rowdy->OnShootingFire = [this](TRowdy&, char letter) {
        LetterShotLands(letter, TActiveTurn::atRight);
    };
    Rowdy->OnShootingBottle = [this](TRowdy&, SDL_Point p) {
        // A shot may still arrive after the round has ended; it is dropped here before it can
        // change the recorded shooter.
        if (roundState_ != TRoundState::rsLive) return;
        lastShooter_ = TActiveTurn::atRight;
        if (PickedItemKind == TItemIconKind::ikShotGun)
            Bottles->ShootSpread(p);
        else
            Bottles->ShootAt(p);
    };
    Rowdy->OnReleaseDynamite = [this](TRowdy&) { DynamiteReleased(); };
    // An execution fires several of these events; once the phrase is complete, the rest break
    // nothing.
    Rowdy->OnOneExecution = [this](TRowdy&) {
        if (!Bottles->AllRevealed()) Bottles->BreakRandomBottle();
    };

    Bullet.DXDraw = surface;
    Bullet.DXImageList = images;
    Bullet.DXTimerInterval = DXTimerInterval;
    Bullet.Left = 498;
    Bullet.Top = 326;
    Bullet.OnDecrease = [this](TBullet&) { BulletSpent(); };
    Bullet.OnEmpty = [this](TBullet&) { OutOfBullets(); };

    TopicCaption.DXDraw = surface;
    TopicCaption.DXImageList = images;
    TopicCaption.DXTimerInterval = DXTimerInterval;
    TopicCaption.FontImg = "TopicInfoFont";
    TopicCaption.RightJustified = false;
    TopicCaption.Left = 398;  // "TOPIC:" lies 50 px to the left, inside the top board's groove
    TopicCaption.Top = 9;
    TopicCaption.MaxPixelLength = 220;
    TopicCaption.MoveWhenTextChanges = true;
    TopicCaption.MoveSound = "ChangeTopic";
    TopicCaption.OnStartMove = [this](TGraphicalText& t) {
        if (!t.MoveSound.empty()) SFXPlayer->PlaySound(t.MoveSound);
    };
    TopicCaption.SetText("");

    ScreenComment = std::make_unique<TScreenComment>(random);
    ScreenComment->DXDraw = surface;
    ScreenComment->DXImageList = images;
    ScreenComment->DXTimerInterval = DXTimerInterval;
    // The comments drive the game on: the two winning kinds lead to the next round or the level's
    // end, the two losing kinds to the loss handling.
    ScreenComment->OnYeehaaTimerEnds = [this](TScreenComment&) { AfterRoundComment(); };
    ScreenComment->OnPerfectTimerEnds = [this](TScreenComment&) { AfterRoundComment(); };
    ScreenComment->OnLoseTimerEnds = [this](TScreenComment&) { RoundLostCommentEnds(); };
    ScreenComment->OnTimeUpTimerEnds = [this](TScreenComment&) { RoundLostCommentEnds(); };

    DynamiteTimer.DXDraw = surface;
    DynamiteTimer.DXImageList = images;
    DynamiteTimer.SFXPlayer = SFXPlayer;
    DynamiteTimer.DXTimerInterval = DXTimerInterval;
    DynamiteTimer.Left = 26;
    DynamiteTimer.Top = 6;
    // The fuse starts out stopped; RoundLive lets it burn only in single player and ordinary
    // career levels.
    DynamiteTimer.Paused = true;
    DynamiteTimer.OnTimeUp = [this](TDynamiteTimer&) { TimeUp(); };

    Dynamite.DXDraw = surface;
    Dynamite.DXImageList = images;
    Dynamite.SFXPlayer = SFXPlayer;
    Dynamite.DXTimerInterval = DXTimerInterval;
    SizeFromImage(DXImageList1, Dynamite.AimingCursorImg, Dynamite.CursorWidth,
                  Dynamite.CursorHeight);
    // The item runs in stages: the confirmed target makes the hero throw, his release event
    // launches the stick, and its explosion comes back to DynamiteExploded.
    Dynamite.OnTargetConfirmed = [this](TDynamite&) { DynamiteTargetConfirmed(); };
    Dynamite.OnExplode = [this](TDynamite&, SDL_Point p) { DynamiteExploded(p); };

    BottleScore = std::make_unique<TBottleScore>(random);
    BottleScore->DXDraw = surface;
    BottleScore->DXImageList = images;
    BottleScore->DXTimerInterval = DXTimerInterval;
    SizeFromImage(DXImageList1, BottleScore->ScoreImg, BottleScore->ScoreWidth,
                  BottleScore->ScoreHeight);

    ComboInfo.DXDraw = surface;
    ComboInfo.DXImageList = images;
    ComboInfo.DXTimerInterval = DXTimerInterval;
    SizeFromImage(DXImageList1, ComboInfo.ComboTextsImg, ComboInfo.ComboTextWidth,
                  ComboInfo.ComboTextHeight);

    for (TBigExplosion* e : {&BigExplosion1, &BigExplosion2, &BigExplosion3, &BigExplosion4}) {
        e->DXDraw = surface;
        e->DXImageList = images;
        e->SFXPlayer = SFXPlayer;
        e->DXTimerInterval = DXTimerInterval;
    }

    struct FlashSetup {
        TExplosionFlash* flash;
        const char* picture;
    };
    for (const FlashSetup& f : {FlashSetup{&ExplosionFlash, "ExpFlash.dat"},
                                FlashSetup{&MineFlash, "MineFlash.dat"}}) {
        f.flash->DXDraw = surface;
        f.flash->DXTimerInterval = DXTimerInterval;
        f.flash->DataDir = Folders.data;
        f.flash->Left = 13;
        f.flash->Top = 30;
        Guarded([&] { f.flash->SetImageName(f.picture); });
    }

    BottlePieces = std::make_unique<TBottlePieces>(random);
    BottlePieces->DXDraw = surface;
    BottlePieces->DXImageList = images;
    // Copied from the shelf, so this must come after BottlesGap has been set above.
    BottlePieces->BottlesGap = Bottles->BottlesGap;
    // Each piece that lands is handed over to GroundedPieces with its place, style and kind.
    BottlePieces->OnPieceGrounded = [this](TBottlePieces&, SDL_Point p, int style, int kind) {
        GroundedPieces.AddGroundedPiece(p, style, kind);
    };

    GroundedPieces.DXDraw = surface;
    GroundedPieces.DXImageList = images;

    DroppingBottles = std::make_unique<TMultiDroppingBottles>(random);
    DroppingBottles->DXDraw = surface;
    DroppingBottles->DXImageList = images;

    ArrangingBottles = std::make_unique<TArrangingBottles>(random);
    ArrangingBottles->DXDraw = surface;
    ArrangingBottles->DXImageList = images;
    ArrangingBottles->SFXPlayer = SFXPlayer;
    ArrangingBottles->Visible = false;

    Bartender.DXDraw = surface;
    Bartender.DXImageList = images;
    SizeFromImage(DXImageList1, Bartender.ShadowImg, Bartender.ShadowWidth, Bartender.ShadowHeight);
    // The position is passed by reference and ArrangeAt runs first, so FollowCounter sees any
    // change that ArrangeAt makes to it.
    Bartender.OnPosUpdate = [this](TBartender& b, TMoveDir dir, SDL_Point& pos) {
        ArrangingBottles->ArrangeAt(dir, pos);
        b.FollowCounter(pos.x);
    };
    Bartender.OnMostLeftReached = [this](TBartender&) {
        ShowRoundComment(GameMode == gmVersusHuman ? TScreenComment::ckGetReady
                                                   : TScreenComment::ckGoRowdy);
    };
    // This is the step that leaves rsIntro; without it the inputs would stay closed.
    Bartender.OnFinished = [this](TBartender&) { RoundLive(); };

    ApplyShelfLayout(Background.Kind());
}

// ---- mode questions -----------------------------------------------------

bool TFormMain::HasBullets() const {
    // In the career the submode decides: only smNormal counts as a bullet round. Last Bullet
    // rounds return false here although WrongPick spends bullets in them too, so callers that mean
    // both must also ask LastBulletRules.
    return GameMode == gmSinglePlayer ||
           (GameMode == gmCareer && CurrentSubMode == TSubMode::smNormal);
}

bool TFormMain::IsDuel() const {
    // Versus human counts as a duel, yet its turns are handled in PickLetter, so code for the
    // computer's or challenger's turn has to exclude it explicitly.
    return GameMode == gmVersusComputer || GameMode == gmVersusHuman ||
           (GameMode == gmCareer && CurrentSubMode == TSubMode::smChallenger);
}

namespace {
bool LastBulletRules(std::uint8_t mode, TSubMode sub) {
    return mode == gmLastBullet || (mode == gmCareer && sub == TSubMode::smLastBullet);
}
}  // namespace

// ---- the round ------------------------------------------------------------

void TFormMain::StartRound() {
    // 1. The caption.
    if (RoundTopic.Type == TTopicTypes::tpRandomList) {
        // A random list draws its topic anew at each round, and the draw supplies the caption;
        // with no player selected the name passed is empty. A fixed topic shows its own name in
        // capitals.
        const RandomTopicDraw draw = WordList->DrawRandomTopic(
            Folders.save, SelectedPlayerName.value_or(""), Folders.defTopics, Folders.miscTopics);
        TopicCaption.SetText(draw.Caption);
    } else {
        TopicCaption.SetText(UpperCase(RoundTopic.Name));
    }
    // 2. The phrase; a problem with the topic file is told once and the
    // phrase picked still stands.
    WordList->NextPhrase();
    if (WordList->HasWarning()) Host.Messages->ShowError(WordList->TakeWarning());
    // Each row is cut to the cells the shelf has. The cut rows are used for everything below,
    // including the letter count, so the bonus matches what is really on the shelf.
    const std::string up = WordList->CurrentUpWord().substr(0, TBottles::kCells);
    const std::string low = WordList->CurrentLowWord().substr(0, TBottles::kCells);
    // 3. The career's Guess Now tutorial replaces the phrase (with the career).
    // 4. The rows go to the shelf, the intro bottles and the bartender.
    Bottles->SetAssignedWordUp(up);
    // The shelf, the intro bottles and the bartender must get the same two rows, because RoundLive
    // replaces the intro bottles with the shelf in view of the player.
    Bottles->SetAssignedWordBottom(low);
    ArrangingBottles->SetAssignedWordUp(up);
    ArrangingBottles->SetAssignedWordBottom(low);
    Bartender.AssignedWordUp = up;
    Bartender.AssignedWordBottom = low;
    // 5. Nothing can be picked during the intro.
    Keyboard.ResetKeys();
    Keyboard.Enabled = false;
    GuessNowButton.SetEnabled(false);
    // The button is shown only where bullets count, but stays disabled until UpdateGuessNowButton
    // finds its conditions met.
    GuessNowButton.Visible = HasBullets();
    EnableItems(false);
    ComboInfo.ComboBreak();
    // 6. Bullets, with the short-phrase bonus where bullets count.
    if (HasBullets()) {
        // Both rows count together: 3 letters above and 4 below make 7, which adds one bullet,
        // while a single row of 5 adds two.
        const int letters = TWordList::CountLetters(up) + TWordList::CountLetters(low);
        Bullet.MaxCount = Bullet.StandardMaxCount + ShortPhraseBonus(letters);
    }
    // The reload has to follow the new MaxCount, or the bonus bullets would be missing from this
    // round.
    Bullet.Reload();
    // 7. The bartender sets out the bottles; RoundLive follows his walk.
    Bottles->Visible = false;
    ArrangingBottles->ResetArranging();
    ArrangingBottles->Visible = true;
    // The state must be set before the walk starts, since RoundLive ignores a walk that finishes
    // in any other state.
    roundState_ = TRoundState::rsIntro;
    // An end that comes before any shot is put down to the player's side.
    lastShooter_ = TActiveTurn::atRight;
    ++RoundsStarted;
    Bartender.StartWalk();
}

void TFormMain::RoundLive() {
    if (roundState_ != TRoundState::rsIntro) return;
    roundState_ = TRoundState::rsLive;
    // The shelf takes over the bottle kinds of the intro before it becomes visible, so the bottles
    // do not change their look at the swap.
    Bottles->SetUpBottlesKind(ArrangingBottles->UpBottlesKind());
    Bottles->SetBottomBottlesKind(ArrangingBottles->BottomBottlesKind());
    ArrangingBottles->Visible = false;
    Bottles->Visible = true;

    if (IsDuel() && GameMode != gmVersusHuman) {
        // StartRound leaves ActiveTurn alone, so the side that had the turn at the end of the last
        // round opens this one. On the left side's turn the keyboard stays shut and the hook is
        // asked for a move.
        if (ActiveTurn == TActiveTurn::atLeft) {
            Keyboard.Enabled = false;
            if (ModeHooks.AskChallenger) ModeHooks.AskChallenger();
        } else {
            Keyboard.Enabled = true;
            EnableItems(true);
        }
    } else if (LastBulletRules(GameMode, CurrentSubMode)) {
        // The barrel bandit's stamping opens the keyboard.
        if (ModeHooks.BarrelBanditComesOn)
            ModeHooks.BarrelBanditComesOn();
        else
            Keyboard.Enabled = true;
    } else if (GameMode == gmVersusHuman) {
        // Both players pick on the same keyboard; the items stay disabled as StartRound left them.
        Keyboard.Enabled = true;
    } else {
        // Career ordinary levels and single player.
        Keyboard.Enabled = true;
        EnableItems(true);
        DynamiteTimer.Paused = false;
        // This works only after roundState_ has become rsLive, which is one of the button's
        // conditions.
        UpdateGuessNowButton();
    }
}

void TFormMain::PickLetter(char letter) {
    if (roundState_ != TRoundState::rsLive) return;
    // The combo breaks at the moment of the pick, before the shot has landed.
    const bool standing = Bottles->HasStandingLetter(letter);
    if (!standing) ComboInfo.ComboBreak();
    if (GameMode == gmVersusHuman) {
        // The characters of the two players shoot; until they stand at the
        // bar the letter lands at once. A miss passes the turn.
        const TActiveTurn side = ActiveTurn;
        if (standing) {
            LetterShotLands(letter, side);
        } else {
            // The miss goes to the bottles as '#' in place of the picked letter. The sound and the
            // change of turn are done here because WrongPick returns at once in versus human.
            LetterShotLands('#', side);
            SFXPlayer->PlaySound("MissedShot");
            if (roundState_ == TRoundState::rsLive)
                ActiveTurn = side == TActiveTurn::atLeft ? TActiveTurn::atRight
                                                         : TActiveTurn::atLeft;
        }
        return;
    }
    // The letter does not count yet. It lands when the hero's shot fires, and by then the round
    // may be over, so LetterShotLands checks the state again.
    Rowdy->ShootLetter(Bottles->ShotDirection(letter, GameMode == gmVersusComputer ? 1 : 0),
                       letter);
}

void TFormMain::LetterShotLands(char letter, TActiveTurn shooter) {
    if (roundState_ != TRoundState::rsLive) return;
    // This must be set before GuessLetter, because the handlers that the guess raises read it to
    // decide who keeps the turn and who won.
    lastShooter_ = shooter;
    Bottles->GuessLetter(letter);
}

void TFormMain::WrongPick() {
    // In versus human the miss was handled where the letter was picked.
    if (roundState_ != TRoundState::rsLive || GameMode == gmVersusHuman) return;
    SFXPlayer->PlaySound("MissedShot");
    if (HasBullets() || LastBulletRules(GameMode, CurrentSubMode)) {
        // Spending raises the bullet's own events: BulletSpent gives the last-bullet warning, and
        // OutOfBullets ends the round when none are left.
        Bullet.Spend();
    } else if (IsDuel() && GameMode != gmVersusHuman) {
        // The turn passes from the side that missed.
        if (lastShooter_ == TActiveTurn::atLeft) {
            ActiveTurn = TActiveTurn::atRight;
            Keyboard.Enabled = true;
            EnableItems(true);
            ShowRoundComment(TScreenComment::ckTurnRowdy);
        } else {
            // The inputs are closed before the hook is asked, so the player cannot pick during the
            // other side's turn.
            ActiveTurn = TActiveTurn::atLeft;
            Keyboard.Enabled = false;
            EnableItems(false);
            if (ModeHooks.AskChallenger) ModeHooks.AskChallenger();
        }
        // PickLetter has already broken the combo for a miss on the keyboard; this also covers
        // misses that never went through it.
        ComboInfo.ComboBreak();
    }
}

void TFormMain::CorrectPick(bool allRevealed) {
    if (roundState_ != TRoundState::rsLive) return;
    ComboInfo.ComboHit();
    // With the phrase complete there is no next pick to prepare; RoundWon carries on from there.
    if (allRevealed) return;
    if (HasBullets()) {
        UpdateGuessNowButton();
    } else if (IsDuel() && GameMode != gmVersusHuman) {
        // A hit keeps the turn: the player's inputs open again, or the challenger is asked once
        // more.
        if (lastShooter_ == TActiveTurn::atRight) {
            Keyboard.Enabled = true;
            EnableItems(true);
        } else if (ModeHooks.AskChallenger) {
            ModeHooks.AskChallenger();
        }
    }
}

// Returns true only to the caller that really ends the round; the others must return without any
// effects of their own. It also accepts a round still in its intro, so a handler that needs a live
// round has to check that itself.
bool TFormMain::EndRound(TActiveTurn shooter) {
    if (roundState_ == TRoundState::rsEnded || roundState_ == TRoundState::rsNoRound) return false;
    roundState_ = TRoundState::rsEnded;
    lastShooter_ = shooter;
    ++RoundsEnded;
    // Letters still waiting to be shot are discarded, so they cannot fire into the next round.
    Rowdy->DropPendingLetters();
    Keyboard.Enabled = false;
    GuessNowButton.SetEnabled(false);
    EnableItems(false);
    return true;
}

void TFormMain::RoundWon() {
    if (roundState_ != TRoundState::rsLive) return;
    // A phrase completed after the last bullet was spent does not count.
    if (HasBullets() && Bullet.BulletsLeft == 0) return;
    if (!EndRound(lastShooter_)) return;
    DynamiteTimer.Paused = true;

    if (HasBullets()) {
        const int left = Bullet.BulletsLeft;
        if (left == 1) SFXPlayer->PlaySound("Pheew");
        // An unset hook counts as a goal not reached.
        const bool goal = ModeHooks.GoalReached && ModeHooks.GoalReached();
        if (GameMode == gmCareer && goal) {
            DynamiteTimer.StopFuseSound();
            Rowdy->Win(2);
        } else {
            Rowdy->Win(1);
        }
        // The guests cheer with the saloon guests.
        SFXPlayer->PlaySound(left >= 1 && left <= 3 ? "ClapMiddle" : "Applause");
        // MaxCount includes the short-phrase bonus, so perfect means that no bullet was spent.
        // With two bonus bullets, a single miss already gives the ordinary comment.
        if (left == Bullet.MaxCount) {
            // Praise coins and the rose lady come with the career.
            ++PerfectCount;
            ShowRoundComment(TScreenComment::ckPerfect);
        } else {
            ShowRoundComment(TScreenComment::ckYeehaa);
        }
        return;
    }
    // The hook takes over the whole ending, so it also has to bring up whatever leads to the next
    // round.
    if (ModeHooks.DuelRoundWon) {
        ModeHooks.DuelRoundWon(lastShooter_);
        return;
    }
    // Until the duel and Last Bullet flows exist: the side that fired wins.
    if (lastShooter_ == TActiveTurn::atRight) {
        Rowdy->Win(1);
        ShowRoundComment(TScreenComment::ckYeehaa);
    } else {
        Rowdy->Shock();
        ShowRoundComment(TScreenComment::ckYouMissed);
    }
}

// The round's state is not checked, so bottles that break after the end still scatter pieces and
// show a score. Mind the argument order: this event and SpawnPieces take the position first, while
// BottleKindAt, CharAt and ShowBottleScore take the row first.
void TFormMain::BottleBroken(int position, int row) {
    UpdateGuessNowButton();
    BottlePieces->SpawnPieces(position, row, Bottles->BottleKindAt(row, position));
    BottleScore->ShowBottleScore(row, position, Bottles->CharAt(row, position));
}

void TFormMain::BulletSpent() {
    UpdateGuessNowButton();
    // The warning comes when the count reaches exactly one, not at the empty magazine, which
    // OutOfBullets handles.
    if (HasBullets() && Bullet.BulletsLeft == 1) {
        ShowRoundComment(TScreenComment::ckLastBullet);
        SFXPlayer->PlaySound("NoBullet");
    }
}

void TFormMain::OutOfBullets() {
    // EndRound comes first, so a round that was already won or blown up is not lost a second time.
    if (!EndRound(lastShooter_)) return;
    if (HasBullets() || GameMode == gmVersusComputer) {
        DynamiteTimer.Paused = true;
        Rowdy->Lose();
        SFXPlayer->PlaySound("RowdyLose");
        // An item in hand is put away.
        if (Dynamite.Aiming()) {
            // Clearing the picked item alone would leave the aiming cursor and the burning wick
            // active.
            Dynamite.SetAiming(false);
            Dynamite.StopWick();
        }
        PickedItemKind = TItemIconKind::ikNone;
        if (GameMode == gmCareer) PanelMenuLink.Enabled = false;
        ShowRoundComment(TScreenComment::ckYouLose);
        Bottles->DropAllBottles();
    } else if (LastBulletRules(GameMode, CurrentSubMode)) {
        DynamiteTimer.Paused = true;
        // The music stays paused from here on; nothing in this handler resumes it.
        Host.Music->PauseMusic();
        SFXPlayer->PlaySound("DoaDead");
        if (ModeHooks.BarrelBanditThrows) {
            ModeHooks.BarrelBanditThrows();
        } else {
            // Until the barrel bandit exists the round is simply lost.
            Rowdy->Lose();
            ShowRoundComment(TScreenComment::ckYouLose);
            Bottles->DropAllBottles();
        }
    }
}

void TFormMain::TimeUp() {
    // If the round has already ended, a late fuse sets off no explosions.
    if (!EndRound(lastShooter_)) return;
    DynamiteTimer.Paused = true;
    BigExplosion4.ExplodeAt(-14, -47);
    BackgroundQuake->Start();
    ExplosionFlash.Flash();
    // The first blast is immediate and the other three follow at rising delays of 100, 200 and
    // 250, so they spread along the shelf instead of going off together.
    BigExplosion1.ExplodeLater(218, 46, 100);
    BigExplosion2.ExplodeLater(329, 75, 200);
    BigExplosion3.ExplodeLater(435, 54, 250);
    Bottles->DropAllBottles();
    Rowdy->Lose();
    SFXPlayer->PlaySound("RowdyLose");
    // In Last Bullet mode the caption stays and the mode's delay carries on.
    ShowRoundComment(TScreenComment::ckTimeUp, GameMode == gmLastBullet);
}

void TFormMain::EnableItems(bool on) { ItemsEnabled = on; }

void TFormMain::UpdateGuessNowButton() {
    // All conditions must hold together, so this is called again after each event that can change
    // one of them. Two bullets left disable the button however many bottles stand, and a shown
    // ratio of exactly 0.5 is already too much. An execution kind outside 1 to 4 disables it as
    // well.
    const int kind = TRowdy::ExecutionKind(Bottles->StandingCount());
    GuessNowButton.SetEnabled(roundState_ == TRoundState::rsLive && kind >= 1 && kind <= 4 &&
                              Bullet.BulletsLeft >= 3 && Rowdy->NotExecuting() &&
                              Bottles->ShownRatio() < 0.5);
}

void TFormMain::AfterRoundComment() {
    // A comment that runs out during a new intro or a live round must not start another round on
    // top of it.
    if (roundState_ != TRoundState::rsEnded) return;
    const bool goal = ModeHooks.GoalReached && ModeHooks.GoalReached();
    // Without a LevelEnds hook a reached goal simply leads to the next round.
    if (HasBullets() && goal && ModeHooks.LevelEnds) {
        ModeHooks.LevelEnds();
        return;
    }
    // The winning pose is ended before the next intro begins; versus human rounds are not shot by
    // the hero, so he is left alone.
    if (GameMode != gmVersusHuman) Rowdy->EndPose();
    StartRound();
}

void TFormMain::RoundLostCommentEnds() {
    // Only the comment of the round that was lost carries the game on.
    if (roundState_ != TRoundState::rsEnded) return;
    // The hook replaces the game-over screen completely and must choose the next scene or round
    // itself.
    if (ModeHooks.RoundLost) {
        ModeHooks.RoundLost();
        return;
    }
    GameScene.SetValue(gsGameOver);
}

void TFormMain::ShowRoundComment(TScreenComment::TCommentKind kind, bool hold) {
    ScreenComment->ShowComment(kind, hold);
}

// ---- the dynamite item ------------------------------------------------------

void TFormMain::DynamiteTargetConfirmed() {
    // Aiming ends before the throw begins, so the target cannot be confirmed again while the hero
    // is throwing.
    Dynamite.SetAiming(false);
    Rowdy->ThrowDynamite();
}

void TFormMain::DynamiteReleased() { Dynamite.Launch(); }

void TFormMain::DynamiteExploded(SDL_Point pos) {
    BackgroundQuake->Start();
    // Set before ExplodeAt, because the blast may complete the phrase and RoundWon then reads the
    // shooter. After the round has ended, the recorded shooter stays untouched, though the blast
    // is still shown.
    if (roundState_ == TRoundState::rsLive) lastShooter_ = TActiveTurn::atRight;
    Bottles->ExplodeAt(pos);
    ExplosionFlash.Flash();
    // The picture is placed by a corner 35 pixels up and left of the blast: a hit at 300, 150
    // draws from 265, 115.
    BigExplosion1.ExplodeLater(pos.x - 35, pos.y - 35, 120);
}

}  // namespace sagerun
