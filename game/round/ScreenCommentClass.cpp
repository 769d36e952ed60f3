/*
 * Runs one caption at a time through dropping, staying and leaving, and reports the ends that
 * carry the game on. ShowComment sets the kind and start position, and each Draw then advances the
 * phase by one frame, raises what is due and paints the result. Handlers run in the middle of Draw
 * and may start another caption, so the state is updated before each call and read again
 * afterwards. The per-kind switches must agree with each other when a kind is added.
 */
#include "round/ScreenCommentClass.hpp"

#include <string>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// ImageOf returns a reference, so its fallback needs a string that outlives the call.
const std::string kNoImage;

// These two kinds stay pending while they slide out, since their last event comes only after they
// have left.
bool HasLeaveEvent(TScreenComment::TCommentKind kind) {
    return kind == TScreenComment::ckLevelClear || kind == TScreenComment::ckSingleLevelInfo;
}

}  // namespace

// LevelClear counts here although RaiseStayEnd has no case for it: its event comes at the end of
// leaving.
bool TScreenComment::HasEndEvent(TCommentKind kind) {
    switch (kind) {
        case ckYouLose:
        case ckYeehaa:
        case ckPerfect:
        case ckYouMissed:
        case ckYouWin:
        case ckP1Wins:
        case ckP2Wins:
        case ckShowtime:
        case ckTimeUp:
        case ckLevelUp:
        case ckFinalMatch:
        case ckLevelClear:
        case ckSingleLevelInfo: return true;
        default: return false;
    }
}

// A held caption is not pending, so any kind may replace it. The answer depends on kind and phase
// alone, whether or not a handler is set.
bool TScreenComment::EndEventPending() const {
    if (kind_ == ckNone || hold_ || !HasEndEvent(kind_)) return false;
    if (phase_ == cpDropping || phase_ == cpStaying) return true;
    return phase_ == cpLeaving && HasLeaveEvent(kind_);
}

const std::string& TScreenComment::ImageOf(TCommentKind kind) const {
    switch (kind) {
        case ckGoRowdy: return GoRowdyImg;
        case ckYouLose: return YouLoseImg;
        case ckYeehaa: return YeehaaImg;
        case ckPerfect: return PerfectImg;
        case ckGameOver: return GameOverImg;
        case ckYouMissed: return YouMissedImg;
        case ckYouWin: return YouWinImg;
        case ckGetReady: return GetReadyImg;
        case ckP1Wins: return P1WinsImg;
        case ckP2Wins: return P2WinsImg;
        case ckShowtime: return ShowtimeImg;
        case ckTimeUp: return TimeUpImg;
        case ckLevelUp: return LevelUpImg;
        case ckFinalMatch: return FinalMatchImg;
        case ckLastBullet: return LastBulletImg;
        case ckBonusReward: return BonusRewardImg;
        case ckQuickShowtime: return QuickShowtimeImg;
        case ckLevelClear: return LevelClearImg;
        case ckSingleLevelInfo: return SingleLevelInfoImg;
        case ckTurnRowdy: return TurnRowdyImg;
        case ckTurnMexican: return TurnMexicanImg;
        case ckTurnOldman: return TurnOldmanImg;
        case ckTurnIndian: return TurnIndianImg;
        case ckTurnBoss: return TurnBossImg;
        default: return kNoImage;
    }
}

// Only the two winner captions pick a pattern by character; the other valid kinds use pattern 0.
int TScreenComment::PatternOf(TCommentKind kind) const {
    if (kind == ckNone || kind > kKinds) return -1;
    if (kind == ckP1Wins) return int(P1CharType);
    if (kind == ckP2Wins) return int(P2CharType);
    return 0;
}

int TScreenComment::IntervalOf(TCommentKind kind) const {
    switch (kind) {
        case ckGoRowdy: return GoRowdyInterval;
        case ckYouLose: return YouLoseInterval;
        case ckYeehaa: return YeehaaInterval;
        case ckPerfect: return PerfectInterval;
        case ckGameOver: return GameOverInterval;
        case ckYouMissed: return YouMissedInterval;
        case ckYouWin: return YouWinInterval;
        case ckGetReady: return GetReadyInterval;
        case ckP1Wins: return P1WinsInterval;
        case ckP2Wins: return P2WinsInterval;
        case ckShowtime: return ShowtimeInterval;
        case ckTimeUp: return TimeUpInterval;
        case ckLevelUp: return LevelUpInterval;
        case ckFinalMatch: return FinalMatchInterval;
        case ckLastBullet: return LastBulletInterval;
        case ckBonusReward: return BonusRewardInterval;
        case ckQuickShowtime: return QuickShowTimeInterval;
        case ckLevelClear: return LevelClearInterval;
        case ckSingleLevelInfo: return SingleLevelInfoInterval;
        case ckTurnRowdy:
        case ckTurnMexican:
        case ckTurnOldman:
        case ckTurnIndian:
        case ckTurnBoss: return TurnInfoInterval;
        default: return 0;
    }
}

