// The bartender's walk: pace, turning point, the events that mark the GoRowdy
// moment and the live round, the pictures and legs of each place, his arm over
// the letters and the faint shadow outdoors.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntroTestKit.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;
using namespace sagerun::introtest;

namespace {

// What one call of Step observed. The -1 patterns mean that no body or legs were drawn, and events
// keeps the order of the callbacks, which the flags alone could not show.
struct Frame {
    TMoveDir dir = TMoveDir::mdNone;
    SDL_Point pos{0, 0};
    bool posUpdate = false;
    bool mostLeft = false, finished = false;
    int body = -1, legs = -1;
    std::vector<std::string> events;  // in the order raised
};

class Bartender : public testing::Test {
   protected:
    // The catalogue is built once and shared by the tests through a static pointer.
    // TearDownTestSuite resets it explicitly, so the images are released there and not during
    // static destruction.
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        art = IntroCatalogue();
    }
    static void TearDownTestSuite() { art.reset(); }

    // The callbacks only write into current, so what a test sees of a frame is what was raised
    // during that one Draw. They capture the fixture, which owns the bartender and so outlives
    // them.
    void SetUp() override {
        stage = StageOn(surface, art.get());
        bartender.SetStage(stage);
        bartender.OnPosUpdate = [this](TBartender& b, TMoveDir dir, SDL_Point& pos) {
            current.dir = dir;
            current.pos = pos;
            current.posUpdate = true;
            current.events.push_back("pos");
            // The reported x is handed back from inside the callback, while Draw is still running.
            // The fancy bar test relies on this: it expects the legs to agree with the x of the
            // very same frame.
            if (followCounter) b.FollowCounter(pos.x);
        };
        bartender.OnMostLeftReached = [this](TBartender&) {
            current.mostLeft = true;
            current.events.push_back("most left");
        };
        bartender.OnFinished = [this](TBartender&) {
            current.finished = true;
            current.events.push_back("finished");
        };
    }

    // One frame on a cleared surface.
    Frame Step() {
        // Both resets must come before Draw. Stale flags in current would look like events of this
        // frame, and old pixels would hide that nothing was drawn.
        current = Frame{};
        Clear(surface);
        bartender.Draw();
        current.body = bartender.LastBodyPattern();
        current.legs = bartender.LastLegsPattern();
        return current;
    }

    // Collects a whole walk. The limit keeps a walk that does not end from hanging the test;
    // callers check the number of frames or Walking() afterwards, because a walk cut off at the
    // limit also returns normally.
    std::vector<Frame> Walk(int limit = 500) {
        std::vector<Frame> frames;
        bartender.StartWalk();
        while (bartender.Walking() && int(frames.size()) < limit) frames.push_back(Step());
        return frames;
    }

    static std::unique_ptr<ImageList> art;
    BackSurface surface{""};
    TStage stage;
    TBartender bartender;
    Frame current;
    // When false, the position is still recorded but FollowCounter is not called, so a test can
    // look at the legs without the counter's influence.
    bool followCounter = true;
};
std::unique_ptr<ImageList> Bartender::art;

