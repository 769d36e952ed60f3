#pragma once
// The rules of the career's three kinds of level: ordinary levels with
// bullets and the coin scale, duels against a challenger, and the level under
// the Last Bullet. All three share the career's keys (F12 works the guess
// button, no key while an item aims), its quit confirmation and its music.
// The career's own pieces of the round (stage results, rewards) draw
// through `Level`.

#include <functional>

#include "AssetNames.hpp"
#include "modes/career/CareerParamsClass.hpp"
#include "modes/prizes/BulletRoundRules.hpp"
#include "modes/duel/DuelRoundRules.hpp"
#include "modes/showdown/LastBulletRules.hpp"

namespace sagerun {

class TCareerNormalRules : public TBulletRoundRules {
   public:
    TRoundPainter* Level = nullptr;
    // The level teaches the Guess Now button: until the player has pushed
    // it once (the career's HintGuessNowButtonPushed), each round opens with
    // the keyboard held back, at most 20 bottles and the arrow pointing at
    // the button; until the answer has been shown once
    // (HintGuessNowInfoShowed) the phrase is the lesson's own.
    bool Tutorial = false;
    TCareerParams* Career = nullptr;

    int RoundMusic(const TRound& round) const override;
    bool OwnPhrase(const TRound& round, std::string& up, std::string& low,
                   std::string& caption) const override;
    std::string QuitConfirmPanel() const override { return pic::QuitConfirmCareer; }
    void OutOfBullets(TRound& round) override;
    void RoundLive(TRound& round) override;
    bool GuessNowTutorial(const TRound&) const override { return withheld_; }
    bool GuessNowShowsAnswer(const TRound&) const override { return LessonPhrase(); }
    void GuessNowOpened(TRound& round) override;
    void GuessNowClosed(TRound& round) override;
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

   protected:
    void WinPose(TRound& round) override;

   private:
    bool LessonPhrase() const { return Tutorial && Career && !Career->HintGuessNowInfoShowed; }
    bool withheld_ = false;
};

class TCareerDuelRules : public TDuelRoundRules {
   public:
    TRoundPainter* Level = nullptr;

    void PlaceChanged(TRound& round) override { PlaceDuelists(round); }
    int RoundMusic(const TRound&) const override;
    std::string QuitConfirmPanel() const override { return pic::QuitConfirmCareer; }
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    bool GuessNowByKey() const override { return true; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
};

class TCareerLastBulletRules : public TLastBulletRules {
   public:
    TRoundPainter* Level = nullptr;
    // The stage is won (the YouWin caption has gone) or lost (the YouLose
    // or TimeUp caption has gone).
    std::function<void()> StageWon, StageLost;

    // A round has gone live (the stage shows its hint on the first).
    std::function<void()> RoundWentLive;

    int RoundMusic(const TRound&) const override;
    std::string QuitConfirmPanel() const override { return pic::QuitConfirmCareer; }
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    bool GuessNowByKey() const override { return true; }
    void RoundLive(TRound& round) override;
    // The barrel is hit: the stage is won, cheered and played out to its
    // reward; the panel menu can no longer throw it away.
    void BarrelHit(TRound& round) override;
    // The bomb lands: the stage is lost (its end is the restart's).
    void BombLanded(TRound& round) override;
    void WinCommentEnds(TRound& round) override;
    void RoundLostCommentEnds(TRound& round) override;
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
};

}  // namespace sagerun
