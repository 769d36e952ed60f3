// The pieces of a versus match on their own: the turn marker and its meter,
// the score bar, the coin toss, the tally, the input icon, the two choosers
// of the selection and the aiming shadow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "SoundLog.hpp"
#include "RandomSource.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "modes/versus/ActiveControlClass.hpp"
#include "modes/versus/TossCoinClass.hpp"
#include "modes/versus/VSCompChallengersClass.hpp"
#include "modes/versus/VSHumanCharactersClass.hpp"
#include "modes/versus/VSStatisticsClass.hpp"
#include "round/AimingCursorShadowClass.hpp"
#include "widgets/MouseCursor.hpp"

using namespace sagerun;

namespace {

using versustest::SoundLog;

}  // namespace

// ---- the turn marker ----------------------------------------------------------

TEST(TurnInfo, TheMeterEmptiesAfterFifteenSecondsAndThenStops) {
    TActiveTurn turn = TActiveTurn::atRight;
    TTurnInfo info(turn);
    // Each Draw moves the clock on by 33 ms, so these tests measure time in frames and need no
    // real waiting.
    info.MeterTime = 15000;
    int empty = 0, waits = 0, emptyFrame = 0, waitFrame = 0;
    info.OnMeterEmpty = [&](TTurnInfo&) { ++empty; };
    info.OnWaitTooLong = [&](TTurnInfo&) { ++waits; };
    info.StartMeter();
    // 600 frames are 19 800 ms, well past the end of the meter, so an event raised a second time
    // would show in the counters.
    for (int frame = 1; frame <= 600; ++frame) {
        info.Draw();
        // The counter stays at 1 once the event has come; the test for 0 keeps the first frame
        // from being overwritten by later ones.
        if (empty == 1 && emptyFrame == 0) emptyFrame = frame;
        if (waits == 1 && waitFrame == 0) waitFrame = frame;
    }
    // The meter counts as empty slightly before its full time: frame 447 stands at 447 * 33 = 14
    // 751 ms, while 15 000 ms would only be reached in frame 455.
    EXPECT_EQ(emptyFrame, 447);  // 14 751 ms
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(info.MeterRunning());
    // The wait is told once per turn, past 65 % (9.75 s).
    EXPECT_EQ(waits, 1);
    // Integer division gives 295, and 295 * 33 = 9735 ms is still short of 9750. Frame 296 reaches
    // 9768 ms and is the first one past the mark.
    EXPECT_EQ(waitFrame, 9750 / 33 + 1);
}

TEST(TurnInfo, ANewTurnFillsTheMeterAndWarnsAgain) {
    // The marker works on this variable itself, not on a copy: SwitchTurn writes the new side into
    // it, as the check on turn below relies on.
    TActiveTurn turn = TActiveTurn::atLeft;
    TTurnInfo info(turn);
    info.MeterTime = 15000;
    SoundLog sounds;
    info.SFXPlayer = &sounds;
    int changes = 0, waits = 0;
    info.OnTurnChange = [&](TTurnInfo&) { ++changes; };
    info.OnWaitTooLong = [&](TTurnInfo&) { ++waits; };
    info.StartMeter();
    // 320 frames are 10 560 ms: past the wait mark at 9750 ms, short of the empty meter at 14 751
    // ms. About 30 % of the time is left, near 9 of the 30 columns.
    for (int i = 0; i < 320; ++i) info.Draw();
    EXPECT_EQ(waits, 1);
    EXPECT_LT(info.FilledColumns(), 11);
    info.SwitchTurn();
    EXPECT_EQ(turn, TActiveTurn::atRight);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{snd::Reload});
    // One frame costs 33 of 15 000 ms, too little to lose a column, so a refilled meter still
    // shows all 30. One that ran on from the old turn would show fewer than 11.
    info.Draw();
    EXPECT_EQ(info.FilledColumns(), 30);
    // Together with the frame above this is 10 593 ms of the new turn, enough for its own warning;
    // the count of 2 shows that the switch re-armed it.
    for (int i = 0; i < 320; ++i) info.Draw();
    EXPECT_EQ(waits, 2);
    // Handing the turn over directly makes no sound.
    info.SetActiveTurn(TActiveTurn::atLeft);
    // The count of sounds stays at the one from SwitchTurn, but OnTurnChange is raised on this
    // path too.
    EXPECT_EQ(sounds.Played.size(), 1u);
    EXPECT_EQ(changes, 2);
}