// Runs a small model of the walk beside the real one and compares each frame. The model moves x
// first and then clamps it, so the turning frame and the last frame may cover less than 8 pixels.
TEST_F(Bartender, WalksLeftToTheTurnAndBackAtEightPixelsAFrame) {
    for (const Shelf& shelf : kShelves) {
        SCOPED_TRACE(testing::Message() << "place " << int(shelf.kind));
        ApplyShelf(shelf, stage, bartender);
        bartender.AssignedWordUp = "  WHISKEY";
        bartender.AssignedWordBottom = " ON THE ROCKS";
        const std::vector<Frame> frames = Walk();
        ASSERT_FALSE(bartender.Walking());
        // The turning point lies one column of 21 pixels left of the first bottle. In the ordinary
        // bar the bottles begin at 190, which gives 169.
        const int leftMost = shelf.bottlesX - 21;
        int x = 650, turns = 0, ends = 0;
        bool goingLeft = true;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            ASSERT_TRUE(f.posUpdate) << "frame " << i + 1;
            EXPECT_EQ(f.pos.y, shelf.upY + 42);
            if (goingLeft) {
                x -= 8;
                // The comparison is strict: a step that lands exactly on the turning point is
                // still a step to the left, and the turn comes one frame later. The turning frame
                // already reports the direction to the right.
                if (x < leftMost) {
                    x = leftMost;
                    goingLeft = false;
                    // The GoRowdy moment: raised once, at the turning point,
                    // before the position of that frame is reported.
                    EXPECT_TRUE(f.mostLeft) << "frame " << i + 1;
                    EXPECT_EQ(f.events.front(), "most left");
                    EXPECT_EQ(f.dir, TMoveDir::mdRight);
                } else {
                    EXPECT_EQ(f.dir, TMoveDir::mdLeft) << "frame " << i + 1;
                }
            } else {
                x += 8;
                // Strict again, so reaching exactly 650 does not finish the walk. The finishing
                // frame is clamped to 650 and reports mdNone, not mdRight.
                const bool done = x > 650;
                if (done) x = 650;
                EXPECT_EQ(f.finished, done) << "frame " << i + 1;
                EXPECT_EQ(f.dir, done ? TMoveDir::mdNone : TMoveDir::mdRight);
            }
            EXPECT_EQ(f.pos.x, x) << "frame " << i + 1;
            // The flags count as 0 or 1, so the sums prove that each event came once in the whole
            // walk, also in frames where the model does not check it.
            turns += f.mostLeft;
            ends += f.finished;
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(ends, 1);
        // The round goes live on the last frame of the walk, back at the start.
        ASSERT_FALSE(frames.empty());
        EXPECT_TRUE(frames.back().finished);
        EXPECT_EQ(frames.back().pos.x, 650);
        EXPECT_EQ(frames.back().body, 1);

        // Idle: nothing is reported or drawn any more.
        const Frame idle = Step();
        EXPECT_TRUE(idle.events.empty());
        EXPECT_EQ(idle.body, -1);
    }
}

// From 650, sixty steps of 8 reach 170; the 61st would give 162 and is clamped to 169. On the way
// back sixty steps reach 649 and the 61st is clamped to 650. Hence 122 frames, with the turn at
// index 60 and the end at index 121.
TEST_F(Bartender, TheWalkInTheOrdinaryBarTakesSixtyOneFramesEachWay) {
    ApplyShelf(ShelfOf(BG::bgOrdinaryBar), stage, bartender);
    bartender.AssignedWordUp = "BEER";
    const std::vector<Frame> frames = Walk();
    ASSERT_EQ(frames.size(), 122u);
    EXPECT_TRUE(frames[60].mostLeft);
    EXPECT_EQ(frames[60].pos.x, 169);
    EXPECT_TRUE(frames[121].finished);
}

TEST_F(Bartender, StoppingEndsTheWalkWhereverHeIs) {
    ApplyShelf(ShelfOf(BG::bgVillage), stage, bartender);
    bartender.AssignedWordUp = "HORSE";
    bartender.StartWalk();
    for (int i = 0; i < 10; ++i) Step();
    bartender.StopWalk();
    EXPECT_FALSE(bartender.Walking());
    const Frame f = Step();
    EXPECT_TRUE(f.events.empty());
    // Position() still answers after the stop. Ten steps from 650 lead to 570 if the turning point
    // lies further left, which is inside the 640 pixel surface, so an empty pixel there really
    // means that he is not drawn.
    EXPECT_EQ(DrawnAt(surface, bartender.Position().x, bartender.Position().y), Drawn{});
    // A new walk starts again from the right.
    bartender.StartWalk();
    // 650 - 8 = 642: the first frame already includes a step, and nothing of the interrupted walk
    // is carried over.
    EXPECT_EQ(Step().pos.x, 642);
}

