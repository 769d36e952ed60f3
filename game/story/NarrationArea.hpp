#pragma once
// The narrators and their balloons: the level narrator (the uncle, or an
// opponent on the levels around a special level) who speaks at the start and
// end of a career level, and the two speakers of the conversation before a
// special level. The area reads the narration file once at start-up and
// shares its pages among the three balloons.
//
// The career decides which page is told when and what follows; it calls:
//   PlaceLevelNarrator(kind)           the uncle on the right, anyone else on the left
//   ShowLevelNarration(page, kind)     the narrator slides in, the balloon drops
//   DismissLevelNarration()            a key or click of the player (after 500 ms shown)
//   OnLevelNarrationShows(page)        the start of showing (pause the fuse, the page's item)
//   OnLevelNarrationHides(kind)        the start of hiding (start the round, or leave the level)
//   StartConversation(kind, page, page) and OnConversationFinished
// The level narration is drawn in the round's frame (rlModeLinks); the
// conversation screen lists Conversation among its objects.

#include <functional>

#include "GeneralDataClass.hpp"
#include "round/RoundRules.hpp"
#include "shell/GameArea.hpp"
#include "story/NarrationBalloonClass.hpp"
#include "story/NarratorClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TGame;

class TNarrationArea : public TGameArea, public TRoundPainter {
   public:
    explicit TNarrationArea(TGame& form);
    std::string ReadFiles() override;
    void DescribeScreens(TScreenTable&) override {}
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

    // ---- the level narrator
    // The uncle (animated, from the right, balloon pointing right) for
    // nkUncle; any other kind comes from the left with its balloon pointing
    // left. The balloon's middle rests at 180 either way.
    void PlaceLevelNarrator(TNarratorKind kind);
    // The narrator slides in with `page`; a beginning stays as long as the
    // page takes to read, an ending 8 s. Nothing happens while it is shown.
    void ShowLevelNarration(int page, TNarrationKind kind);
    // The player's key or click: the narrator slides out once it has been
    // fully shown for its MayHideInterval. True when it started hiding.
    bool DismissLevelNarration();
    bool LevelNarrationShowing() const { return LevelNarrator.IsShowing(); }
    std::function<void(int page)> OnLevelNarrationShows;
    std::function<void(TNarrationKind kind)> OnLevelNarrationHides;
    // The item a beginning page hands the player (ikNone for most pages).
    static TItemIconKind ItemOfPage(int page);

    // ---- the conversation before a special level
    // The opponent slides in from the left with `opponentPage`; once it is
    // read the hero answers from the right with `heroPage`; once that is
    // read both leave, and when the hero is gone the level narrator is put
    // away and OnConversationFinished runs. It cannot be clicked away.
    void StartConversation(TNarratorKind opponent, int opponentPage, int heroPage);
    std::function<void()> OnConversationFinished;

    // Every mode's setup: all three narrators and balloons hidden at once.
    void ResetAll();

    TNarrator LevelNarrator, OpponentNarrator, HeroNarrator;
    TNarrationBalloon LevelBalloon, OpponentBalloon, HeroBalloon;
    // The conversation screen's speakers: the hero and his balloon, then the
    // opponent and its balloon.
    TPainter Conversation;

   private:
    void SetUpLevelNarrator();
    void SetUpConversation();

    int levelPage_ = 1;
    int opponentPage_ = 1, heroPage_ = 1;
};

}  // namespace sagerun
