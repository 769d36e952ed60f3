// The main game scene: where the shelf and the hero stand at each place, and
// the frame that advances and draws the round back to front. "Q" is the
// background quake's shake: only the background and the scenery shake, never
// the bottles, the hero or the displays.

#include "shell/UMain.hpp"

namespace sagerun {

namespace {

struct ShelfPlace {
    int bottlesX, upBottlesY, bottomBottlesY, heroLeft, heroTop;
};

// By TBackgroundKind.
const ShelfPlace kShelfPlaces[kBackgroundKindCount] = {
    {190, 55, 119, 350, 164},  // bgOrdinaryBar
    {185, 43, 103, 332, 160},  // bgVillage
    {223, 29, 92, 388, 161},   // bgIndianPlace
    {130, 64, 128, 273, 165},  // bgFancyBar
    {120, 51, 113, 252, 161},  // bgLostTown
    {127, 70, 131, 285, 164},  // bgMine
};

struct DuelPlace {
    bool moves;
    int heroLeft, challengerLeft, challengerTop;
};

// The hero stands further right in a duel; in the mine nothing moves.
const DuelPlace kDuelPlaces[kBackgroundKindCount] = {
    {true, 400, 258, 164},  // bgOrdinaryBar
    {true, 395, 253, 164},  // bgVillage
    {true, 433, 291, 168},  // bgIndianPlace
    {true, 352, 210, 164},  // bgFancyBar
    {true, 330, 188, 164},  // bgLostTown
    {false, 0, 0, 0},       // bgMine
};

constexpr int kDuelHeroTop = 160;

}  // namespace

int TFormMain::StandShadowPattern(TBackgroundKind kind) {
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar: return 1;
        case TBackgroundKind::bgVillage: return 0;
        case TBackgroundKind::bgIndianPlace: return 2;
        case TBackgroundKind::bgFancyBar: return 3;
        case TBackgroundKind::bgLostTown: return 4;
        case TBackgroundKind::bgMine: return 5;
    }
    return 1;
}

void TFormMain::ApplyShelfLayout(TBackgroundKind kind) {
    const ShelfPlace& p = kShelfPlaces[int(kind)];
    // 1. The shelf and the hero.
    Bottles->BottlesX = p.bottlesX;
    Bottles->UpBottlesY = p.upBottlesY;
    Bottles->BottomBottlesY = p.bottomBottlesY;
    Rowdy->Left = p.heroLeft;
    Rowdy->Top = p.heroTop;
    // 2. The praise coins follow the hero (with the career's coins).
    // 3. The combo texts beside the bottom row.
    const int gap = Bottles->BottlesGap;
    ComboInfo.Left1 = p.bottlesX - 37;
    ComboInfo.Top1 = p.bottomBottlesY - 6;
    ComboInfo.Left2 = p.bottlesX + 16 * gap - 22;
    ComboInfo.Top2 = p.bottomBottlesY + 10;
    // 4. Everything else that stands on the shelf.
    ArrangingBottles->BottlesX = p.bottlesX;
    ArrangingBottles->UpBottlesY = p.upBottlesY;
    ArrangingBottles->BottomBottlesY = p.bottomBottlesY;
    ArrangingBottles->BottlesGap = gap;
    DroppingBottles->BottlesX = p.bottlesX;
    DroppingBottles->UpBottlesY = p.upBottlesY;
    DroppingBottles->BottomBottlesY = p.bottomBottlesY;
    DroppingBottles->BottlesGap = gap;
    DroppingBottles->DropBottomLimit = p.bottomBottlesY + 50;
    BottleScore->BottlesX = p.bottlesX;
    BottleScore->UpBottlesY = p.upBottlesY;
    BottleScore->BottomBottlesY = p.bottomBottlesY;
    BottleScore->BottlesGap = gap;
    // 5. The bartender walks along the top row.
    Bartender.SetTop(p.upBottlesY + 42);
    Bartender.BottlesX = p.bottlesX;
    Bartender.BottlesGap = gap;
    Bartender.LeftMost = p.bottlesX - 21;
}

void TFormMain::PlaceDuelists(TBackgroundKind kind) {
    const DuelPlace& d = kDuelPlaces[int(kind)];
    if (!d.moves) return;
    Rowdy->Left = d.heroLeft;
    Rowdy->Top = kDuelHeroTop;
    // The challenger and the turn display's markers come with the duels.
}

