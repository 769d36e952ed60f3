// The effects' pictures in the built game folder: every image the fuse, the
// dynamite, the captions, the scores, the explosions and the bullets draw is
// in "Data-G" with enough frames, and playing them against the real
// catalogue never asks for a missing image. The flash pictures are in DATA,
// the sounds they play in "Data-S".

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/BuiltAssets.hpp"
#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/BigExplosionClass.hpp"
#include "round/BottleScoreClass.hpp"
#include "round/BulletClass.hpp"
#include "round/ComboInfoClass.hpp"
#include "round/DynamiteClass.hpp"
#include "round/DynamiteTimerClass.hpp"
#include "round/ExplosionFlashClass.hpp"
#include "round/ScoreClass.hpp"
#include "round/ScreenCommentClass.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

using testkit::ImageNeed;

// Each entry pairs a picture with the number of patterns its effect needs. An effect that starts
// using another picture or a higher pattern needs its entry changed here too.
const ImageNeed kEffectImages[] = {
    {img::DynamiteTimer, 1},
    {img::DynamiteTimerWick, 250},  // one pattern per pixel column
    {img::DynamiteTimerSparks, 4},
    {img::DynamiteDanger, 2},
    {img::Dynamite, 4},
    {img::RowdyExplosion, 10},
    {img::AimingCursor, 5},
    {img::BottleScore, 3},
    {img::ComboTexts, 4},
    {img::Bullet, 1},
    {img::CommentGoRowdy, 1},
    {img::CommentYouLost, 1},
    {img::CommentYeehaa, 1},
    {img::CommentPerfect, 1},
    {img::CommentGameOver, 1},
    {img::CommentYouMissed, 1},
    {img::CommentYouWon, 1},
    {img::CommentGetReady, 1},
    {img::CommentCharWins, 5},  // one per character type
    {img::CommentShowtime, 1},
    {img::CommentTimeUp, 1},
    {img::CommentLevelUp, 1},
    {img::CommentFinalMatch, 1},
    {img::CommentLastBullet, 1},
    {img::CommentBonusReward, 1},
    {img::CommentLevelClear, 1},
    {img::CommentLevelText, 1},
    {img::CommentLevelNum, 10},  // digits 0..9
    {img::CommentTurnRowdy, 1},
    {img::CommentTurnMexican, 1},
    {img::CommentTurnOldman, 1},
    {img::CommentTurnIndian, 1},
    {img::CommentTurnBoss, 1},
};

class EffectsAssets : public testing::Test {
   protected:
    // A reference to a catalogue held by the test kit; the tests only read it.
    const ImageList& images = testkit::BuiltCatalogue();
    BackSurface surface{""};
};

}  // namespace

TEST_F(EffectsAssets, EveryEffectImageIsInTheCatalogue) {
    testkit::ExpectImagesInCatalogue(images, kEffectImages);
    // The wick is built from one-pixel columns.
    if (const ImageItem* wick = images.TryFindImage("DynamiteTimerWick")) {
        EXPECT_EQ(ImageWidth(*wick), 1);
    }
}

