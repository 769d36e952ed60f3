// Screen captions: the picture of every kind, the drop to rest, the stay,
// the event at its end, the slide out, hold, and one caption replacing
// another (a caption whose event is still to come is not replaced by one
// without an event).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EffectsTestKit.hpp"
#include "round/ScreenCommentClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

namespace {

using K = TScreenComment::TCommentKind;

// The order matters: a drawn picture is recognised by its sheet's place in this list, counted from
// 1. The two sheets with several patterns are the winner caption, one for each character, and the
// level digits.
const std::vector<Sheet> kSheets = {
    {"CommentGoRowdy", 1},    {"CommentYouLost", 1},     {"CommentYeehaa", 1},
    {"CommentPerfect", 1},    {"CommentGameOver", 1},    {"CommentYouMissed", 1},
    {"CommentYouWon", 1},     {"CommentGetReady", 1},    {"CommentCharWins", 5},
    {"CommentShowtime", 1},   {"CommentTimeUp", 1},      {"CommentLevelUp", 1},
    {"CommentFinalMatch", 1}, {"CommentLastBullet", 1},  {"CommentBonusReward", 1},
    {"CommentLevelClear", 1}, {"CommentLevelText", 1},   {"CommentLevelNum", 10},
    {"CommentTurnRowdy", 1},  {"CommentTurnMexican", 1}, {"CommentTurnOldman", 1},
    {"CommentTurnIndian", 1}, {"CommentTurnBoss", 1},
};

int SheetId(const std::string& name) {
    for (std::size_t i = 0; i < kSheets.size(); ++i)
        if (kSheets[i].name == name) return int(i) + 1;
    // No sheet has number 0, so a misspelt name cannot match a real one.
    return 0;
}

struct KindCase {
    K kind;
    const char* image;
    int startY;
    int stay;           // ms
    const char* event;  // at the end of the stay ("" none)
};

// Some kinds share a picture: both winner captions, and the two showtime ones, which differ in
// stay and event. The level clear caption has no event here because its own comes later, when it
// has left the screen.
const KindCase kKinds[] = {
    {K::ckGoRowdy, "CommentGoRowdy", 0, 1500, ""},
    {K::ckYouLose, "CommentYouLost", -1000, 2000, "lose"},
    {K::ckYeehaa, "CommentYeehaa", -1000, 1000, "yeehaa"},
    {K::ckPerfect, "CommentPerfect", -1000, 1000, "perfect"},
    {K::ckGameOver, "CommentGameOver", -1000, 2500, ""},
    {K::ckYouMissed, "CommentYouMissed", -1000, 1000, "missed"},
    {K::ckYouWin, "CommentYouWon", 0, 2000, "win"},
    {K::ckGetReady, "CommentGetReady", 0, 2000, ""},
    {K::ckP1Wins, "CommentCharWins", 0, 2000, "p1"},
    {K::ckP2Wins, "CommentCharWins", 0, 2000, "p2"},
    {K::ckShowtime, "CommentShowtime", 0, 2000, "showtime"},
    {K::ckTimeUp, "CommentTimeUp", 0, 2500, "timeup"},
    {K::ckLevelUp, "CommentLevelUp", 0, 2000, "levelup"},
    {K::ckFinalMatch, "CommentFinalMatch", 0, 2500, "final"},
    {K::ckLastBullet, "CommentLastBullet", 0, 1000, ""},
    {K::ckBonusReward, "CommentBonusReward", 0, 500, ""},
    {K::ckQuickShowtime, "CommentShowtime", 0, 500, ""},
    {K::ckLevelClear, "CommentLevelClear", -200, 9000, ""},
    {K::ckSingleLevelInfo, "CommentLevelText", 0, 1500, "levelinfo"},
    {K::ckTurnRowdy, "CommentTurnRowdy", 0, 600, ""},
    {K::ckTurnMexican, "CommentTurnMexican", 0, 600, ""},
    {K::ckTurnOldman, "CommentTurnOldman", 0, 600, ""},
    {K::ckTurnIndian, "CommentTurnIndian", 0, 600, ""},
    {K::ckTurnBoss, "CommentTurnBoss", 0, 600, ""},
};

// One caption object is wired so that every handler writes a word into events. Draw is the clock
// that moves a caption through dropping, staying and leaving, so the tests step it by phase and
// compare the words collected so far.
class ScreenCommentTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue(kSheets);
        comment.DXDraw = &surface;
        comment.DXImageList = images.get();
        // Builds a handler that logs the given word. It keeps just the pointer, which is fine for
        // string literals, as these live as long as the program.
        auto note = [this](const char* what) {
            return [this, what](TScreenComment&) { events.push_back(what); };
        };
        comment.OnLoseTimerEnds = note("lose");
        comment.OnYeehaaTimerEnds = note("yeehaa");
        comment.OnPerfectTimerEnds = note("perfect");
        comment.OnYouMissedTimerEnds = note("missed");
        comment.OnWinTimerEnds = note("win");
        comment.OnP1WinTimerEnds = note("p1");
        comment.OnP2WinTimerEnds = note("p2");
        comment.OnShowtimeTimerEnds = note("showtime");
        comment.OnTimeUpTimerEnds = note("timeup");
        comment.OnLevelUpTimerEnds = note("levelup");
        comment.OnFinalLevelTimerEnds = note("final");
        comment.OnSingleLevelInfoTimerEnds = note("levelinfo");
        // These two are raised at the end of the slide out, unlike the ones above, which come when
        // the stay ends.
        comment.OnLevelClearFinished = note("levelclear gone");
        comment.OnSingleLevelInfoFinished = note("levelinfo gone");
    }
    // Frames while the phase stays `phase` (at most `limit`), counting the
    // frame that leaves it.
    int FramesIn(TScreenComment::TCommentPhase phase, int limit = 2000) {
        int n = 0;
        // The limit ends the loop for a caption that does not leave its phase, such as a held one.
        while (comment.Phase() == phase && n < limit) {
            comment.Draw();
            ++n;
        }
        return n;
    }

    std::unique_ptr<ImageList> images;
    RandomSource random{7};
    TScreenComment comment{random};
    std::vector<std::string> events;
};

