#include "modes/showdown/BarrelShowdown.hpp"

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/ImageList.hpp"
#include "modes/showdown/LastBulletRules.hpp"
#include "round/Round.hpp"

namespace sagerun {

TBarrelShowdown::TBarrelShowdown(TRound& round, RandomSource& random)
    : Bandit(random), Level(random), Stars(random), round_(round) {
    const TStage& stage = round.Stage;
    Bandit.SetStage(stage);
    Level.SetStage(stage);
    Progress.SetStage(stage);
    Stars.SetStage(stage);
    FallingBullets.SetStage(stage);

    Level.Left = 514;
    Level.Top = 38;
    Progress.Left = 54;
    Progress.Top = 34;
    if (stage.DXImageList)
        if (const ImageItem* slot = stage.DXImageList->TryFindImage(Progress.BGImage))
            Progress.BGSpriteWidth = ImageWidth(*slot);
    // The stars leave from the board's slots and fly to the level display.
    Stars.Left = Progress.Left;
    Stars.Top = Progress.Top;
    Stars.StarsGap = Progress.StarsGap;
    Stars.TargetX = 560;
    FallingBullets.SetBanditPos(Bandit.Left, Bandit.Top);

    Bandit.OnStamping = [this](TBarrelBandit&) { StampLands(); };
    Bandit.OnAboutToThrow = [this](TBarrelBandit&) { Play(snd::RowdyScared); };
    Bandit.OnBombArrives = [this](TBarrelBandit&) { BombArrives(); };
    Progress.OnFull = [this](TLastBulletProgress&) { LevelComplete(); };
    Stars.OnOneStarArrives = [this](TLastBulletStars&) { Level.ShakeNumber(); };

    // Only these games show the level captions and the Showtime, and only
    // their hero shoots at a barrel.
    round.ScreenComment->OnLevelUpTimerEnds = [this](TScreenComment&) { NextLevel(); };
    round.ScreenComment->OnFinalLevelTimerEnds = [this](TScreenComment&) { NextLevel(); };
    round.ScreenComment->OnShowtimeTimerEnds = [this](TScreenComment&) {
        if (barrelDue_) round_.Rowdy->ShootBarrel();
    };
    round.Rowdy->OnShootingBarrel = [this](TRowdy&) { BarrelHit(); };
}

void TBarrelShowdown::Play(const char* sound) {
    if (round_.Stage.SFXPlayer) round_.Stage.SFXPlayer->PlaySound(sound);
}

void TBarrelShowdown::Prepare(TLastBulletRules& rules, int stars, int levels) {
    rules_ = &rules;
    rules.Painter = this;
    rules.BarrelBanditComesOn = [this] { Bandit.Stamp(); };
    rules.BarrelBanditThrows = [this] { BombThrown(); };
    rules.RoundCompleted = [this](TActiveTurn) { RoundWon(); };

    Bandit.Visible = true;
    Bandit.Reset();
    FallingBullets.ClearFalling();
    FallingBullets.Visible = true;
    Progress.MaxCount = stars;
    Progress.ResetProgress();
    Progress.Visible = true;
    Level.MaxLevel = levels;
    Level.ResetLevel();
    Level.Visible = true;
    Stars.ClearStars();
    Stars.Visible = true;
    Params.ResetParams();
    bombRound_ = -1;
    bombLanded_ = false;
    barrelDue_ = false;
}

void TBarrelShowdown::Hide() {
    Bandit.Visible = false;
    Bandit.Reset();
    FallingBullets.Visible = false;
    FallingBullets.ClearFalling();
    Progress.Visible = false;
    Progress.ResetProgress();
    Level.Visible = false;
    Level.ResetLevel();
    Stars.Visible = false;
    Stars.ClearStars();
    bombRound_ = -1;
    barrelDue_ = false;
}

void TBarrelShowdown::DrawLayer(TRound&, TRoundLayer layer, int, int) {
    switch (layer) {
        case TRoundLayer::rlBesideBartender:
            Bandit.Draw();
            FallingBullets.Draw();
            break;
        case TRoundLayer::rlModeDisplays:
            Progress.Draw();
            Stars.Draw();
            Level.Draw();
            break;
        default: break;
    }
}

// The stamp shakes most bottles off the shelf: the further the game, the
// more letters stay. Then the round is the player's.
void TBarrelShowdown::StampLands() {
    if (round_.RoundState() != TRoundState::rsLive) return;
    for (int i = 0; i < 6; ++i) Play(snd::Tok);
    const int keep = Params.LettersKept(round_.Bottles->LetterCount());
    round_.BackgroundQuake->Start();
    round_.DroppingBottles->ResetDropping();
    round_.Bottles->DropRandomBottles(keep);
    round_.OpenInputs(false);
    round_.RunFuse();
}

// A star for the round; the bandit takes it badly unless it fills the board,
// which ends the level once the star is nailed.
void TBarrelShowdown::RoundWon() {
    if (Progress.Count() + 1 < Progress.MaxCount) {
        Bandit.React();
        round_.Rowdy->Win(0);
        round_.ShowRoundComment(TScreenComment::ckYeehaa);
    }
    Progress.AddStar();
    Params.CountWonRound();
    if (Progress.IsFull()) round_.DynamiteTimer.StopFuseSound();
}

void TBarrelShowdown::LevelComplete() {
    if (round_.RoundState() != TRoundState::rsEnded) return;
    Play(snd::ScaleFull);
    round_.DynamiteTimer.StopFuseSound();
    if (!Level.IsLastLevel()) {
        ++Level.CurrentLevel;
        round_.DynamiteTimer.ResetFuse();
        round_.ShowRoundComment(Level.IsLastLevel() ? TScreenComment::ckFinalMatch
                                                    : TScreenComment::ckLevelUp);
        return;
    }
    // The last level: the mine goes dark, the bandit cowers, the hero takes
    // his time for the Showtime.
    barrelDue_ = true;
    round_.Background.SetMineDark(true);
    round_.Rowdy->IdleLoop();
    Bandit.Scare();
    round_.ShowRoundComment(TScreenComment::ckShowtime);
    round_.Host.Music().PauseMusic();
    Play(snd::DoaDead);
}

// The stars of the full board fly to the level display; the next level's
// first round.
void TBarrelShowdown::NextLevel() {
    if (round_.RoundState() != TRoundState::rsEnded) return;
    Progress.ResetProgress();
    Stars.LaunchStars(Progress.MaxCount);
    round_.Rowdy->EndPose();
    round_.StartRound();
}

void TBarrelShowdown::BarrelHit() {
    if (!barrelDue_) return;
    barrelDue_ = false;
    round_.BigExplosion1.ExplodeAt(5, 140);
    round_.BigExplosion2.ExplodeLater(30, 160, 160);
    round_.BigExplosion3.ExplodeLater(10, 240, 280);
    FallingBullets.SetBanditPos(Bandit.Left, Bandit.Top);
    FallingBullets.DropBullets();
    Bandit.BurnOut();
    round_.ExplosionFlash.Flash();
    round_.BackgroundQuake->Start();
    if (rules_) rules_->BarrelHit(round_);
}

void TBarrelShowdown::BombThrown() {
    bombRound_ = round_.RoundsStarted;
    bombLanded_ = false;
    Bandit.ThrowBomb();
}

// The bomb ends only the round whose last bullet was wasted, and only once:
// not a round that was won, not a later round, not a later game.
void TBarrelShowdown::BombArrives() {
    if (bombLanded_ || bombRound_ != round_.RoundsStarted ||
        round_.RoundState() != TRoundState::rsEnded ||
        round_.EndedBy() != TRoundEnd::reOutOfBullets)
        return;
    bombLanded_ = true;
    TRowdy& hero = *round_.Rowdy;
    round_.BigExplosion1.ExplodeAt(hero.Left - 30, hero.Top - 20);
    round_.BigExplosion2.ExplodeLater(hero.Left - 15, hero.Top + 20, 160);
    round_.BigExplosion3.ExplodeLater(hero.Left - 10, hero.Top + 85, 280);
    hero.BurnOut();
    round_.Bottles->DropAllBottles();
    round_.ExplosionFlash.Flash();
    round_.BackgroundQuake->Start();
    round_.Host.Music().PlayTrack(mkGameOver);
    if (rules_) rules_->BombLanded(round_);
}

}  // namespace sagerun