TEST_F(EffectsAssets, EveryEffectDrawsFromTheRealCatalogue) {
    // A fixed seed gives the captions and scores the same random numbers in each run, so a failure
    // can be repeated.
    RandomSource random(5);

    TDynamiteTimer fuse;
    fuse.DXDraw = &surface;
    fuse.DXImageList = &images;
    fuse.Left = 26;
    fuse.Top = 6;
    // The 1300 frames burn up to 42900 ms, more than the 40000 set. The fuse therefore goes
    // through plenty of time, both danger levels and burning out, which happens in frame 1213. The
    // assertion ends the test at the first bad frame instead of reporting it over and over.
    fuse.Time = 40000;
    fuse.ResetFuse();
    for (int i = 0; i < 1300; ++i) ASSERT_NO_THROW(fuse.Draw()) << "fuse frame " << i;

    TDynamite dynamite;
    dynamite.DXDraw = &surface;
    dynamite.DXImageList = &images;
    dynamite.SetAiming(true);
    dynamite.MoveCursor(250, 80);
    // The cursor pulse goes from pattern 0 to 4 and back in nine frames, so ten show all five
    // patterns.
    for (int i = 0; i < 10; ++i) ASSERT_NO_THROW(dynamite.Draw());
    dynamite.ClickAt(250, 80, SDL_BUTTON_LEFT);
    dynamite.SetAiming(false);
    dynamite.Launch();
    // The flight from (388, 162) is 138 pixels across, which takes 7 frames. The explosion starts
    // in the seventh and lasts ten, so it is over after frame 16 and the rest run with nothing in
    // flight.
    for (int i = 0; i < 30; ++i) ASSERT_NO_THROW(dynamite.Draw());

    TScreenComment comment(random);
    comment.DXDraw = &surface;
    comment.DXImageList = &images;
    // Holds each digit from 0 to 9 once, so the level caption needs all ten digit patterns. It
    // still fits a 32-bit int.
    comment.SingleLevelNum = 1234567890;
    // Caption kinds are numbered from 1, and the bound comes from the class, so a newly added kind
    // is covered without a change here. Clearing first keeps the previous caption from still being
    // on show.
    for (int kind = 1; kind <= TScreenComment::kKinds; ++kind) {
        comment.ClearComment();
        comment.ShowComment(TScreenComment::TCommentKind(kind));
        for (int i = 0; i < 80; ++i) ASSERT_NO_THROW(comment.Draw()) << "caption " << kind;
    }
    for (auto type :
         {TVersusCharTypes::chRowdy, TVersusCharTypes::chMexican, TVersusCharTypes::chIndian,
          TVersusCharTypes::chOldman, TVersusCharTypes::chBoss}) {
        // Set before the caption is shown, since the winner's picture depends on the character
        // type. The loop over the kinds above ran with just one type.
        comment.P1CharType = type;
        comment.ClearComment();
        comment.ShowComment(TScreenComment::ckP1Wins);
        for (int i = 0; i < 10; ++i) ASSERT_NO_THROW(comment.Draw());
    }

    TBottleScore score(random);
    score.DXDraw = &surface;
    score.DXImageList = &images;
    // The comma joins both calls into the loop body, so each of the three letters is drawn before
    // the next score replaces it.
    for (char c : std::string("EDZ")) score.ShowBottleScore(1, 3, c), score.Draw();
    TComboInfo combo;
    combo.DXDraw = &surface;
    combo.DXImageList = &images;
    // Twelve hits go well past the four combo texts, so a long combo must not ask for a pattern
    // that does not exist.
    for (int i = 0; i < 12; ++i) {
        combo.ComboHit();
        ASSERT_NO_THROW(combo.Draw());
    }

    TBigExplosion blast;
    blast.DXDraw = &surface;
    blast.DXImageList = &images;
    blast.ExplodeAt(218, 46);
    for (int i = 0; i < 12; ++i) ASSERT_NO_THROW(blast.Draw());

    TBullet bullets;
    bullets.DXDraw = &surface;
    bullets.DXImageList = &images;
    bullets.Left = 498;
    bullets.Top = 326;
    // The shown count takes one step in five frames, so 40 frames give it eight steps, more than a
    // row of six needs.
    for (int i = 0; i < 40; ++i) ASSERT_NO_THROW(bullets.Draw());
}

TEST_F(EffectsAssets, FlashPicturesAreInTheDataFolder) {
    for (const char* name : {"ExpFlash.dat", "MineFlash.dat"}) {
        TExplosionFlash flash;
        // The folder has to be set before the name, because setting the name is what loads the
        // picture from it.
        flash.DataDir = fs::path(SAGERUN_GAME_DIR) / "DATA";
        ASSERT_NO_THROW(flash.SetImageName(name)) << name;
        EXPECT_GT(flash.FlashPicture().Width(), 0) << name;
    }
}

TEST(EffectsSounds, EverySoundOfTheEffectsIsInTheSoundCatalogue) {
    TSFXPlayer player;  // no device: sounds are looked up, never heard
    player.LoadFromFile(fs::path(SAGERUN_GAME_DIR) / "Data-S");
    // The names are read from newly made effects, so the check follows the defaults in the classes
    // and needs no second list. A renamed default that has no matching sound fails here.
    TDynamiteTimer fuse;
    TDynamite dynamite;
    TBigExplosion blast;
    TScore score;
    // A missing name does not end the loop, so one run reports all the sounds that are absent.
    for (const std::string& name : {fuse.TimeUpSound, dynamite.DynamiteWickSound,
                                    dynamite.ExplodeSound, blast.ExplodeSound, score.TickSound})
        EXPECT_TRUE(player.HasSound(name)) << name;
}
