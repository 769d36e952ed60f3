#pragma once
// How hard the bandit's stamp is: the rounds won in the whole game raise the
// share of the phrase's letters he leaves standing, in four steps.

namespace sagerun {

class TLastBulletParams {
   public:
    // No round won, the first step.
    void ResetParams();
    // Counts a won round; the step follows (1-3 won: 1, 4-6: 2, 7-11: 3, then 4).
    void CountWonRound();
    // The share of letters the stamp keeps at the current step.
    double KeepFraction() const;
    // Letters left standing on a phrase of `letters` letters: the share,
    // rounded half to even, at least one; a short phrase keeps fewer (4-5
    // letters at most two, 6-7 at most three).
    int LettersKept(int letters) const;

    int WonRounds() const { return won_; }
    int DifficultyStep() const { return step_; }

   private:
    int won_ = 0;
    int step_ = 1;
};

}  // namespace sagerun
