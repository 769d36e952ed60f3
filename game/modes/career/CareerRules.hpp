#pragma once
// The rules of the career's three kinds of level: ordinary levels with
// bullets and the coin scale, duels against a challenger, and the level under
// the Last Bullet. All three share the career's keys (F12 works the guess
// button, no key while an item aims), its quit confirmation and its music.

#include "modes/common/BulletRoundRules.hpp"
#include "modes/common/DuelRoundRules.hpp"
#include "modes/lastbullet/LastBulletRules.hpp"

namespace sagerun {

class TCareerNormalRules : public TBulletRoundRules {
   public:
    int RoundMusic(const TRound& round) const override;
    std::string QuitConfirmPanel() const override { return "QuitConfirmCareer.dat"; }
    void OutOfBullets(TRound& round) override;

   protected:
    void WinPose(TRound& round) override;
};

class TCareerDuelRules : public TDuelRoundRules {
   public:
    void ArrangeControls(TRound& round) override;
    int RoundMusic(const TRound&) const override;
    std::string QuitConfirmPanel() const override { return "QuitConfirmCareer.dat"; }
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    bool GuessNowByKey() const override { return true; }
    bool GuestsWatch() const override { return false; }
};

class TCareerLastBulletRules : public TLastBulletRules {
   public:
    int RoundMusic(const TRound&) const override;
    std::string QuitConfirmPanel() const override { return "QuitConfirmCareer.dat"; }
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    bool GuessNowByKey() const override { return true; }
};

}  // namespace sagerun