bool TScreenComment::ShowComment(TCommentKind kind, bool hold) {
    if (kind == ckNone || kind > kKinds) return false;
    // Asked before any field changes, so a refused call leaves the running caption untouched.
    if (!HasEndEvent(kind) && EndEventPending()) return false;
    kind_ = kind;
    hold_ = hold;
    stayTimer_ = 0;
    x_ = Left;
    // Relies on the enum order: kinds 2 to 6, GameOver included, start far above the screen and so
    // appear later. With Top 120 and DropStep 18, a start at -1000 takes 63 frames to land, one at
    // -200 takes 18 and one at 0 takes 7.
    if (kind >= ckYouLose && kind <= ckYouMissed)
        y_ = -1000;
    else if (kind == ckLevelClear)
        y_ = -200;
    else
        y_ = 0;
    phase_ = cpDropping;
    return true;
}

void TScreenComment::ClearComment() {
    kind_ = ckNone;
    phase_ = cpIdle;
    hold_ = false;
}

// Works from the dropping phase too; the caption then slides out at the height it has reached.
// Dropping the hold makes a held LevelClear or SingleLevelInfo pending again, and its finished
// event still comes.
void TScreenComment::SendAway() {
    if (kind_ == ckNone || phase_ == cpIdle) return;
    hold_ = false;
    phase_ = cpLeaving;
}

// Draw calls this after switching to cpLeaving. Most kinds are no longer pending by then, so their
// handler can show even a caption without an event; from the SingleLevelInfo handler such a
// caption is refused.
void TScreenComment::RaiseStayEnd(TCommentKind kind) {
    std::function<void(TScreenComment&)>* event = nullptr;
    switch (kind) {
        case ckYouLose: event = &OnLoseTimerEnds; break;
        case ckYeehaa: event = &OnYeehaaTimerEnds; break;
        case ckPerfect: event = &OnPerfectTimerEnds; break;
        case ckYouMissed: event = &OnYouMissedTimerEnds; break;
        case ckYouWin: event = &OnWinTimerEnds; break;
        case ckP1Wins: event = &OnP1WinTimerEnds; break;
        case ckP2Wins: event = &OnP2WinTimerEnds; break;
        case ckShowtime: event = &OnShowtimeTimerEnds; break;
        case ckTimeUp: event = &OnTimeUpTimerEnds; break;
        case ckLevelUp: event = &OnLevelUpTimerEnds; break;
        case ckFinalMatch: event = &OnFinalLevelTimerEnds; break;
        case ckSingleLevelInfo: event = &OnSingleLevelInfoTimerEnds; break;
        default: break;
    }
    if (event && *event) (*event)(*this);
}

void TScreenComment::Draw() {
    if (kind_ == ckNone) return;
    int jx = 0, jy = 0;
    switch (phase_) {
        case cpDropping:
            y_ += DropStep;
            // Clamps the overshoot: from 0 in steps of 18 the seventh frame gives 126, which
            // becomes 120.
            if (y_ >= Top) {
                y_ = Top;
                stayTimer_ = 0;
                phase_ = cpStaying;
            }
            break;
        case cpStaying:
            jx = random_.RandInt(2);
            jy = random_.RandInt(2);
            stayTimer_ += DXTimerInterval;
            // The timer keeps running under hold; only this test keeps a held caption in place.
            if (stayTimer_ >= IntervalOf(kind_) && !hold_) {
                phase_ = cpLeaving;
                // A handler may show the next caption: it replaces this one at once.
                RaiseStayEnd(kind_);
            }
            break;
        case cpLeaving:
            x_ -= LeaveStep;
            // With the default numbers, x goes from 232 to -248 in 12 frames, which is still
            // inside the limit; the 13th gives -288 and ends the caption.
            if (x_ < LeaveLeftLimit) {
                // The kind is kept aside because the state is cleared before the events. A handler
                // can then start a new caption without having it wiped here, and the second test
                // still looks at the one that left.
                const TCommentKind left = kind_;
                phase_ = cpIdle;
                kind_ = ckNone;
                hold_ = false;
                if (left == ckLevelClear && OnLevelClearFinished) OnLevelClearFinished(*this);
                if (left == ckSingleLevelInfo && OnSingleLevelInfoFinished)
                    OnSingleLevelInfoFinished(*this);
            }
            break;
        case cpIdle: break;
    }
    // Tests the state afresh: the caption may have just left, or a handler may have cleared or
    // replaced it. A replacement is drawn in this same frame at its start position.
    if (kind_ == ckNone || phase_ == cpIdle) return;
    // The jitter was rolled for the staying caption; once the phase has changed it must not shift
    // the picture.
    if (phase_ != cpStaying) jx = jy = 0;
    // Recorded before the surface check, so the position is kept up to date even when nothing can
    // be painted.
    drawnX_ = x_ + jx;
    drawnY_ = y_ + jy;
    if (!DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageOf(kind_)), drawnX_, drawnY_,
              PatternOf(kind_));
    if (kind_ == ckSingleLevelInfo) {
        const ImageItem& digits = DXImageList->FindImage(SingleLevelNumImg);
        // A negative level shows as 0, as a minus sign would give an invalid pattern number.
        const std::string number = std::to_string(SingleLevelNum < 0 ? 0 : SingleLevelNum);
        // Digits sit 30 pixels apart and follow the jittered text: for level 12 they are at 131
        // and 161 from its left edge.
        for (std::size_t k = 0; k < number.size(); ++k)
            DrawFrame(DXDraw->Surface(), digits, drawnX_ + SingleLevelNumAdjX + 30 * int(k),
                      drawnY_ + SingleLevelNumAdjY, number[k] - '0');
    }
}

}  // namespace sagerun
