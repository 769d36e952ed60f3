#pragma once
// The bartender of the round intro. He enters from the right, walks left
// along the top shelf row to LeftMost, turns, walks back right along the
// bottom row and leaves at RightMost. Over the stretch of each row that holds
// letters he moves his arm (the body's arranging frames); elsewhere he walks
// plainly. Every frame he reports his position (the arranging bottles put
// their bottles down behind him); OnMostLeftReached marks the turn and
// OnFinished the end of the walk, when the round goes live.
//
// Behind the counters of the two bars only his body shows; outdoors his legs
// and a faint shadow are drawn too. On the fancy bar he comes out from behind
// the counter at the right: FollowCounter shows his legs only there.

#include "AssetNames.hpp"
#include <SDL.h>

#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TBartender : public TStageObject {
   public:
    TBartender() { ChoosePictures(); }

    // Pictures: bodies with frames 0..2 (walking, arm out, arm in), legs with
    // frames 0..2, one shadow frame.
    std::string OrdBarIndoorBodyImg = img::BartenderIndoorBody_OrdBar;
    std::string FancyBarIndoorBodyImg = img::BartenderIndoorBody_FancyBar;
    std::string IndoorLegsImg = img::BartenderIndoorLegs;
    std::string OutdoorBodyImg = img::BartenderOutdoorBody;
    std::string OutdoorLegsImg = img::BartenderOutdoorLegs;
    std::string ShadowImg = img::BartenderShadow;

    int RightMost = 650;  // start and end, off the screen
    int MoveStep = 8;     // pixels per frame
    // He walks along the stage's shelf: he turns this far left of the first
    // column and walks this far below the top row's corner.
    int TurnLeftOfShelf = 21;
    int WalkBelowTopRow = 42;
    int LeftMost() const { return Shelf().BottlesX - TurnLeftOfShelf; }
    // Shadow rectangle from (x, y); the main form gives it the shadow's pattern size.
    int ShadowAdjustX = 20, ShadowAdjustY = 156;
    int ShadowWidth = 60, ShadowHeight = 41;
    int ShadowAlpha = 55;
    // On the fancy bar his legs show right of this x (FollowCounter).
    int CounterRightX = 450;

    // Events; each is optional. The first argument is the sender. The
    // position may be changed by the handler.
    std::function<void(TBartender&, TMoveDir /*BartenderDir*/, SDL_Point& /*BartenderPos*/)>
        OnPosUpdate;
    std::function<void(TBartender&)> OnMostLeftReached;
    std::function<void(TBartender&)> OnFinished;

    // y of the walk.
    int Top() const { return Shelf().UpBottlesY + WalkBelowTopRow; }
    // Writing the place chooses the pictures and whether legs and shadow show.
    TBackgroundKind BackgroundKind() const { return backgroundKind_; }
    void SetBackgroundKind(TBackgroundKind kind);
    // The phrase's two rows.
    std::string AssignedWordUp;
    std::string AssignedWordBottom;

    // Starts the walk from RightMost for the rows assigned.
    void StartWalk();
    // Stops wherever he is; nothing is drawn until the next StartWalk.
    void StopWalk() { phase_ = TMoveDir::mdNone; }
    bool Walking() const { return phase_ != TMoveDir::mdNone; }
    void HideLegs() { legsShown_ = false; }
    void ShowLegs() { legsShown_ = true; }
    // The main form's rule for the fancy bar, for its OnPosUpdate handler:
    // legs hidden while x <= CounterRightX, shown right of it. Elsewhere
    // nothing changes.
    void FollowCounter(int x);

    // One frame: move, draw, report. Nothing while idle.
    void Draw();

    // Inspection.
    TMoveDir Phase() const { return phase_; }
    SDL_Point Position() const { return pos_; }
    const std::string& BodyImage() const { return bodyImg_; }
    const std::string& LegsImage() const { return legsImg_; }
    int LegsOffset() const { return legsOffset_; }
    bool LegsShown() const { return legsShown_; }
    bool ArrangeOnReturn() const { return arrangeOnReturn_; }
    // Columns of the arm's stretch on each row.
    int UpFirst() const { return upFirst_; }
    int UpLast() const { return upLast_; }
    int BottomFirst() const { return bottomFirst_; }
    int BottomLast() const { return bottomLast_; }
    // Patterns drawn in the last frame (-1: not drawn).
    int LastBodyPattern() const { return lastBody_; }
    int LastLegsPattern() const { return lastLegs_; }

   private:
    void ChoosePictures();
    int ColumnX(int column) const { return (column - 1) * Shelf().BottlesGap + Shelf().BottlesX; }
    bool WithinColumns(int first, int last) const;

    TBackgroundKind backgroundKind_ = TBackgroundKind::bgOrdinaryBar;
    TMoveDir phase_ = TMoveDir::mdNone;
    SDL_Point pos_{999, 0};
    int leftStep_ = 0, rightStep_ = 0, legsStep_ = 0;
    bool arrangeOnReturn_ = false;
    int upFirst_ = 0, upLast_ = 0, bottomFirst_ = 0, bottomLast_ = 0;
    std::string bodyImg_, legsImg_;
    int legsOffset_ = 92;
    bool legsShown_ = false;
    int lastBody_ = -1, lastLegs_ = -1;
};

}  // namespace sagerun