TEST(TurnInfo, TheMarkerSlidesToTheSideOnTurn) {
    TActiveTurn turn = TActiveTurn::atRight;
    TTurnInfo info(turn);
    info.SetLeft1(218);  // the challenger's x + 30 at the ordinary bar
    info.SetLeft2(430);  // jumps there: it is the side on turn
    EXPECT_EQ(info.X(), 430);
    info.SwitchTurn();
    int frames = 0;
    // The marker has to land on 218 exactly; the limit of 100 ends the loop if it overshoots or
    // stops short.
    while (info.X() != 218 && frames < 100) {
        info.Draw();
        ++frames;
    }
    // The division rounds up: the way is 212 pixels at 25 a frame, so eight frames cover 200 and a
    // ninth the last 12.
    EXPECT_EQ(frames, (430 - 218 + 24) / 25);
    // The round may hand the turn over by itself; the marker follows.
    turn = TActiveTurn::atRight;
    // No method of the marker is called for this change; Draw itself has to notice the new side.
    // The way back takes 9 frames, so 20 are ample.
    for (int i = 0; i < 20; ++i) info.Draw();
    EXPECT_EQ(info.X(), 430);
}

// ---- the score bar ------------------------------------------------------------

TEST(VersusBar, StarsFillEachRowFromItsOuterEndAndFiveTakeTheMatch) {
    TVersusBar bar;
    bar.MaxDots = 5;
    SoundLog sounds;
    bar.SFXPlayer = &sounds;
    bar.AddRightWin();
    // A star is counted at once but still has to fly to its slot; the sound belongs to the
    // landing, so 32 steps must stay silent.
    for (int i = 0; i < 32; ++i) bar.Draw();
    EXPECT_EQ(sounds.Count(snd::StarNailed), 0);
    bar.Draw();  // the 33rd step nails it
    EXPECT_EQ(sounds.Count(snd::StarNailed), 1);
    // The check comes before each new star, so it sees 1, 2, 3 and 4 stars, none of them enough.
    // 40 steps let each star land before the next one sets off.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(bar.RightHasWon());
        bar.AddRightWin();
        for (int f = 0; f < 40; ++f) bar.Draw();
    }
    EXPECT_TRUE(bar.RightHasWon());
    EXPECT_FALSE(bar.LeftHasWon());
    bar.AddRightWin();  // a sixth star has no slot
    EXPECT_EQ(bar.RightWins(), 5);
    // One sound for each of the five stars that found a slot.
    EXPECT_EQ(sounds.Count(snd::StarNailed), 5);
    bar.ResetWins();
    EXPECT_EQ(bar.RightWins(), 0);
    EXPECT_EQ(bar.LeftWins(), 0);
}

TEST(VersusBar, EndsLeftOfTheTopicCaptionOnlyWithFourStars) {
    TVersusBar bar;
    bar.Left = 25;
    bar.MaxDots = 5;
    // The edge follows from Left and MaxDots at the time of the call: one star fewer brings it in
    // by 397 - 345 = 52 pixels.
    EXPECT_EQ(bar.RightEdge(), 397);
    bar.MaxDots = 4;
    EXPECT_EQ(bar.RightEdge(), 345);
    EXPECT_EQ(TVersusBar::PictureFrame(TVersusCharTypes::chMexican), 3);
    EXPECT_EQ(TVersusBar::PictureFrame(TVersusCharTypes::chOldman), 1);
}

// ---- the coin -----------------------------------------------------------------

