#pragma once
// Enumerations shared by the game and Quillbox. Each is one byte; the ordinal is
// the value stored in files.

#include <cstdint>

namespace sagerun {

enum class TMoveDir : std::uint8_t { mdLeft, mdRight, mdNone };

enum class TBanditTypes : std::uint8_t { bdOldman, bdIndian, bdMexican, bdBoss, bdBarrel };

enum class TVersusCharTypes : std::uint8_t { chRowdy, chMexican, chIndian, chOldman, chBoss };

enum class TNarratorKind : std::uint8_t {
    nkUncle, nkRowdy, nkMexican, nkIndian, nkOldman, nkBoss, nkBarrel
};

enum class TBackgroundKind : std::uint8_t {
    bgOrdinaryBar, bgVillage, bgIndianPlace, bgFancyBar, bgLostTown, bgMine
};
inline constexpr int kBackgroundKindCount = 6;

enum class TItemIconKind : std::uint8_t { ikNone, ikGun, ikShotGun, ikDynamite };

enum class TNarrationKind : std::uint8_t { nrLevelBeginning, nrLevelEnding };

// Built-in, extra, player and random-list topics.
enum class TTopicTypes : std::uint8_t { tpDefault, tpMisc, tpMyTopics, tpRandomList };

enum class TWordLengthTypes : std::uint8_t { leAny };

enum class TSubMode : std::uint8_t { smNormal, smChallenger, smLastBullet };

enum class TActiveTurn : std::uint8_t { atLeft, atRight };

// The game mode byte of the game. A new mode goes before the count, which
// sizes the mode table.
enum GameModeValue : std::uint8_t {
    gmCareer = 0,
    gmSinglePlayer = 1,
    gmVersusComputer = 2,
    gmVersusHuman = 3,
    gmLastBullet = 4,
    gmModeCount
};

}  // namespace sagerun