int Frames(int ms) {
    // Rounds up to whole frames of 33 ms: 1000 gives 1032 / 33 = 31, since 30 frames make 990 and
    // fall short.
    return (ms + 32) / 33;
}

}  // namespace

TEST_F(ScreenCommentTest, EveryKindDropsStaysRaisesItsEventAndLeaves) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.image + std::string(" kind ") + std::to_string(int(c.kind)));
        events.clear();
        // The same object serves all kinds, so each pass must run its caption right off the screen
        // before the next one is shown.
        ASSERT_TRUE(comment.ShowComment(c.kind, false));
        EXPECT_EQ(comment.X(), 232);
        EXPECT_EQ(comment.Y(), c.startY);
        // Drop: 18 pixels a frame until the resting place at y 120.
        const int drop = (120 - c.startY + 17) / 18;
        EXPECT_EQ(FramesIn(TScreenComment::cpDropping), drop);
        EXPECT_EQ(comment.Y(), 120);
        // Stay: the picture trembles by at most a pixel over its resting place.
        Clear(surface);
        comment.Draw();
        EXPECT_EQ(comment.ImageOf(c.kind), c.image);
        // The probe sits one pixel inside the resting corner, so it hits the picture whether or
        // not the tremble has moved it.
        EXPECT_EQ(DrawnAt(surface, 233, 121).sheet, SheetId(c.image));
        EXPECT_GE(comment.DrawnX(), 232);
        EXPECT_LE(comment.DrawnX(), 233);
        EXPECT_GE(comment.DrawnY(), 120);
        EXPECT_LE(comment.DrawnY(), 121);
        // The draw made above was already one frame of the stay, hence the added 1.
        EXPECT_EQ(FramesIn(TScreenComment::cpStaying) + 1, Frames(c.stay));
        // The event comes as the caption starts to leave.
        if (*c.event)
            EXPECT_EQ(events, std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(events.empty());
        EXPECT_EQ(comment.Phase(), TScreenComment::cpLeaving);
        // 40 pixels a frame from 232 until left of -250.
        EXPECT_EQ(FramesIn(TScreenComment::cpLeaving), 13);
        EXPECT_EQ(comment.Kind(), K::ckNone);
        Clear(surface);
        comment.Draw();
        EXPECT_EQ(DrawnAt(surface, 233, 121), Drawn{});
    }
}