TEST(TossCoin, RisesHangsFallsThenShowsTheFaceForTwoSeconds) {
    RandomSource random(3);
    TTossCoin coin(random);
    SoundLog sounds;
    coin.SFXPlayer = &sounds;
    // -1 means that the event has not come yet, since 0 and 1 are both real results.
    int grounded = -1, ended = -1, groundedFrame = 0, endedFrame = 0;
    coin.OnGrounded = [&](TTossCoin&, int r) { grounded = r; };
    coin.OnGroundedTimerEnds = [&](TTossCoin&, int r) { ended = r; };
    coin.Toss();
    int highest = coin.Top;
    for (int frame = 1; frame <= 300; ++frame) {
        coin.Draw();
        // Y grows downwards, so the top of the flight is the smallest value seen.
        highest = std::min(highest, coin.Y());
        if (grounded >= 0 && groundedFrame == 0) groundedFrame = frame;
        if (ended >= 0 && endedFrame == 0) endedFrame = frame;
    }
    EXPECT_EQ(highest, coin.Top - coin.MaxVertIncrement);
    ASSERT_GE(grounded, 0);
    EXPECT_LE(grounded, 1);
    // The second event has to repeat the result of the first; the face shown and the side that
    // begins must agree.
    EXPECT_EQ(ended, grounded);
    EXPECT_EQ(sounds.Count(snd::TossCoin), 1);
    // Up 15 frames, 13 hanging, 15 down.
    EXPECT_EQ(groundedFrame, 15 + 13 + 15);
    // Rounded up to whole frames: 61 frames are 2013 ms, the first count to reach 2000. The whole
    // toss takes 43 + 61 = 104 frames, well within the 300 drawn.
    EXPECT_EQ(endedFrame - groundedFrame, (2000 + 32) / 33);
    EXPECT_EQ(coin.Phase(), TTossCoin::tpIdle);
}

TEST(TossCoin, BothSidesCanBegin) {
    // The fixed seed makes the 40 tosses come out the same in every run, so the bounds below
    // cannot fail by chance.
    RandomSource random(17);
    TTossCoin coin(random);
    int results[2] = {};
    for (int toss = 0; toss < 40; ++toss) {
        int result = -1;
        // Set anew for each toss, because the lambda refers to this pass's result, which is gone
        // when the pass ends.
        coin.OnGrounded = [&](TTossCoin&, int r) { result = r; };
        coin.Toss();
        // Drawing stops at the landing, after 43 frames, while the face is still showing; the next
        // Toss therefore has to start afresh from that phase.
        for (int i = 0; i < 60 && result < 0; ++i) coin.Draw();
        // Ends the test before a toss that never landed could index the array with -1.
        ASSERT_GE(result, 0);
        ++results[result];
    }
    EXPECT_GT(results[0], 5);
    EXPECT_GT(results[1], 5);
}

// ---- the tally and the input icon -----------------------------------------------

TEST(VSStatistics, LinesAppearOneAfterTheOtherThenTheButtons) {
    TVSStatistics tally;
    tally.Visible = true;
    int buttons = 0;
    tally.OnTimeToShowButtons = [&](TVSStatistics&) { ++buttons; };
    tally.StartReveal();
    // The stages are 31 steps apart. Comparing in every step catches a line that comes early, late
    // or vanishes again, and a button event raised twice.
    for (int step = 1; step <= 120; ++step) {
        tally.Draw();
        EXPECT_EQ(tally.Line1Shown(), step >= 31) << step;
        EXPECT_EQ(tally.Line2Shown(), step >= 62) << step;
        EXPECT_EQ(buttons, step >= 93 ? 1 : 0) << step;
    }
    tally.P2WinsCount = 2;
    // Clears the wins and also takes the lines back, so that the next reveal starts from nothing.
    tally.ResetCounts();
    EXPECT_EQ(tally.P2WinsCount, 0);
    EXPECT_FALSE(tally.Line1Shown());
}

TEST(ActiveControl, ARefusedPickHidesTheIconThreeTimesWithinASecond) {
    TActiveControl icon;
    icon.SetIconFrame(1);
    icon.Blink();
    std::string seen;
    for (int i = 0; i < 35; ++i) {
        icon.Draw();
        if (i == 3) icon.Blink();  // no new blink while blinking
        seen += icon.DrawnLastFrame() ? '1' : '0';
    }
    // Five frames hidden and five shown, in turn, with three gaps: 25 frames or 825 ms. Had the
    // second Blink restarted the sequence, the first gap would be longer than five.
    EXPECT_EQ(seen, "00000111110000011111000001111111111");
    EXPECT_FALSE(icon.Blinking());
    EXPECT_EQ(icon.IconFrame(), 1);
}

// ---- the choosers -------------------------------------------------------------

