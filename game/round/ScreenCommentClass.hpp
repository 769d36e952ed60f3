#pragma once
// The big captions of the main game scene: a picture drops in from above,
// stays (trembling by a pixel) for the time of its kind, then slides out to
// the left. The end of the stay raises the kind's event; LevelClear and
// SingleLevelInfo also report when they have left. One caption at a time.
//
// A caption whose end event is still to come is never replaced by one that
// has no event (LastBullet, a turn caption, GoRowdy ...): otherwise the event
// that carries the game on would be lost and the game would stand still. Any
// caption with an event replaces the current one at once; ClearComment
// removes everything.

#include "AssetNames.hpp"
#include <cstdint>
#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TScreenComment : public TStageObject {
   public:
    enum TCommentKind : std::uint8_t {
        ckNone = 0,
        ckGoRowdy = 1,
        ckYouLose = 2,
        ckYeehaa = 3,
        ckPerfect = 4,
        ckGameOver = 5,
        ckYouMissed = 6,
        ckYouWin = 7,
        ckGetReady = 8,
        ckP1Wins = 9,
        ckP2Wins = 10,
        ckShowtime = 11,
        ckTimeUp = 12,
        ckLevelUp = 13,
        ckFinalMatch = 14,
        ckLastBullet = 15,
        ckBonusReward = 16,
        ckQuickShowtime = 17,
        ckLevelClear = 18,
        ckSingleLevelInfo = 19,
        ckTurnRowdy = 20,
        ckTurnMexican = 21,
        ckTurnOldman = 22,
        ckTurnIndian = 23,
        ckTurnBoss = 24,
    };
    static constexpr int kKinds = 24;

    enum TCommentPhase : std::uint8_t { cpIdle = 0, cpDropping = 1, cpStaying = 2, cpLeaving = 3 };

    explicit TScreenComment(RandomSource& random) : random_(random) {}

    int Left = 232, Top = 120;  // resting place of the picture's corner
    int DropStep = 18;          // pixels per frame while dropping
    int LeaveStep = 40;         // pixels per frame while leaving
    int LeaveLeftLimit = -250;

    std::string GoRowdyImg = img::CommentGoRowdy;
    std::string YouLoseImg = img::CommentYouLost;
    std::string YeehaaImg = img::CommentYeehaa;
    std::string PerfectImg = img::CommentPerfect;
    std::string GameOverImg = img::CommentGameOver;
    std::string YouMissedImg = img::CommentYouMissed;
    std::string YouWinImg = img::CommentYouWon;
    std::string GetReadyImg = img::CommentGetReady;
    std::string P1WinsImg = img::CommentCharWins;
    std::string P2WinsImg = img::CommentCharWins;
    std::string ShowtimeImg = img::CommentShowtime;
    std::string TimeUpImg = img::CommentTimeUp;
    std::string LevelUpImg = img::CommentLevelUp;
    std::string FinalMatchImg = img::CommentFinalMatch;
    std::string LastBulletImg = img::CommentLastBullet;
    std::string BonusRewardImg = img::CommentBonusReward;
    std::string QuickShowtimeImg = img::CommentShowtime;
    std::string LevelClearImg = img::CommentLevelClear;
    std::string SingleLevelInfoImg = img::CommentLevelText;
    std::string TurnRowdyImg = img::CommentTurnRowdy;
    std::string TurnMexicanImg = img::CommentTurnMexican;
    std::string TurnOldmanImg = img::CommentTurnOldman;
    std::string TurnIndianImg = img::CommentTurnIndian;
    std::string TurnBossImg = img::CommentTurnBoss;

    // Stay of each kind in ms.
    int GoRowdyInterval = 1500;
    int YouLoseInterval = 2000;
    int YeehaaInterval = 1000;
    int PerfectInterval = 1000;
    int GameOverInterval = 2500;
    int YouMissedInterval = 1000;
    int YouWinInterval = 2000;
    int GetReadyInterval = 2000;
    int P1WinsInterval = 2000;
    int P2WinsInterval = 2000;
    int ShowtimeInterval = 2000;
    int TimeUpInterval = 2500;
    int LevelUpInterval = 2000;
    int FinalMatchInterval = 2500;
    int LastBulletInterval = 1000;
    int BonusRewardInterval = 500;
    int QuickShowTimeInterval = 500;
    int LevelClearInterval = 9000;
    int SingleLevelInfoInterval = 1500;
    int TurnInfoInterval = 600;  // the five turn captions

    // The winner's picture of P1Wins / P2Wins: pattern = character type.
    TVersusCharTypes P1CharType = TVersusCharTypes::chRowdy;
    TVersusCharTypes P2CharType = TVersusCharTypes::chRowdy;
    // The level number of SingleLevelInfo, drawn as digits after the text.
    int SingleLevelNum = 1;
    std::string SingleLevelNumImg = img::CommentLevelNum;
    int SingleLevelNumAdjX = 131, SingleLevelNumAdjY = 2;

    // Raised when the stay ends (the caption starts leaving); not with hold.
    std::function<void(TScreenComment&)> OnLoseTimerEnds;
    std::function<void(TScreenComment&)> OnYeehaaTimerEnds;
    std::function<void(TScreenComment&)> OnPerfectTimerEnds;
    std::function<void(TScreenComment&)> OnYouMissedTimerEnds;
    std::function<void(TScreenComment&)> OnWinTimerEnds;
    std::function<void(TScreenComment&)> OnP1WinTimerEnds;
    std::function<void(TScreenComment&)> OnP2WinTimerEnds;
    std::function<void(TScreenComment&)> OnShowtimeTimerEnds;
    std::function<void(TScreenComment&)> OnTimeUpTimerEnds;
    std::function<void(TScreenComment&)> OnLevelUpTimerEnds;
    std::function<void(TScreenComment&)> OnFinalLevelTimerEnds;
    std::function<void(TScreenComment&)> OnSingleLevelInfoTimerEnds;
    // Raised when the caption has left the screen.
    std::function<void(TScreenComment&)> OnLevelClearFinished;
    std::function<void(TScreenComment&)> OnSingleLevelInfoFinished;

    // Starts a caption; with hold it stays on screen until replaced or
    // cleared and raises no event. Returns false, changing nothing, when the
    // kind has no event and the current caption's event is still to come.
    bool ShowComment(TCommentKind kind, bool hold = false);
    // Nothing shown any more; no event.
    void ClearComment();
    // The caption slides out now, held or not; the end of its stay is not
    // reported.
    void SendAway();
    // One frame: move, raise the events that are due, draw.
    void Draw();

    // True while the current caption will still raise an event (at the end
    // of its stay, or after leaving for LevelClear and SingleLevelInfo).
    bool EndEventPending() const;
    // Whether captions of the kind raise an event at all.
    static bool HasEndEvent(TCommentKind kind);

    // Inspection.
    TCommentKind Kind() const { return kind_; }
    TCommentPhase Phase() const { return phase_; }
    bool Hold() const { return hold_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int StayTimer() const { return stayTimer_; }
    // Image name, pattern and stay of a kind ("" / -1 / 0 for ckNone).
    const std::string& ImageOf(TCommentKind kind) const;
    int PatternOf(TCommentKind kind) const;
    int IntervalOf(TCommentKind kind) const;
    // Where the picture was drawn in the last frame (jitter included).
    int DrawnX() const { return drawnX_; }
    int DrawnY() const { return drawnY_; }

   private:
    void RaiseStayEnd(TCommentKind kind);

    RandomSource& random_;
    TCommentKind kind_ = ckNone;
    TCommentPhase phase_ = cpIdle;
    bool hold_ = false;
    int x_ = 0, y_ = 0;
    int stayTimer_ = 0;
    int drawnX_ = 0, drawnY_ = 0;
};

}  // namespace sagerun
