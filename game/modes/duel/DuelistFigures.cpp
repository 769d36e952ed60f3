/*
 * Builds the fixed tables that drive the duelists' animation and looks them up by bandit or
 * character type. Each builder fills one figure with pictures, offsets, sounds and digit strings
 * in which one character lasts one drawn frame. The lookups keep the finished figures in function
 * statics, built on first use, and hand out references that stay valid until the program ends.
 * Character lookups reuse the bandit figures where both look the same, so an edit to such a figure
 * shows in both roles.
 */
#include "modes/duel/DuelistFigures.hpp"

#include "AssetNames.hpp"

namespace sagerun {

namespace {

std::string Repeat(char c, int n) { return std::string(std::size_t(n), c); }

TDuelistFigure Oldman() {
    TDuelistFigure f;
    f.BreathingImg = img::OldmanBreathing;
    f.ShootingImg = img::OldmanShooting;
    f.WinningImg = img::OldmanWinning;
    f.LosingImg = img::OldmanLosing;
    // Added to the figure's own offset, which is zero here: with Left 100 and Top 50 the shooting
    // picture lands at (99, 44).
    f.ShootingAdjustX = -1, f.ShootingAdjustY = -6;
    f.WinningAdjustX = -12, f.WinningAdjustY = -7;
    // The step counts characters of WonRound from 1, so step 3 falls on the first 2 of "112233".
    f.WinSound = snd::OldmanWin, f.WinSoundStep = 3;
    f.Breathing = "1112223334445555555555555555444333222";
    // Every Shooting string needs at least six characters, because the shot is fired at step 6,
    // here the first 6. A shorter one would end before firing.
    f.Shooting = "123456654321";
    f.WonRound =
        "1122334444445566556655665566556655665566556655665566556655665566556655665566";
    f.LostMatch = "11223344556677";
    // Starts near the frame the won round holds: the hold ends on 6, and this walks down from 5 to
    // 1, two steps a frame.
    f.LeavingWonRound = "5544332211";
    f.LeavingLostMatch = "332211";
    // Three steps of 5 and 31 of 1 make 34. The shocked sign shows from step 4 to 28, so it
    // appears as the frame changes and is gone six steps before the pose ends.
    f.Shocked = "555" + Repeat('1', 31);
    return f;
}

TDuelistFigure Indian() {
    TDuelistFigure f;
    f.BreathingImg = img::IndianBreathing;
    f.ShootingImg = img::IndianShooting;
    f.WinningImg = img::IndianWinning;
    f.LosingImg = img::IndianLosing;
    f.Dx = 12, f.Dy = -14;
    f.ShootingAdjustX = -2, f.ShootingAdjustY = 0;
    // Combined with Dx and Dy this puts the winning picture at Left - 28 and Top - 27.
    f.WinningAdjustX = -40, f.WinningAdjustY = -13;
    f.LosingAdjustX = -17, f.LosingAdjustY = 5;
    f.SecondShot = true;
    f.WinSound = snd::IndianWin, f.WinSoundStep = 5;
    f.Breathing = "1111111111111111112222333344445555444433332222";
    f.Shooting = "1234554332211";
    f.WonRound = "1122334455";
    f.LostMatch = "11223344556655665566556655665566556655665566556655665566";
    f.LeavingWonRound = "5544332211";
    f.LeavingLostMatch = "332211";
    f.Shocked = "111" + Repeat('5', 31);
    return f;
}

TDuelistFigure Mexican() {
    TDuelistFigure f;
    f.BreathingImg = img::MexicanBreathing;
    f.ShootingImg = img::MexicanShooting;
    f.WinningImg = img::MexicanWinning;
    f.LosingImg = img::MexicanLosing;
    f.Dx = 15, f.Dy = -23;
    f.ShootingAdjustX = 0, f.ShootingAdjustY = -1;
    f.WinningAdjustX = 0, f.WinningAdjustY = -7;
    f.LosingAdjustX = -5, f.LosingAdjustY = 13;
    f.SecondShot = true;
    // Step 8 is the second of the four 4s in WonRound.
    f.WinSound = snd::MexicanWin, f.WinSoundStep = 8;
    f.Breathing = "1111222233334444555555555555555555555444433332222";
    f.Shooting = "1234554332211";
    f.WonRound = "112233444455";
    f.LostMatch = "1122334433344";
    f.LeavingWonRound = "44332211";
    f.LeavingLostMatch = "44332211";
    f.Shocked = "555" + Repeat('1', 31);
    return f;
}

TDuelistFigure Boss() {
    TDuelistFigure f;
    f.BreathingImg = img::BossBreathing;
    f.ShootingImg = img::BossShooting;
    f.WinningImg = img::BossWinning;
    f.LosingImg = img::BossLosing;
    f.Dx = 15, f.Dy = -17;
    f.ShootingAdjustX = -4, f.ShootingAdjustY = 2;
    f.WinningAdjustX = -30, f.WinningAdjustY = 1;
    // The large shift belongs to the losing picture alone: with Dx 15 it is drawn at Left - 86.
    f.LosingAdjustX = -101, f.LosingAdjustY = 2;
    // SecondShot, WinSound and WinSoundStep keep their defaults, which means the big shot and a
    // silent win.
    f.Breathing = "111111111111111111111222233334444433332222";
    f.Shooting = "12333344321";
    // The last character is the one held, so after the 9s the figure rests on 6, where
    // LeavingWonRound picks it up.
    f.WonRound = "1122334455667788996";
    f.LostMatch = "11223344555544667744667744667744";
    f.LeavingWonRound = "665544332211";
    f.LeavingLostMatch = "44332211";
    f.Shocked = "111" + Repeat('4', 31);
    return f;
}

// The hero as a gunslinger of his own: his breathing, middle shot, winning
// and losing sheets.
TDuelistFigure Rowdy() {
    TDuelistFigure f;
    f.BreathingImg = img::RowdyBreathing;
    f.ShootingImg = img::RowdyShootingMiddle;
    f.WinningImg = img::RowdyWinning;
    f.LosingImg = img::RowdyLosing;
    f.Dx = 6, f.Dy = -8;
    f.ShootingAdjustX = 1, f.ShootingAdjustY = -3;
    // The winning offsets stay zero, so that picture sits at the plain (Dx, Dy).
    f.LosingAdjustX = -2, f.LosingAdjustY = 12;
    f.WinSound = snd::RowdyWin2, f.WinSoundStep = 3;
    f.Breathing = "1111111111111111112222333344445555444433332222";
    f.Shooting = "123456654332211";
    f.WonRound = "1122334455";
    f.LostMatch = "111222333444333";
    f.LeavingWonRound = "44332211";
    f.LeavingLostMatch = "44332211";
    f.Shocked = "111" + Repeat('5', 31);
    return f;
}

// As a gunslinger the boss keeps his sheets but stands a little apart.
TDuelistFigure BossCharacter() {
    // A separate copy, so the new Dy raises only the gunslinger by two pixels and leaves the
    // challenger at -17.
    TDuelistFigure f = Boss();
    f.Dy = -19;
    return f;
}

}  // namespace

const TDuelistFigure& BanditFigure(TBanditTypes type) {
    // Indexed by the enum's numeric value, so the order here has to follow it.
    static const TDuelistFigure kFigures[] = {Oldman(), Indian(), Mexican(), Boss()};
    const int k = int(type);
    // Anything outside 0 to 3 falls back to the first figure.
    return kFigures[k >= 0 && k < 4 ? k : 0];
}

const TDuelistFigure& CharacterFigure(TVersusCharTypes type) {
    static const TDuelistFigure kRowdy = Rowdy(), kBoss = BossCharacter();
    switch (type) {
        case TVersusCharTypes::chRowdy: return kRowdy;
        case TVersusCharTypes::chMexican: return BanditFigure(TBanditTypes::bdMexican);
        case TVersusCharTypes::chIndian: return BanditFigure(TBanditTypes::bdIndian);
        case TVersusCharTypes::chOldman: return BanditFigure(TBanditTypes::bdOldman);
        case TVersusCharTypes::chBoss: return kBoss;
    }
    // Reached only by a value that matches no case.
    return kRowdy;
}

TShadowOffset CharacterShadow(TVersusCharTypes type) {
    switch (type) {
        case TVersusCharTypes::chRowdy: return {10, 180};
        case TVersusCharTypes::chMexican:
        case TVersusCharTypes::chIndian: return {16, 174};
        case TVersusCharTypes::chOldman: return {12, 175};
        case TVersusCharTypes::chBoss: return {16, 177};
    }
    // The struct's defaults, (10, 180), which equal the hero's shadow.
    return {};
}

TVersusCharTypes CharacterOfBandit(TBanditTypes type) {
    switch (type) {
        case TBanditTypes::bdOldman: return TVersusCharTypes::chOldman;
        case TBanditTypes::bdIndian: return TVersusCharTypes::chIndian;
        case TBanditTypes::bdMexican: return TVersusCharTypes::chMexican;
        case TBanditTypes::bdBoss: return TVersusCharTypes::chBoss;
        case TBanditTypes::bdBarrel: break;
    }
    return TVersusCharTypes::chRowdy;
}

TShadowOffset BanditShadow(TBanditTypes type) {
    if (type == TBanditTypes::bdBarrel) return {10, 180};
    return CharacterShadow(CharacterOfBandit(type));
}

}  // namespace sagerun
