// Where the life of each place is drawn in the round's frame: passers-by
// behind the shelf with the pieces of the place that hide them while they
// cross, the straw ball among the props, the rose lady beside the bartender,
// the guests, leaves and rain in front. The scenery behind the shelf and
// among the props shakes with the place; the guests, leaves and rain do not.

#include "AssetNames.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/Round.hpp"
#include "scenery/SceneryArea.hpp"

namespace sagerun {

void TSceneryArea::DrawCover(const char* image, int x, int y) {
    if (stage_.DXDraw && stage_.DXImageList)
        DrawFrame(stage_.DXDraw->Surface(), stage_.DXImageList->FindImage(image), x, y, 0);
}

void TSceneryArea::DrawBehindShelf(TBackgroundKind place, int qx, int qy) {
    switch (place) {
        case TBackgroundKind::bgOrdinaryBar:
            UmbrellaLady.Draw(qx, qy);
            WalkingIndian.Draw(qx, qy);
            if (UmbrellaLady.Active() || WalkingIndian.Active())
                DrawCover(img::OrdBarWindowMock, 100 + qx, 92 + qy);
            break;
        case TBackgroundKind::bgVillage:
            HorseRider.Draw(qx, qy);
            if (HorseRider.Active()) {
                DrawCover(img::VillageTreeMock, 13 + qx, 161 + qy);
                DrawCover(img::VillageRackMock, 200 + qx, 164 + qy);
            }
            break;
        case TBackgroundKind::bgIndianPlace:
            Birds.Draw(qx, qy);
            if (Birds.Active()) {
                DrawCover(img::IndianTreeMock, 156 + qx, 30 + qy);
                DrawCover(img::IndianLeftPillarMock, 236 + qx, 40 + qy);
                DrawCover(img::IndianForestMock, 350 + qx, 46 + qy);
                DrawCover(img::IndianRightPillarMock, 558 + qx, 38 + qy);
            }
            RiverFlow.Draw(qx, qy);
            IndianCanoing.Draw(qx, qy);
            if (IndianCanoing.Active()) DrawCover(img::IndianGrassMock, 48 + qx, 160 + qy);
            break;
        case TBackgroundKind::bgLostTown:
            Bats.Draw(qx, qy);
            if (Bats.Active()) DrawCover(img::LostTownUpTreeMock, 35 + qx, 30 + qy);
            break;
        case TBackgroundKind::bgFancyBar:
        case TBackgroundKind::bgMine: break;
    }
}

void TSceneryArea::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    const TBackgroundKind place = round.Place();
    switch (layer) {
        case TRoundLayer::rlBehindShelf: DrawBehindShelf(place, qx, qy); break;
        case TRoundLayer::rlProps:
            if (place != TBackgroundKind::bgLostTown) break;
            Strawball.Draw(qx, qy);
            if (Strawball.Active()) DrawCover(img::LostTownStrawBallTree, 30 + qx, 282 + qy);
            break;
        case TRoundLayer::rlBesideBartender: RoseLady.Draw(); break;
        case TRoundLayer::rlForeground:
            for (TGuest& guest : Guests) guest.Draw();
            if (place == TBackgroundKind::bgVillage || place == TBackgroundKind::bgIndianPlace)
                GameLeaves.Draw();
            if (place == TBackgroundKind::bgMine) Rain.Draw();
            break;
        default: break;
    }
}

}  // namespace sagerun