TEST_F(Bartender, EachPlaceHasItsPicturesAndLegs) {
    struct Case {
        BG kind;
        Sheet body, legs;
        int legsOffset;
        bool legsShown;
    };
    const Case cases[] = {
        {BG::bgOrdinaryBar, shOrdBarBody, shIndoorLegs, 92, false},
        {BG::bgFancyBar, shFancyBarBody, shIndoorLegs, 92, false},
        {BG::bgVillage, shOutdoorBody, shOutdoorLegs, 101, true},
        {BG::bgIndianPlace, shOutdoorBody, shOutdoorLegs, 101, true},
        {BG::bgLostTown, shOutdoorBody, shOutdoorLegs, 101, true},
        {BG::bgMine, shOutdoorBody, shOutdoorLegs, 101, true},
    };
    // The first frame is at 500 - 8 = 492. With the counter followed, the fancy bar would show
    // legs there, since 492 is right of 450; without it the legs stay hidden, as the table
    // expects.
    followCounter = false;
    bartender.RightMost = 500;  // so that the first frames are on the screen
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << int(c.kind));
        ApplyShelf(ShelfOf(c.kind), stage, bartender);
        bartender.AssignedWordUp = "X";
        bartender.StartWalk();
        const Frame f = Step();
        const SDL_Point at = bartender.Position();
        EXPECT_EQ(DrawnAt(surface, at.x, at.y), (Drawn{c.body, 0}));
        // The legs are a separate picture, drawn at the same x but lower by the offset of the
        // place. The pixel at that point tells which sheet and frame were used.
        const Drawn legs = DrawnAt(surface, at.x, at.y + c.legsOffset);
        if (c.legsShown) {
            EXPECT_EQ(legs.sheet, c.legs);
            EXPECT_EQ(legs.frame, f.legs);
            EXPECT_GE(f.legs, 0);
        } else {
            EXPECT_EQ(legs, Drawn{});
            EXPECT_EQ(f.legs, -1);
        }
    }
}

TEST_F(Bartender, OnTheFancyBarHisLegsShowOnlyRightOfTheCounter) {
    for (const Shelf& shelf : kShelves) {
        SCOPED_TRACE(testing::Message() << "place " << int(shelf.kind));
        ApplyShelf(shelf, stage, bartender);
        bartender.AssignedWordUp = "  COLT";
        bartender.AssignedWordBottom = "";
        const bool indoors = shelf.kind == BG::bgOrdinaryBar || shelf.kind == BG::bgFancyBar;
        const int legsOffset = indoors ? 92 : 101;
        int shownFrames = 0;
        bartender.StartWalk();
        // Steps by hand instead of calling Walk, because the surface has to be examined after each
        // frame and the next Step clears it.
        for (int i = 0; i < 500 && bartender.Walking(); ++i) {
            const Frame f = Step();
            bool expected = true;
            if (shelf.kind == BG::bgOrdinaryBar) expected = false;
            if (shelf.kind == BG::bgFancyBar) expected = f.pos.x > 450;
            EXPECT_EQ(f.legs >= 0, expected) << "x " << f.pos.x;
            // The walk starts right of the 640 pixel surface. There only the reported pattern can
            // be checked, not a pixel.
            if (f.pos.x < 640) {
                EXPECT_EQ(DrawnAt(surface, f.pos.x, f.pos.y + legsOffset).sheet != 0, expected)
                    << "x " << f.pos.x;
            }
            shownFrames += f.legs >= 0;
        }
        // Guards against an empty check: if the walk had no frames, the loop above would pass
        // without having seen any legs.
        if (shelf.kind != BG::bgOrdinaryBar) {
            EXPECT_GT(shownFrames, 0);
        }
    }
}

TEST_F(Bartender, TheLegsStepThroughTheirSequence) {
    ApplyShelf(ShelfOf(BG::bgMine), stage, bartender);
    bartender.AssignedWordUp = "GOLD";
    bartender.StartWalk();
    // The cycle has ten frames: 0 twice, 1 three times, 0 twice, 2 three times. The last three
    // values show that it starts over at frame 11.
    const int expected[] = {0, 0, 1, 1, 1, 0, 0, 2, 2, 2, 0, 0, 1};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(Step().legs, expected[i]) << "frame " << i + 1;
}

