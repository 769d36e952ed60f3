// The mode table has exactly one row for every game mode: a row forgotten or
// written twice stops the game at start instead of playing the wrong rules.

#include <gtest/gtest.h>

#include <stdexcept>

#include "modes/ModeTable.hpp"
#include "modes/single/SingleRules.hpp"

using namespace sagerun;

namespace {

TSingleRules rules;
TRoundRules& Rules() { return rules; }

TEST(ModeTable, EveryModeExactlyOnce) {
    using Row = TModeTable::TRow;
    const Row all[] = {{gmCareer, Rules},
                       {gmSinglePlayer, Rules},
                       {gmVersusComputer, Rules},
                       {gmVersusHuman, Rules},
                       {gmLastBullet, Rules}};
    EXPECT_NO_THROW(TModeTable::Table({all[0], all[1], all[2], all[3], all[4]}));
    EXPECT_THROW(TModeTable::Table({all[0], all[1], all[2], all[3]}), std::logic_error)
        << "a mode without a row";
    EXPECT_THROW(TModeTable::Table({all[0], all[1], all[2], all[3], all[4], all[2]}),
                 std::logic_error)
        << "a mode with two rows";
    EXPECT_THROW(TModeTable::Table({all[0], all[1], all[2], all[3], all[4],
                                    Row{GameModeValue(gmModeCount), Rules}}),
                 std::logic_error)
        << "a byte past the modes";
}

}  // namespace
