// The round's pictures in the built "Data-G": every image the bottles, the
// keyboard and the hero draw is there with enough frames, and playing every
// pose and state against the real catalogue never asks for a missing frame.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "../support/BuiltAssets.hpp"
#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/BottlesClass.hpp"
#include "round/KeyboardClass.hpp"
#include "round/RowdyClass.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

using testkit::ImageNeed;

const ImageNeed kRoundImages[] = {
    {img::Bottle, 42},              // 6 kinds x 7: standing and six breaking frames
    {img::Letter, 29},              // A..Z, 27 apostrophe, 28 hyphen
    {img::BottleStar, 7},
    {img::Keys, 130},               // 5 groups x 26 letters
    {img::KeyboardDisabled, 1},
    {img::RowdyBreathing, 5},
    {img::RowdyIdle, 4},
    {img::RowdyShootingLeft, 6},
    {img::RowdyShootingMiddle, 6},
    {img::RowdyShootingRight, 6},
    {img::RowdyShootingShotGun, 4},
    {img::RowdyThrowing, 4},
    {img::RowdyShootingBarrel, 5},
    {img::RowdyLosing, 4},
    {img::RowdyWinning, 5},
    {img::RowdyBurntOut, 2},
    {img::RowdyExecuting, 4},
    {img::ShockedSign, 2},
};

class RoundAssets : public testing::Test {
protected:
    // The fixture holds a reference and owns nothing, so the catalogue behind it has to outlive
    // every test that reads it.
    const ImageList& images = testkit::BuiltCatalogue();
};

}  // namespace

TEST_F(RoundAssets, EveryRoundImageIsInTheCatalogue) {
    testkit::ExpectImagesInCatalogue(images, kRoundImages);
}

TEST_F(RoundAssets, EveryPoseOfTheHeroDrawsFramesOfItsImages) {
    BackSurface surface("");
    RandomSource random(3);
    TRowdy rowdy(random);
    rowdy.DXDraw = &surface;
    rowdy.DXImageList = &images;
    rowdy.Left = 350;
    rowdy.Top = 164;
    // A failed ASSERT leaves only this lambda, not the test, so one pose that throws is reported
    // by name and the poses after it still run.
    auto play = [&](const char* pose, int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_NO_THROW(rowdy.Draw()) << pose;
            // A frame on which the hero has drawn no picture has no image name to look up, so it
            // is passed over.
            if (rowdy.LastImage().empty()) continue;
            const ImageItem& item = images.FindImage(rowdy.LastImage());
            // Patterns count from 0, so the pattern drawn has to be below the frame count: with
            // five frames the last one is 4.
            EXPECT_LT(rowdy.LastPattern(), item.FrameCount()) << pose << " " << rowdy.LastImage();
        }
    };
    // Long enough for a whole cycle: RowdyTest measures 304 breathing frames and 52 idle ones, 356
    // together, so 400 reach the breathing that follows.
    play("breathing and idle", 400);
    for (int direction = 0; direction < 3; ++direction) {
        // The three directions take the left, middle and right shooting pictures in turn. A shot
        // lasts at most 15 frames, so 20 also show the return to breathing.
        rowdy.ShootLetter(direction, 'A');
        play("shooting", 20);
    }
    rowdy.ReadyGun();
    play("gun ready", 3);
    rowdy.FireGun({300, 80});
    play("gun shot", 20);
    rowdy.ReadyShotgun();
    play("shotgun ready", 3);
    rowdy.FireShotgun({300, 80});
    play("shotgun shot", 25);
    // The stick in his hand is the dynamite item's picture ("Dynamite").
    rowdy.ReadyDynamite();
    play("dynamite ready", 6);
    rowdy.ThrowDynamite();
    play("throwing", 14);
    rowdy.ShootBarrel();
    // The shot itself takes 23 frames; the rest draw the winning pose it runs into, which is held
    // until EndPose is called.
    play("barrel", 40);
    rowdy.EndPose();
    play("winning end", 10);
    rowdy.Lose();
    play("losing", 20);
    rowdy.EndPose();
    play("losing end", 10);
    rowdy.BurnOut();
    play("burnt out", 45);
    rowdy.IdleLoop();
    play("idle loop", 15);
    rowdy.Shock();
    play("shocked", 36);
    // Kinds 1 to 4 are the ones Execute accepts. The longest script has 132 frames, so 140 play
    // each of them to its end.
    for (int kind = 1; kind <= 4; ++kind) {
        rowdy.Execute(kind);
        play("executing", 140);
    }
}

TEST_F(RoundAssets, TheDynamiteInTheHerosHandIsInTheCatalogue) {
    const ImageItem* item = images.TryFindImage("Dynamite");
    // ASSERT stops the test here, because the next check dereferences the pointer.
    ASSERT_NE(item, nullptr) << "missing image Dynamite";
    EXPECT_GE(item->FrameCount(), 4);  // fuse "1234"
}

TEST_F(RoundAssets, BottlesAndKeyboardDrawWithTheRealArt) {
    BackSurface surface("");
    RandomSource random(5);
    TBottles bottles(random);
    bottles.DXDraw = &surface;
    bottles.DXImageList = &images;
    // The apostrophe and the hyphen bring in the two letter pictures that lie beyond A to Z.
    bottles.SetAssignedWordUp("DON'T-STOP");
    bottles.SetAssignedWordBottom("ROCK N ROLL");
    bottles.SetUpBottlesKind(6);
    bottles.SetBottomBottlesKind(5);
    bottles.PlaceStar(TItemIconKind::ikGun);
    // O stands in both words, so bottles break on both shelves while others stay up; the ten draws
    // that follow outnumber the six breaking frames.
    bottles.GuessLetter('O');
    for (int i = 0; i < 10; ++i) {
        ASSERT_NO_THROW(bottles.DrawLetters());
        ASSERT_NO_THROW(bottles.Draw());
    }
    // The main form sets the bottles' height to that of a bottle pattern.
    EXPECT_GT(ImageHeight(images.FindImage(bottles.BottleImg)), 0);

    TKeyboard keyboard;
    keyboard.DXDraw = &surface;
    keyboard.DXImageList = &images;
    ASSERT_NO_THROW(keyboard.Draw());
    // The keyboard is drawn a second time because its disabled look has a picture of its own.
    keyboard.Enabled = false;
    ASSERT_NO_THROW(keyboard.Draw());
}
