#pragma once
// The game modes: the one table from the game mode byte to the rules a
// round plays by. Creating the table creates every mode's area (its screens,
// links and level flow). Adding a mode is a folder under game/modes/ and a
// row here.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "GeneralDataClass.hpp"

namespace sagerun {

class TGame;
class TRoundRules;

class TModeTable {
   public:
    // One row a mode: its byte and where its rules are.
    struct TRow {
        GameModeValue Mode;
        std::function<TRoundRules&()> Rules;
    };
    using TRows = std::array<std::function<TRoundRules&()>, gmModeCount>;

    explicit TModeTable(TGame& form);
    // The rules of a game mode (an unknown byte plays as the career).
    TRoundRules& Rules(std::uint8_t mode) const;

    // The table of the rows; every mode exactly once, or it throws (the game
    // does not start, and every test says so).
    static TRows Table(std::initializer_list<TRow> rows);

   private:
    TRows rules_;
};

}  // namespace sagerun
