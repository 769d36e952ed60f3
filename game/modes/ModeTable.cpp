/*
 * Creates the areas of the game and maps each mode byte to the rules it plays by. The rows hold
 * functions, not references to rules, so a lookup asks the area at the moment of the call; the
 * career needs this because its rules change with its sub-mode.
 */
#include "modes/ModeTable.hpp"

#include <stdexcept>
#include <string>

#include "GeneralDataClass.hpp"
#include "modes/career/CareerArea.hpp"
#include "modes/duel/DuelArea.hpp"
#include "records/GameOverArea.hpp"
#include "modes/lastbullet/LastBulletArea.hpp"
#include "modes/single/SingleArea.hpp"
#include "modes/versus/VersusArea.hpp"
#include "shell/Game.hpp"
#include "story/NarrationArea.hpp"

namespace sagerun {

TModeTable::TModeTable(TGame& form) {
    // The narrators first: the career tells its levels through them.
    form.AddArea<TNarrationArea>(form);
    form.AddArea<TGameOverArea>(form);
    auto& duel = form.AddArea<TDuelArea>(form);
    auto& career = form.AddArea<TCareerArea>(form);
    // The career is created after the duel area, so its DuelRules can be attached only now.
    duel.Attach(career.DuelRules);
    auto& single = form.AddArea<TSingleArea>(form);
    auto& versus = form.AddArea<TVersusArea>(form);
    auto& lastBullet = form.AddArea<TLastBulletArea>(form);

    rules_ = Table({
        {gmCareer, [&career]() -> TRoundRules& { return career.Rules(); }},
        {gmSinglePlayer, [&single]() -> TRoundRules& { return single.Rules; }},
        {gmVersusComputer, [&versus]() -> TRoundRules& { return versus.ComputerRules; }},
        {gmVersusHuman, [&versus]() -> TRoundRules& { return versus.HumanRules; }},
        {gmLastBullet, [&lastBullet]() -> TRoundRules& { return lastBullet.Rules; }},
    });
}

TModeTable::TRows TModeTable::Table(std::initializer_list<TRow> rows) {
    TRows table;
    for (const TRow& row : rows) {
        // The range test must come first, since it keeps the index into table valid; a slot
        // already filled means a duplicate row.
        if (row.Mode >= gmModeCount || table[row.Mode])
            throw std::logic_error("the mode table names mode " + std::to_string(int(row.Mode)) +
                                   " twice or out of range");
        table[row.Mode] = row.Rules;
    }
    for (std::size_t mode = 0; mode < table.size(); ++mode)
        if (!table[mode])
            throw std::logic_error("the mode table has no row for mode " + std::to_string(mode));
    return table;
}

// A byte of gmModeCount or more falls back to gmCareer, whose row Table has already found filled.
TRoundRules& TModeTable::Rules(std::uint8_t mode) const {
    return rules_[mode < gmModeCount ? mode : gmCareer]();
}

}  // namespace sagerun
