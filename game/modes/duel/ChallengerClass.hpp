#pragma once
// The computer challenger of a duel (versus computer and the career's
// challenger levels). On its turn it weighs the phrase, thinks for a while
// (half a second, a second and a half or three and a half, the long think
// with a balloon over its head), shoots, and hands the letter on through
// OnGuess at step 6 of the shot. Its eye gets better as more of the phrase
// shows: with the skill it plays at, it is right half the time while at most
// 30 % of the letters show and nine times in ten from 80 %.
//
// Every choice goes through the game's random generator, so a seeded match
// replays exactly.

#include <cstdint>
#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "modes/duel/DuelistClass.hpp"

namespace sagerun {

enum class TChallengerSkillLevel : std::uint8_t { skLevel1, skLevel2, skLevel3, skLevel4, skLevel5 };

class TChallenger : public TDuelist {
   public:
    explicit TChallenger(RandomSource& random);

    TChallengerSkillLevel SkillLevel = TChallengerSkillLevel::skLevel4;
    int ThinkInterval1 = 500, ThinkInterval2 = 1500, ThinkInterval3 = 3500;  // ms
    std::string ThinkBalloonImg = img::ThinkBalloon;  // translucent, at the figure + (-28, -10)
    int WaitBalloonWidth = 53, WaitBalloonHeight = 29;

    // The letter arrives at the bottles.
    std::function<void(TChallenger&, char /*AGuessLetter*/)> OnGuess;

    // Loads the bandit's look and voice; every pose starts again.
    void SetBanditType(TBanditTypes type);
    TBanditTypes BanditType() const { return banditType_; }

    // Chooses the next letter and the time to think about it. `standing`
    // holds the letter of every standing bottle, `free` the keys not yet
    // picked (alphabetical), `shownRatio` the part of the phrase shown. With
    // nothing standing there is nothing to shoot at: it does not think.
    void StartThinking(const std::string& standing, const std::string& free, double shownRatio);
    // No shot follows the thinking, and its balloon goes.
    void StopThinking() {
        thinking_ = false;
        balloonShown_ = false;
    }
    // The won round and the lost match walk back; the balloon goes.
    void EndCelebration();
    // Breathing, not thinking, no balloon.
    void ResetPose();

    // Inspection.
    bool Thinking() const { return thinking_; }
    int ThinkTime() const { return thinkTime_; }
    int ThinkElapsed() const { return elapsed_; }
    char ChosenLetter() const { return letter_; }
    bool ChoseRight() const { return right_; }  // the last choice is in the phrase
    bool BalloonShown() const { return balloonShown_; }
    int BalloonPick() const { return balloonPick_; }

   protected:
    void BeforePose() override;
    void ShotFired() override;
    void DrawOverBreathing(int x, int y) override;

   private:
    bool Roll(int tenths) { return random_.RandInt(10) < tenths; }

    RandomSource& random_;
    TBanditTypes banditType_ = TBanditTypes::bdOldman;
    bool thinking_ = false;
    int thinkTime_ = 1000, elapsed_ = 0;
    char letter_ = 'A';
    bool right_ = false;
    bool balloonShown_ = false;
    int balloonPick_ = 1;
};

}  // namespace sagerun
