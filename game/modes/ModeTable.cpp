#include "modes/ModeTable.hpp"

#include "GeneralDataClass.hpp"
#include "modes/career/CareerArea.hpp"
#include "modes/common/DuelArea.hpp"
#include "modes/common/GameOverScreenClass.hpp"
#include "modes/lastbullet/LastBulletArea.hpp"
#include "modes/single/SingleArea.hpp"
#include "modes/versus/VersusArea.hpp"
#include "shell/UMain.hpp"
#include "story/NarrationArea.hpp"

namespace sagerun {

TModeTable::TModeTable(TFormMain& form) {
    // The narrators first: the career tells its levels through them.
    form.AddArea<TNarrationArea>(form);
    form.AddArea<TGameOverScreen>(form);
    auto& duel = form.AddArea<TDuelArea>(form);
    auto& career = form.AddArea<TCareerArea>(form);
    duel.Attach(career.DuelRules);
    auto& single = form.AddArea<TSingleArea>(form);
    auto& versus = form.AddArea<TVersusArea>(form);
    auto& lastBullet = form.AddArea<TLastBulletArea>(form);

    rules_[gmCareer] = [&career]() -> TRoundRules& { return career.Rules(); };
    rules_[gmSinglePlayer] = [&single]() -> TRoundRules& { return single.Rules; };
    rules_[gmVersusComputer] = [&versus]() -> TRoundRules& { return versus.ComputerRules; };
    rules_[gmVersusHuman] = [&versus]() -> TRoundRules& { return versus.HumanRules; };
    rules_[gmLastBullet] = [&lastBullet]() -> TRoundRules& { return lastBullet.Rules; };
}

TRoundRules& TModeTable::Rules(std::uint8_t mode) const {
    return rules_[mode < kGameModeCount ? mode : gmCareer]();
}

}  // namespace sagerun