TEST_F(ScreenCommentTest, LevelClearAndLevelInfoReportWhenTheyHaveLeft) {
    comment.ShowComment(K::ckLevelClear);
    FramesIn(TScreenComment::cpDropping);
    FramesIn(TScreenComment::cpStaying);
    // This caption's stay ends without a word; its one event has to wait for the slide out.
    EXPECT_TRUE(events.empty());
    FramesIn(TScreenComment::cpLeaving);
    EXPECT_EQ(events, std::vector<std::string>{"levelclear gone"});

    events.clear();
    comment.ShowComment(K::ckSingleLevelInfo);
    FramesIn(TScreenComment::cpDropping);
    FramesIn(TScreenComment::cpStaying);
    FramesIn(TScreenComment::cpLeaving);
    EXPECT_EQ(events, (std::vector<std::string>{"levelinfo", "levelinfo gone"}));
}

TEST_F(ScreenCommentTest, WinnerCaptionShowsTheWinnersCharacter) {
    const TVersusCharTypes types[] = {TVersusCharTypes::chRowdy, TVersusCharTypes::chMexican,
                                      TVersusCharTypes::chIndian, TVersusCharTypes::chOldman,
                                      TVersusCharTypes::chBoss};
    for (int i = 0; i < 5; ++i) {
        comment.P1CharType = types[i];
        // The second player gets the list backwards, so the two captions show different characters
        // except in the middle pass, where both are the Indian.
        comment.P2CharType = types[4 - i];
        for (K kind : {K::ckP1Wins, K::ckP2Wins}) {
            comment.ClearComment();
            comment.ShowComment(kind);
            FramesIn(TScreenComment::cpDropping);
            Clear(surface);
            comment.Draw();
            // The sheet's patterns follow the order of the types array, so the index in it is also
            // the pattern.
            const int pattern = kind == K::ckP1Wins ? i : 4 - i;
            EXPECT_EQ(DrawnAt(surface, 233, 121), (Drawn{SheetId("CommentCharWins"), pattern}));
        }
    }
}

TEST_F(ScreenCommentTest, LevelInfoWritesTheLevelNumberAfterTheText) {
    comment.SingleLevelNum = 12;
    comment.ShowComment(K::ckSingleLevelInfo);
    FramesIn(TScreenComment::cpDropping);
    Clear(surface);
    comment.Draw();
    // The digits tremble with the caption, so they are looked for from where it was drawn, not
    // from its resting place.
    const int x = comment.DrawnX(), y = comment.DrawnY();
    const int digits = SheetId("CommentLevelNum");
    EXPECT_EQ(DrawnAt(surface, x + 131, y + 2), (Drawn{digits, 1}));
    EXPECT_EQ(DrawnAt(surface, x + 131 + 30, y + 2), (Drawn{digits, 2}));
    // Two digits for 12, 30 pixels apart, and nothing in a third place.
    EXPECT_EQ(DrawnAt(surface, x + 131 + 60, y + 2), Drawn{});
}

TEST_F(ScreenCommentTest, HeldCaptionStaysAndNeverRaisesItsEvent) {
    comment.ShowComment(K::ckTimeUp, true);
    // Unheld, this caption would start to leave after 7 + 76 draws, so 1000 are far beyond its
    // end.
    for (int i = 0; i < 1000; ++i) comment.Draw();
    EXPECT_EQ(comment.Phase(), TScreenComment::cpStaying);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(comment.EndEventPending());
    // Taking a held caption away is silent too: the event is dropped, not raised late.
    comment.ClearComment();
    comment.Draw();
    EXPECT_EQ(comment.Kind(), K::ckNone);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScreenCommentTest, CaptionWithAnEventReplacesTheCurrentOneAtOnce) {
    comment.ShowComment(K::ckYeehaa);
    for (int i = 0; i < 10; ++i) comment.Draw();
    ASSERT_TRUE(comment.ShowComment(K::ckTimeUp));
    EXPECT_EQ(comment.Kind(), K::ckTimeUp);
    // The new caption starts its own drop from the top; it does not take over the height of the
    // old one.
    EXPECT_EQ(comment.Y(), 0);
    // The new caption needs 7 + 76 + 13 = 96 draws in all, so a late event from either would have
    // come by now.
    for (int i = 0; i < 500; ++i) comment.Draw();
    EXPECT_EQ(events, std::vector<std::string>{"timeup"}) << "the Yeehaa event never comes";
}

