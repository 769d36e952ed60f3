// The round's scene: the frame that advances and draws the round back to
// front, and the mouse and keys on it. "q" is the background quake's shake:
// only the background and the scenery shake, never the bottles, the hero or
// the displays.

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

namespace sagerun {

void TRound::DrawImage(const char* name, int x, int y) {
    if (Stage.DXDraw && Stage.DXImageList)
        DrawFrame(Stage.DXDraw->Surface(), Stage.DXImageList->FindImage(name), x, y, 0);
}

void TRound::DrawLayer(TRoundLayer layer, int qx, int qy) {
    Rules().DrawLayer(*this, layer, qx, qy);
    for (TRoundPainter* painter : Painters) painter->DrawLayer(*this, layer, qx, qy);
}

void TRound::DrawFramePieces() {
    DrawImage(img::PanelUp, 0, 0);
    DrawImage(img::PanelBottom, 0, 365);
    DrawImage(img::PanelLeft, 0, 35);
    DrawImage(img::PanelRight, 621, 35);
}

void TRound::DrawFrozenControls() {
    DrawFramePieces();
    TopicCaption.Draw();
    if (TopicCaption.Visible)
        DrawImage(img::PanelTopicTitle, TopicCaption.Left - 50, TopicCaption.Top);
    Keyboard.Draw();
    GuessNowButton.Draw();
}

void TRound::DrawMainGameFrame() {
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
    // 4. Scenery behind the shelf.
    DrawLayer(TRoundLayer::rlBehindShelf, qx, qy);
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
    // 8. Scenery in front of the bartender (the straw ball and its tree).
    const TBackgroundKind place = Background.Kind();
    if (place == TBackgroundKind::bgFancyBar && Bartender.Walking())
        DrawImage(img::FancyBarTableMount, 468 + qx, 216 + qy);
    if (place == TBackgroundKind::bgMine) DrawImage(img::MineCart, 490 + qx, 214 + qy);
    DrawLayer(TRoundLayer::rlProps, qx, qy);
    // 9. The gun's aim, the rose lady, the barrel bandit; the dynamite item.
    DrawLayer(TRoundLayer::rlBesideBartender, qx, qy);
    Dynamite.Draw();
    // 10. Shadows under whoever stands behind the bar.
    if (Rowdy->Visible && Stage.DXDraw && Stage.DXImageList)
        DrawFrame(Stage.DXDraw->Surface(), Stage.DXImageList->FindImage(img::StandShadow),
                  Rowdy->Left + 9, Rowdy->Top + 180, PlaceLayout(place).StandShadowPattern);
    // 11. Praise coins, the challenger and the versus characters; the hero.
    DrawLayer(TRoundLayer::rlBesideHero, qx, qy);
    Rowdy->Draw();
    // 12.
    BigExplosion1.Draw();
    BigExplosion2.Draw();
    BigExplosion3.Draw();
    // 13. Foreground scenery.
    switch (place) {
        case TBackgroundKind::bgOrdinaryBar:
            DrawImage(img::OrdBarPillarUp, 562 + qx, 78 + qy);
            DrawImage(img::OrdBarPillarBottom, 542 + qx, 314 + qy);
            break;
        case TBackgroundKind::bgVillage: DrawImage(img::Fence, 538 + qx, 242 + qy); break;
        case TBackgroundKind::bgIndianPlace: DrawImage(img::Totem, 571 + qx, 267 + qy); break;
        case TBackgroundKind::bgLostTown: DrawImage(img::Tree, 102 + qx, 86 + qy); break;
        case TBackgroundKind::bgFancyBar:
        case TBackgroundKind::bgMine: break;
    }
    // 14. Guests, leaves and rain; 15. the coin scale.
    DrawLayer(TRoundLayer::rlForeground, qx, qy);
    DrawLayer(TRoundLayer::rlCoinScale, qx, qy);
    // 16. Points, praise, bullets and the one just spent; the turn display.
    BottleScore->Draw();
    ComboInfo.Draw();
    Bullet.Draw();
    LaunchingBullet.Draw();
    DrawLayer(TRoundLayer::rlDisplays, qx, qy);
    // 17. A curtain over the shelf (the single player's level change).
    DrawLayer(TRoundLayer::rlCurtain, qx, qy);
    // 18.
    ScreenComment->Draw();
    // 19. The rewards; 20. the mode's end links, stage results, the toss
    // coin and the narrator.
    DrawLayer(TRoundLayer::rlRewards, qx, qy);
    DrawLayer(TRoundLayer::rlModeLinks, qx, qy);
    // 21.
    DrawFramePieces();
    // 22. The Last Bullet and single player displays.
    DrawLayer(TRoundLayer::rlModeDisplays, qx, qy);
    // 23. The topic.
    TopicCaption.Draw();
    if (TopicCaption.Visible)
        DrawImage(img::PanelTopicTitle, TopicCaption.Left - 50, TopicCaption.Top);
    // 24. The controls, the items, the fuse and its blast, the shadow of
    // the aim.
    Keyboard.Draw();
    GuessNowButton.Draw();
    GuessNowArrow.Draw();
    PanelMenuLink.Draw();
    DrawLayer(TRoundLayer::rlItems, qx, qy);
    DynamiteTimer.Draw();
    BigExplosion4.Draw();
    AimingShadow.Draw();
}

// ---- input ------------------------------------------------------------------

std::vector<TGameLink*> TRound::Links() {
    std::vector<TGameLink*> links{&PanelMenuLink};
    for (TGameLink* link : Rules().Links()) links.push_back(link);
    return links;
}

void TRound::MouseMove(int x, int y) {
    const std::vector<TGameLink*> links = Links();
    Keyboard.HoverAt(x, y);
    GuessNowButton.HoverAt(x, y);
    if (Dynamite.Aiming()) Dynamite.MoveCursor(x, y);
    if (ItemAiming()) AimingShadow.FollowMouse(x, y);
    for (TGameLink* link : links) link->HoverAt(x, y);
    Rules().MouseMove(*this, x, y);
}

// The keyboard as the mode allows, then the guess button, the dynamite and
// the mode's items, the links, and the right button puts an item back.
void TRound::MouseDown(int button, int x, int y) {
    const std::vector<TGameLink*> links = Links();
    for (const auto& pressed : OnPlayerPressed) pressed();
    Rules().KeyboardMouseDown(*this, x, y);
    if (!ItemAiming()) GuessNowButton.PressAt(x, y, button);
    Dynamite.ClickAt(x, y, button);
    Rules().MouseDown(*this, button, x, y);
    for (TGameLink* link : links) link->ClickAt(x, y, button);
    if (button == SDL_BUTTON_RIGHT) PutItemBack();
}

void TRound::MouseUp(int, int, int) {
    Keyboard.ReleaseKeys();
    GuessNowButton.Release();
}

// F12 is the keyboard's way to the guess button where the mode allows it;
// like the mouse, not while an item takes aim.
void TRound::KeyDown(SDL_Keycode key) {
    if (key != SDLK_F12 || !Rules().GuessNowByKey() || !GuessNowButton.Visible) return;
    if (ItemAiming()) return;
    if (GuessNowButton.Enabled()) {
        if (GuessNowButton.OnClick) GuessNowButton.OnClick(GuessNowButton);
    } else if (GuessNowButton.OnDisabledClick) {
        GuessNowButton.OnDisabledClick(GuessNowButton);
    }
}

// Typed characters arrive folded to plain letters; anything that is not a
// letter never picks. Esc puts an item in hand back.
void TRound::KeyPress(char c) {
    for (const auto& pressed : OnPlayerPressed) pressed();
    Rules().TypedKey(*this, c);
    if (c == 27) PutItemBack();
}

}  // namespace sagerun