// The arm moves only over the columns of the shelf that hold letters.
TEST_F(Bartender, HisArmMovesOnlyOverTheLetters) {
    // The ranges are outer limits: outside them the body must be pattern 0, inside them the arm
    // may move but need not do so in each frame.
    struct Case {
        const char* up;
        const char* bottom;
        int leftFrom, leftTo;    // x range of arm frames walking left
        int rightFrom, rightTo;  // walking back; from > to: none
    };
    // Ordinary bar: column c at x = (c - 1) * 21 + 190.
    const Case cases[] = {
        {"    WORD", "", 295, 358, 1, 0},
        {"SIXTEEN LETTERS!", "", 211, 505, 1, 0},
        {"  GOLD", " RUSH", 253, 316, 190, 253},
        {"  GOLD", "RUSH AND GLORY", 253, 316, 169, 442},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.up << " / " << c.bottom);
        TBartender fresh;  // no earlier walk with two rows
        fresh.SetStage(stage);
        ApplyShelf(ShelfOf(BG::bgOrdinaryBar), stage, fresh);
        fresh.AssignedWordUp = c.up;
        fresh.AssignedWordBottom = c.bottom;
        TMoveDir dir = TMoveDir::mdNone;
        fresh.OnPosUpdate = [&](TBartender&, TMoveDir d, SDL_Point&) { dir = d; };
        fresh.StartWalk();
        bool armLeft = false, armRight = false;
        for (int i = 0; i < 300 && fresh.Walking(); ++i) {
            fresh.Draw();
            const int x = fresh.Position().x;
            const int body = fresh.LastBodyPattern();
            ASSERT_GE(body, 0);
            ASSERT_LE(body, 2);
            // The direction comes from the callback of the same Draw. The finishing frame reports
            // mdNone and takes neither branch, so its body picture is not mistaken for an arm
            // movement.
            if (dir == TMoveDir::mdLeft) {
                if (x < c.leftFrom || x > c.leftTo) {
                    EXPECT_EQ(body, 0) << "left x " << x;
                }
                armLeft |= body != 0;
            } else if (dir == TMoveDir::mdRight) {
                if (x < c.rightFrom || x > c.rightTo) {
                    EXPECT_EQ(body, 0) << "right x " << x;
                }
                if (c.rightFrom <= c.rightTo) {
                    EXPECT_LE(body, 1);
                }
                armRight |= body != 0;
            }
        }
        // Without these two checks an arm that does not move at all would pass. Walking back it
        // must move exactly when there is a lower word.
        EXPECT_TRUE(armLeft);
        EXPECT_EQ(armRight, c.rightFrom <= c.rightTo);
    }
}

TEST_F(Bartender, OutdoorsHisShadowIsBlendedFaintlyUnderHisLegs) {
    const SDL_Color floor{40, 80, 120, 255};
    bartender.RightMost = 400;
    for (const Shelf& shelf : kShelves) {
        SCOPED_TRACE(testing::Message() << "place " << int(shelf.kind));
        ApplyShelf(shelf, stage, bartender);
        bartender.AssignedWordUp = "RYE";
        followCounter = false;
        bartender.StartWalk();
        // Filled with a known colour instead of being cleared, because a blended pixel depends on
        // what lies beneath it.
        SDL_FillRect(surface.Surface(), nullptr, surface.MapColour(floor));
        bartender.Draw();
        const SDL_Point at = bartender.Position();
        // With RightMost at 400 the first frame is at x 392, so the shadow spans x 412 to 471 and
        // lies within the width of the surface.
        const SDL_Rect rect{at.x + 20, at.y + 156, 60, 41};

        // What alpha 55 gives on the same floor.
        BackSurface reference("");
        SDL_FillRect(reference.Surface(), nullptr, reference.MapColour(floor));
        BlendFrame(reference.Surface(), art->FindImage("BartenderShadow"), rect, 0, 55);

        auto pixel = [](const BackSurface& s, int x, int y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s.Surface()->pixels) + y * s.Surface()->pitch);
            // The mask drops the top byte, so only the colour is compared and not what the blend
            // leaves in the unused part of the pixel.
            return row[x] & 0xFFFFFF;
        };
        const Uint32 plain = surface.MapColour(floor) & 0xFFFFFF;
        const bool outdoors = shelf.kind != BG::bgOrdinaryBar && shelf.kind != BG::bgFancyBar;
        // The middle and two opposite corners. The rectangle is 60 by 41, so +59 and +40 are its
        // last column and row, and the checks at +60 and +41 below touch the first pixels outside.
        for (const SDL_Point p : {SDL_Point{rect.x + 30, rect.y + 20}, SDL_Point{rect.x, rect.y},
                                  SDL_Point{rect.x + 59, rect.y + 40}}) {
            if (outdoors) {
                EXPECT_EQ(pixel(surface, p.x, p.y), pixel(reference, p.x, p.y));
                // Keeps the comparison with the reference meaningful: if neither blend had any
                // effect, the two would still be equal.
                EXPECT_NE(pixel(surface, p.x, p.y), plain);
            } else {
                EXPECT_EQ(pixel(surface, p.x, p.y), plain);
            }
        }
        // Nothing outside the shadow's rectangle.
        EXPECT_EQ(pixel(surface, rect.x + 60, rect.y + 20), plain);
        EXPECT_EQ(pixel(surface, rect.x + 30, rect.y + 41), plain);
    }
}

}  // namespace
