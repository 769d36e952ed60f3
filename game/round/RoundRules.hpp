#pragma once
// The rules of a game mode for one round: every question whose answer depends
// on the mode goes through here. The round (Round) owns the objects and
// the state latch and calls these at its events; each game mode under
// game/modes/ brings one implementation, and the mode table
// (modes/ModeTable) says which one is in play.
//
// The default of each method is what a mode without an opinion does.

#include <SDL.h>

#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "round/LevelPlan.hpp"
#include "round/ScreenCommentClass.hpp"

namespace sagerun {

class TRound;
class TGameLink;

// The depths of the main game frame where the objects of a mode and of the
// scenery are drawn, back to front, between the round's own objects.
enum class TRoundLayer {
    rlBehindShelf,      // passers-by behind the covers of the place
    rlProps,            // scenery in front of the bartender: the straw ball
    rlBesideBartender,  // gun sight, rose lady, barrel bandit
    rlBesideHero,       // praise coins, challenger, versus characters
    rlForeground,       // guests, leaves, rain
    rlCoinScale,
    rlDisplays,  // turn display
    rlCurtain,   // the single player's level change hides the shelf
    rlRewards,
    rlModeLinks,     // end links, stage results, toss coin, narrator
    rlModeDisplays,  // Last Bullet and single player displays
    rlItems,
};

// Something drawn at one or more layers of the main game frame; qx, qy is
// the shake of the place (only scenery follows it).
class TRoundPainter {
   public:
    virtual ~TRoundPainter() = default;
    virtual void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) = 0;
};

class TRoundRules : public TRoundPainter {
   public:
    // ---- the mode's look and sound on the round's scene
    // A track kind, or kMusicUnchanged (the mode's own start chooses it).
    virtual int RoundMusic(const TRound& round) const;
    // Where the topic caption's text begins (its "TOPIC:" label lies 50 px
    // to the left of it).
    virtual int TopicCaptionLeft(const TRound& round) const;
    // A panel picture loaded when the round's scene is entered ("" none).
    virtual std::string EnterPanel() const { return ""; }
    // The panel of the leave-the-round confirmation.
    virtual std::string QuitConfirmPanel() const { return pic::QuitConfirm; }
    // Links the mode shows on the round's scene; they take the mouse after
    // the panel-menu link and are drawn at rlModeLinks.
    virtual std::vector<TGameLink*> Links() { return {}; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

    // ---- the level: the controls the mode never shows (bullets, fuse,
    // Guess Now), whatever a level plan asks for.
    virtual void LevelControls(TLevelPlan& plan) const {}

    // ---- a round
    // A phrase of 4 to 7 letters earns extra bullets.
    virtual bool ShortPhraseBonus() const { return false; }
    // A phrase of the mode's own instead of the topic's (a lesson): true
    // with the two rows and the caption filled in.
    virtual bool OwnPhrase(const TRound& round, std::string& up, std::string& low,
                           std::string& caption) const {
        return false;
    }
    // The caption called when the bartender turns.
    virtual TScreenComment::TCommentKind IntroComment() const { return TScreenComment::ckGoRowdy; }
    // The place was set: whatever the mode moves with it.
    virtual void PlaceChanged(TRound& round) {}
    // Whether the saloon guests watch the rounds of the mode (only where
    // bullets are spent on the phrase).
    virtual bool GuestsWatch() const { return false; }
    // The bartender has set out the bottles: open the inputs of the mode.
    virtual void RoundLive(TRound& round) = 0;
    // A letter was picked (the round is live): by default the hero shoots it.
    virtual void PickLetter(TRound& round, char letter);
    virtual int ShotVariant() const { return 0; }
    // A picked letter is nowhere in the phrase.
    virtual void WrongPick(TRound& round) = 0;
    // A correct pick left letters hidden.
    virtual void CorrectPick(TRound& round) {}
    virtual void BulletSpent(TRound& round) {}
    // Whether a completed phrase wins now (not after the last bullet).
    virtual bool WinCounts(const TRound& round) const { return true; }
    // The round was won (already latched): poses, sounds, the comment.
    virtual void RoundWon(TRound& round) = 0;
    // The last bullet was spent (already latched).
    virtual void OutOfBullets(TRound& round) {}
    // Whether the time-up caption stays until the mode takes it away.
    virtual bool HoldsTimeUpComment() const { return false; }
    // The fuse burnt down (already latched; the blast and the caption are out).
    virtual void TimeUp(TRound& round) {}

    // ---- the ends of the closing comments (the round has ended)
    virtual void AfterRoundComment(TRound& round);     // Yeehaa, Perfect
    virtual void RoundLostCommentEnds(TRound& round);  // YouLose, TimeUp
    virtual void MissedCommentEnds(TRound& round);     // YouMissed
    virtual void WinCommentEnds(TRound& round) {}      // YouWin, P1Wins, P2Wins

    // ---- the turns of a round played by two sides (the turn marker's events)
    // The turn went to the other side (or was handed to a side).
    virtual void TurnChanged(TRound& round) {}
    // The side on turn let its time run out.
    virtual void TurnTimedOut(TRound& round) {}
    // The side on turn has used most of its time.
    virtual void WaitingTooLong(TRound& round) {}

    // ---- the prizes of the mode: coins for letters, prize items
    // A broken bottle's letter scored its points (1..3).
    virtual void BottleScored(TRound& round, int points, char letter) {}
    // An uncovered bottle held a prize star; `at` is the star's pixel.
    virtual void StarAcquired(TRound& round, SDL_Point at, TItemIconKind kind) {}
    // The item in the hero's hand goes back where it came from (the right
    // button, Esc, or the round's end); the round then relaxes the hero.
    virtual void ItemReturned(TRound& round) {}

    // ---- Guess Now
    // The level is the career's Guess Now tutorial: cancelling or a wrong
    // guess gives the keyboard and the items back.
    virtual bool GuessNowTutorial(const TRound& round) const { return false; }
    // The tutorial's hint panel and the answer show over the entry.
    virtual bool GuessNowShowsAnswer(const TRound& round) const { return false; }
    virtual void GuessNowOpened(TRound& round) {}
    virtual void GuessNowClosed(TRound& round) {}
    // The hero's last shot of a correct guess: the bonus of the mode.
    virtual void GuessNowSolved(TRound& round) {}

    // ---- input on the round's scene
    virtual void KeyboardMouseDown(TRound& round, int x, int y);
    virtual void TypedKey(TRound& round, char c);
    // F12 works the Guess Now button.
    virtual bool GuessNowByKey() const { return false; }
    // The mouse reaches the mode's objects (the items) after the round's own.
    virtual void MouseMove(TRound& round, int x, int y) {}
    virtual void MouseDown(TRound& round, int button, int x, int y) {}
};

}  // namespace sagerun
