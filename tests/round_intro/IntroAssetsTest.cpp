// The intro's and the breaking bottles' pictures in the built "Data-G": every
// image these objects draw is there with enough frames, and a whole intro on
// every place, with bursting and falling bottles, draws with the real art.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/BuiltAssets.hpp"
#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/ArrangingBottlesClass.hpp"
#include "round/BartenderClass.hpp"
#include "round/BottlePiecesClass.hpp"
#include "IntroTestKit.hpp"
#include "round/GroundedPiecesClass.hpp"
#include "round/MultiDroppingBottlesClass.hpp"

using namespace sagerun;
using namespace sagerun::introtest;
namespace fs = std::filesystem;

namespace {

using testkit::ImageNeed;

// Checks the built pictures against what the intro and the bottle objects need, first by name and
// frame count, then by drawing with them. The second test wires the objects together as a small
// round: the bartender's walk places the bottles, and grounded pieces pass on to the floor. Stage,
// shelf and phrase are set before the walk starts, since the walk arranges that phrase on that
// shelf.
const ImageNeed kIntroImages[] = {
    {img::BottlePieces, 30},               // 6 kinds x 5 piece styles
    {img::DroppingBottles, 24},            // 6 kinds x 4 tumbling frames
    {img::BartenderIndoorBody_OrdBar, 3},  // walking, arm out, arm in
    {img::BartenderIndoorBody_FancyBar, 3},
    {img::BartenderIndoorLegs, 3},
    {img::BartenderOutdoorBody, 3},
    {img::BartenderOutdoorLegs, 3},
    {img::BartenderShadow, 1},
    {img::Bottle, 42},  // the arranging bottles stand in it
};

class IntroAssets : public testing::Test {
protected:
    const ImageList& images = testkit::BuiltCatalogue();
};

}  // namespace

TEST_F(IntroAssets, EveryIntroImageIsInTheCatalogue) {
    testkit::ExpectImagesInCatalogue(images, kIntroImages);
}

TEST_F(IntroAssets, AnIntroWithBurstsAndFallingBottlesDrawsOnEveryPlace) {
    BackSurface surface("");
    RandomSource random(9);
    TBartender bartender;
    TArrangingBottles arranging(random);
    TBottlePieces pieces(random);
    TGroundedPieces floor;
    TMultiDroppingBottles dropping(random);
    TStage stage = StageOn(surface, &images);
    bartender.SetStage(stage);
    arranging.SetStage(stage);
    pieces.SetStage(stage);
    floor.SetStage(stage);
    dropping.SetStage(stage);
    // The shadow's size is taken from the real picture, so the bartender is drawn with the
    // measures the built art has.
    const ImageItem& shadow = images.FindImage(bartender.ShadowImg);
    bartender.ShadowWidth = ImageWidth(shadow);
    bartender.ShadowHeight = ImageHeight(shadow);
    // The bottles are arranged first; the bartender then follows the counter with the x that pos
    // holds after that call.
    bartender.OnPosUpdate = [&](TBartender& b, TMoveDir dir, SDL_Point& pos) {
        arranging.ArrangeAt(dir, pos);
        b.FollowCounter(pos.x);
    };
    // A piece that lands is handed over with its place, style and kind, and from then on it is the
    // floor that draws it.
    pieces.OnPieceGrounded = [&](TBottlePieces&, SDL_Point p, int style, int kind) {
        floor.AddGroundedPiece(p, style, kind);
    };
    for (int k = 0; k < kBackgroundKindCount; ++k) {
        const auto kind = TBackgroundKind(k);
        // The same objects go through all places, so shelf, clothes and the pieces' background are
        // switched before each new walk.
        ApplyShelf(ShelfOf(kind), stage, bartender);
        pieces.SetBackgroundKind(kind);

        bartender.AssignedWordUp = "THE GOOD THE BAD";
        bartender.AssignedWordBottom = "  AND THE UGLY";
        arranging.SetAssignedWordUp(bartender.AssignedWordUp);
        arranging.SetAssignedWordBottom(bartender.AssignedWordBottom);
        arranging.ResetArranging();
        bartender.StartWalk();
        // The limit of 200 frames keeps the loop finite should the walk not end.
        for (int i = 0; i < 200 && bartender.Walking(); ++i) {
            ASSERT_NO_THROW(arranging.Draw());
            ASSERT_NO_THROW(bartender.Draw());
        }
        for (int p = 1; p <= 16; ++p) {
            pieces.SpawnPieces(p, 1, arranging.UpBottlesKind());
            pieces.SpawnPieces(p, 2, arranging.BottomBottlesKind());
            // Rows alternate and the kinds run through 1 to 6: p = 1 gives row 2 and kind 2, p = 6
            // row 1 and kind 1, p = 16 row 1 and kind 5.
            dropping.DropBottle(p % 2 + 1, p, p % 6 + 1);
        }
        // Falling bottles, flying pieces and the floor are drawn in the same frames, so pieces
        // that land during the loop get drawn on the floor too.
        for (int i = 0; i < 30; ++i) {
            ASSERT_NO_THROW(dropping.Draw());
            ASSERT_NO_THROW(pieces.Draw());
            ASSERT_NO_THROW(floor.Draw());
        }
    }
}