void TFormMain::DrawFramePieces() {
    DrawImage("PanelUp", 0, 0);
    DrawImage("PanelBottom", 0, 365);
    DrawImage("PanelLeft", 0, 35);
    DrawImage("PanelRight", 621, 35);
}

void TFormMain::DrawMainGameFrame() {
    // 1. The shake, the ambient sounds; the round's delay timers come with
    // the modes that start them.
    BackgroundQuake->Step();
    PassiveSFX->Draw();
    const int qx = BackgroundQuake->OffsetX, qy = BackgroundQuake->OffsetY;
    // 2. The place.
    Background.Draw(qx, qy);
    // 3. The explosion flashes.
    ExplosionFlash.Draw();
    MineFlash.Draw();
    // 4. Scenery behind the shelf comes with the scenery.
    // 5. The shelf.
    Bottles->DrawLetters();
    Bottles->Draw();
    // 6. Bottles being set out, falling, breaking; glass on the floor.
    ArrangingBottles->Draw();
    DroppingBottles->Draw();
    BottlePieces->Draw();
    GroundedPieces.Draw();
    // 7.
    Bartender.Draw();
    // 8. Scenery in front of the bartender (the straw-ball tree comes with
    // the straw ball).
    const TBackgroundKind place = Background.Kind();
    if (place == TBackgroundKind::bgFancyBar && Bartender.Walking())
        DrawImage("FancyBarTableMount", 468 + qx, 216 + qy);
    if (place == TBackgroundKind::bgMine) DrawImage("MineCart", 490 + qx, 214 + qy);
    // 9. The gun's aim, the rose lady and the barrel bandit come with their
    // modes; the dynamite item is here.
    Dynamite.Draw();
    // 10. Shadows under whoever stands behind the bar.
    if (Rowdy->Visible)
        DrawFrame(DXDraw1->Surface(), DXImageList1.FindImage("StandShadow"), Rowdy->Left + 9,
                  Rowdy->Top + 180, StandShadowPattern(place));
    // 11. Praise coins, the challenger and the versus characters come with
    // their modes; the hero.
    Rowdy->Draw();
    // 12.
    BigExplosion1.Draw();
    BigExplosion2.Draw();
    BigExplosion3.Draw();
    // 13. Foreground scenery.
    switch (place) {
        case TBackgroundKind::bgOrdinaryBar:
            DrawImage("OrdBarPillarUp", 562 + qx, 78 + qy);
            DrawImage("OrdBarPillarBottom", 542 + qx, 314 + qy);
            break;
        case TBackgroundKind::bgVillage: DrawImage("Fence", 538 + qx, 242 + qy); break;
        case TBackgroundKind::bgIndianPlace: DrawImage("Totem", 571 + qx, 267 + qy); break;
        case TBackgroundKind::bgLostTown: DrawImage("Tree", 102 + qx, 86 + qy); break;
        case TBackgroundKind::bgFancyBar:
        case TBackgroundKind::bgMine: break;
    }
    // 14. Guests, leaves and rain, 15. the coin scale come with the scenery
    // and the career.
    // 16. Points, praise, bullets; the turn display comes with the duels.
    BottleScore->Draw();
    ComboInfo.Draw();
    Bullet.Draw();
    // 17. The single player level change hides the shelf.
    if (GameMode == gmSinglePlayer && SingleLevelBlackout) {
        DrawPanel(13, 30);
        ReleaseCanvas();
    }
    // 18.
    ScreenComment->Draw();
    // 19. The rewards come with the career.
    // 20. The Last Bullet end links; stage results, the toss coin and the
    // narrator come with their modes.
    if (GameMode == gmLastBullet) DrawLinks({&LastBulletRestartLink, &LastBulletToMenuLink});
    // 21.
    DrawFramePieces();
    // 22. The Last Bullet and single player displays come with their modes.
    // 23. The topic.
    TopicCaption.Draw();
    if (TopicCaption.Visible) DrawImage("PanelTopicTitle", TopicCaption.Left - 50, TopicCaption.Top);
    // 24. The controls, the fuse and its blast; the items come with the career.
    Keyboard.Draw();
    GuessNowButton.Draw();
    PanelMenuLink.Draw();
    DynamiteTimer.Draw();
    BigExplosion4.Draw();
}

}  // namespace sagerun