TEST(VSCompChallengers, ArrowsWrapRoundTheStageAndSkipWhoCannotBeChosen) {
    TVSCompChallengers chooser;
    SoundLog sounds;
    chooser.SFXPlayer = &sounds;
    chooser.CharType = TBanditTypes::bdMexican;
    // The order on the stage is Mexican, Indian, Oldman, Boss; a step left from the first comes
    // round to the last.
    chooser.SelectLeft();
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdBoss);
    chooser.SelectRight();
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdMexican);
    chooser.SelectRight();
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdIndian);
    chooser.OldmanEnabled = false;
    // Indian to Boss in one step: the disabled Oldman between them is passed over, and the move
    // sounds once.
    chooser.SelectRight();
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdBoss);
    EXPECT_EQ(sounds.Count(snd::CharSelect), 4);
    chooser.MexicanEnabled = false;
    // Falls to the next one that can be chosen when the first is disabled, and makes no sound: the
    // final count of 5 is four arrow steps and one click.
    chooser.SelectFirst();
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdIndian);
    // A click chooses the challenger under it; a click elsewhere nothing.
    chooser.EnableAll();
    chooser.ClickAt(300, 250);
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdOldman);
    chooser.ClickAt(600, 250);
    EXPECT_EQ(chooser.CharType, TBanditTypes::bdOldman);
    EXPECT_EQ(sounds.Count(snd::CharSelect), 5);
}

TEST(VSHumanCharacters, PlayersNeverShareAGunslinger) {
    TVSHumanCharacters chooser;
    SoundLog sounds;
    chooser.SFXPlayer = &sounds;
    TMouseCursor cursor;
    chooser.Cursor = &cursor;
    EXPECT_EQ(chooser.Player1CharType, TVersusCharTypes::chMexican);
    EXPECT_EQ(chooser.Player2CharType, TVersusCharTypes::chRowdy);
    // Player 2 clicks player 1's gunslinger: refused.
    chooser.ClickAt(160, 250);
    EXPECT_EQ(chooser.Player2CharType, TVersusCharTypes::chRowdy);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{snd::CharSelectError});
    // He takes the boss.
    chooser.ClickAt(400, 250);
    EXPECT_EQ(chooser.Player2CharType, TVersusCharTypes::chBoss);
    // Player 1 walks round the stage with the arrows and never lands on
    // the boss.
    for (int i = 0; i < 12; ++i) {
        chooser.SelectRight();
        EXPECT_NE(chooser.Player1CharType, TVersusCharTypes::chBoss);
    }
    // Puts player 1 right beside the boss, so a single step must both skip the taken gunslinger
    // and wrap round the end.
    chooser.Player1CharType = TVersusCharTypes::chOldman;
    chooser.SelectRight();  // Oldman -> (Boss) -> Mexican
    EXPECT_EQ(chooser.Player1CharType, TVersusCharTypes::chMexican);
    chooser.SelectLeft();  // Mexican -> (Boss) -> Oldman
    EXPECT_EQ(chooser.Player1CharType, TVersusCharTypes::chOldman);
    // The hand shows over a gunslinger only.
    chooser.HoverAt(280, 250);
    EXPECT_TRUE(cursor.Hand);
    chooser.ResetChoice();
    EXPECT_EQ(chooser.Player1CharType, TVersusCharTypes::chMexican);
    EXPECT_EQ(chooser.Player2CharType, TVersusCharTypes::chRowdy);
}

// ---- the aiming shadow ----------------------------------------------------------

TEST(AimingCursorShadow, CoversTwentyPixelsAFrameAndJumpsTheLastBit) {
    TAimingCursorShadow shadow;
    // The way is 300 pixels on each axis. 15 frames mean 20 pixels along each axis; 20 along the
    // diagonal of some 424 pixels would take 22.
    shadow.StartFlight(500, 400, 200, 100);
    shadow.FollowMouse(200, 100);
    int frames = 0;
    while (shadow.Active() && frames < 100) {
        shadow.Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 15);  // 300 pixels at 20 a frame
    EXPECT_DOUBLE_EQ(shadow.X(), 200);
    EXPECT_DOUBLE_EQ(shadow.Y(), 100);
    shadow.StartFlight(200, 100, 200, 100);
    // The target moves after the start, 12 pixels across and 5 up. The flight goes to where the
    // mouse is now, and one Draw closes the gap and ends it.
    shadow.FollowMouse(212, 95);  // closer than 20 pixels
    shadow.Draw();
    EXPECT_DOUBLE_EQ(shadow.X(), 212);
    EXPECT_DOUBLE_EQ(shadow.Y(), 95);
    EXPECT_FALSE(shadow.Active());
}
