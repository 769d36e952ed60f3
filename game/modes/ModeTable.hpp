#pragma once
// The game modes: the one table from the game mode byte to the rules a
// round plays by. Creating the table creates every mode's area (its screens,
// links and level flow). Adding a mode is a folder under game/modes/ and a
// row here.

#include <cstdint>
#include <functional>

namespace sagerun {

class TFormMain;
class TRoundRules;

inline constexpr int kGameModeCount = 5;

class TModeTable {
   public:
    explicit TModeTable(TFormMain& form);
    // The rules of a game mode (an unknown byte plays as the career).
    TRoundRules& Rules(std::uint8_t mode) const;

   private:
    std::function<TRoundRules&()> rules_[kGameModeCount];
};

}  // namespace sagerun