TEST_F(ScreenCommentTest, CaptionWithoutEventNeverHidesAPendingEnd) {
    struct Case {
        K pending;
        // A caption that starts at -1000 and stays 1000 ms drops for 63 frames and stays for 31,
        // so its event comes in frame 94: at 70 it is still due, at 95 it is over. Level clear
        // drops for 18, stays for 273 and slides out for 13, so at 300 it is leaving but has four
        // frames to go before it reports.
        int framesBefore;  // into its life when the other caption comes
        K incoming;
        bool replaced;
    } cases[] = {
        {K::ckYeehaa, 10, K::ckLastBullet, false},  // falling
        {K::ckYeehaa, 70, K::ckLastBullet, false},  // staying
        {K::ckTimeUp, 5, K::ckLastBullet, false},
        {K::ckYouMissed, 64, K::ckTurnMexican, false},
        {K::ckPerfect, 3, K::ckGoRowdy, false},
        {K::ckLevelClear, 300, K::ckTurnRowdy, false},  // leaving, still to report
        {K::ckYeehaa, 95, K::ckLastBullet, true},       // event already raised
        {K::ckGoRowdy, 3, K::ckLastBullet, true},       // nothing pending
        {K::ckLastBullet, 3, K::ckGoRowdy, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.pending)) + " then " + std::to_string(int(c.incoming)));
        // Starts each case with an empty screen, so a caption kept in the previous case has no say
        // in this one.
        comment.ClearComment();
        events.clear();
        comment.ShowComment(c.pending);
        for (int i = 0; i < c.framesBefore; ++i) comment.Draw();
        // This has to be read before the second caption is shown, because a replacement changes
        // the answer.
        const bool pending = comment.EndEventPending();
        EXPECT_EQ(comment.ShowComment(c.incoming), c.replaced);
        // The refusal and the query must agree: the incoming caption is turned away exactly when
        // an end is pending.
        EXPECT_EQ(pending, !c.replaced);
        EXPECT_EQ(comment.Kind(), c.replaced ? c.incoming : c.pending);
    }
    // The kept caption still ends with its event.
    comment.ClearComment();
    events.clear();
    comment.ShowComment(K::ckYeehaa);
    comment.Draw();
    comment.ShowComment(K::ckLastBullet);
    // The kept caption needs 63 + 31 + 13 = 107 draws, so it has raised its event and gone.
    for (int i = 0; i < 200; ++i) comment.Draw();
    EXPECT_EQ(events, std::vector<std::string>{"yeehaa"});
}

TEST_F(ScreenCommentTest, HandlerShowingTheNextCaptionReplacesTheLeavingOne) {
    // The handler runs inside Draw, while its caption is changing to leaving. The next caption has
    // no event of its own and is accepted all the same, so the one being raised must no longer
    // count as pending.
    comment.OnYouMissedTimerEnds = [](TScreenComment& sender) {
        sender.ShowComment(TScreenComment::ckTurnRowdy);
    };
    comment.ShowComment(K::ckYouMissed);
    FramesIn(TScreenComment::cpDropping);
    FramesIn(TScreenComment::cpStaying);
    EXPECT_EQ(comment.Kind(), K::ckTurnRowdy);
    // The new caption must come out of that same draw untouched: still dropping, and at x 232 with
    // no slide step applied.
    EXPECT_EQ(comment.Phase(), TScreenComment::cpDropping);
    EXPECT_EQ(comment.X(), 232);
}
