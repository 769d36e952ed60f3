/*
 * Holds both players' choices and keeps them apart: ResetChoice sets two different gunslingers, a
 * click cannot give player 2 the one player 1 has, and the arrow keys step player 1 past player
 * 2's. Code that sets the two types directly must keep that rule itself, as Draw gives a figure
 * only one look. The list filled in the constructor serves clicks, steps and drawing alike.
 */
#include "modes/versus/VSHumanCharactersClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

constexpr int kRowdy = int(TVersusCharTypes::chRowdy), kMexican = int(TVersusCharTypes::chMexican),
              kIndian = int(TVersusCharTypes::chIndian), kOldman = int(TVersusCharTypes::chOldman),
              kBoss = int(TVersusCharTypes::chBoss);

// Where each player's tag points at a gunslinger, by character.
constexpr SDL_Point kMarkers[] = {{266, 123}, {132, 106}, {205, 119}, {320, 131}, {383, 111}};

}  // namespace

// The list order matters at x = 373, the right edge of kOldman and the left edge of kBoss: a click
// at (373, 200) lies in both and goes to kOldman, who comes first.
TVSHumanCharacters::TVSHumanCharacters() {
    // Clicks try them in this order.
    figures_ = {
        {kRowdy, 247, 173, 253, 172, 311, 369, &RowdyEnabled, &RowdyImg},
        {kMexican, 111, 158, 134, 160, 195, 338, &MexicanEnabled, &MexicanImg},
        {kIndian, 189, 170, 197, 169, 251, 352, &IndianEnabled, &IndianImg},
        {kOldman, 285, 183, 312, 184, 373, 359, &OldmanEnabled, &OldmanImg},
        {kBoss, 362, 163, 373, 160, 430, 342, &BossEnabled, &BossImg},
    };
}

void TVSHumanCharacters::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    SDL_Surface* dest = DXDraw->Surface();
    // The character's ordinal is the index, so kMarkers must follow the order of TVersusCharTypes.
    const SDL_Point p1 = kMarkers[int(Player1CharType)], p2 = kMarkers[int(Player2CharType)];
    const ImageItem& icons = DXImageList->FindImage(ControlIconImg);
    // Tags and names are painted before the figures, which cover them where they overlap.
    DrawFrame(dest, icons, p1.x, p1.y, 0);
    DrawFrame(dest, icons, p2.x, p2.y, 1);
    const ImageItem& names = DXImageList->FindImage(CharNamesImg);
    DrawFrame(dest, names, p1.x + NameAdjustX, p1.y + NameAdjustY, int(Player1CharType));
    DrawFrame(dest, names, p2.x + NameAdjustX, p2.y + NameAdjustY, int(Player2CharType));
    for (const int type : {kMexican, kBoss, kIndian, kOldman, kRowdy}) {
        int frame = 0;
        // The look for not available outranks both players' looks.
        if (!EnabledType(type))
            frame = 3;
        else if (type == int(Player1CharType))
            frame = 2;
        else if (type == int(Player2CharType))
            frame = 1;
        DrawFigure(type, frame);
    }
}

void TVSHumanCharacters::ClickAt(int x, int y) {
    if (!Visible) return;
    const Figure* hit = HitAt(x, y);
    if (!hit) return;
    if (hit->Type == int(Player1CharType)) {
        PlaySound(SelectErrorSound);
        return;
    }
    Player2CharType = TVersusCharTypes(hit->Type);
    PlaySound(SelectSound);
}

void TVSHumanCharacters::ResetChoice() {
    Player1CharType = TVersusCharTypes::chMexican;
    Player2CharType = TVersusCharTypes::chRowdy;
}

void TVSHumanCharacters::SelectPlayer1(const std::vector<int>& order) {
    // From kIndian a step right meets kRowdy first; while player 2 has him, it goes on to kOldman.
    Player1CharType = TVersusCharTypes(Step(order, int(Player1CharType), [this](int t) {
        return t != int(Player2CharType) && EnabledType(t);
    }));
    PlaySound(SelectSound);
}

void TVSHumanCharacters::SelectLeft() { SelectPlayer1({kRowdy, kIndian, kMexican, kBoss, kOldman}); }

void TVSHumanCharacters::SelectRight() {
    SelectPlayer1({kRowdy, kOldman, kBoss, kMexican, kIndian});
}

void TVSHumanCharacters::EnableAll() {
    RowdyEnabled = MexicanEnabled = IndianEnabled = OldmanEnabled = BossEnabled = true;
}

}  // namespace sagerun
