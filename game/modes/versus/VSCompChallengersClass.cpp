/*
 * Keeps one chosen challenger in CharType, which clicks, the arrow keys and SelectFirst change and
 * Draw shows. The constructor's list gives each figure its place, click rectangle, flag and
 * picture; the base class does the hit test and the stepping. All three ways of choosing pass over
 * a challenger that is not enabled.
 */
#include "modes/versus/VSCompChallengersClass.hpp"

namespace sagerun {

namespace {
constexpr int kMexican = int(TBanditTypes::bdMexican), kIndian = int(TBanditTypes::bdIndian),
              kOldman = int(TBanditTypes::bdOldman), kBoss = int(TBanditTypes::bdBoss);
}  // namespace

TVSCompChallengers::TVSCompChallengers() {
    // Clicks try them in this order.
    figures_ = {
        {kMexican, 111, 158, 124, 159, 204, 342, &MexicanEnabled, &MexicanImg},
        {kIndian, 206, 169, 212, 169, 270, 358, &IndianEnabled, &IndianImg},
        {kOldman, 271, 183, 278, 185, 362, 359, &OldmanEnabled, &OldmanImg},
        {kBoss, 362, 163, 368, 164, 432, 350, &BossEnabled, &BossImg},
    };
}

void TVSCompChallengers::Draw() {
    if (!Visible) return;
    // Painting order, separate from the click order: later figures cover earlier ones where they
    // overlap.
    for (const int type : {kBoss, kMexican, kIndian, kOldman}) {
        int frame = 0;
        // Tested first, so the chosen challenger keeps the selected look even when not enabled.
        if (type == int(CharType))
            frame = 1;
        else if (!EnabledType(type))
            frame = 3;
        DrawFigure(type, frame);
    }
}

void TVSCompChallengers::ClickAt(int x, int y) {
    if (!Visible) return;
    const Figure* hit = HitAt(x, y);
    if (!hit) return;
    CharType = TBanditTypes(hit->Type);
    PlaySound(SelectSound);
}

void TVSCompChallengers::SelectFirst() {
    // With all enabled this picks kMexican, the head of the list; with none, CharType stays as it
    // was.
    for (const Figure& f : figures_)
        if (*f.Enabled) {
            CharType = TBanditTypes(f.Type);
            return;
        }
}

void TVSCompChallengers::SelectLeft() {
    // The list is the stage read leftwards and closed to a ring: from kMexican, the leftmost, the
    // step goes on to kBoss, the rightmost.
    CharType = TBanditTypes(Step({kOldman, kIndian, kMexican, kBoss}, int(CharType),
                                 [this](int t) { return EnabledType(t); }));
    PlaySound(SelectSound);
}

void TVSCompChallengers::SelectRight() {
    CharType = TBanditTypes(Step({kOldman, kBoss, kMexican, kIndian}, int(CharType),
                                 [this](int t) { return EnabledType(t); }));
    PlaySound(SelectSound);
}

void TVSCompChallengers::EnableAll() {
    MexicanEnabled = IndianEnabled = OldmanEnabled = BossEnabled = true;
}

}  // namespace sagerun
