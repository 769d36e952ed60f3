#pragma once
// The career: thirty levels in six places, travelled on the map, told in
// story pages. Its screens and the rules of its three kinds of level.

#include "GeneralDataClass.hpp"
#include "gfx/DelayerClass.hpp"
#include "modes/career/CareerRules.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TFormMain;

class TCareerArea : public TGameArea {
   public:
    explicit TCareerArea(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The rules of the level in play (by its kind).
    TRoundRules& Rules();

    // Shows a story page: the page's picture, the "ClickHereLink" hidden
    // for a moment so that a double click cannot skip two pages.
    void ShowStoryPage(int page);

    // The kind of the current level, and the story page shown.
    TSubMode CurrentSubMode = TSubMode::smNormal;
    int StoryPage = 1;
    TDelayer StoryLinkDelayer;

    TCareerNormalRules NormalRules;
    TCareerDuelRules DuelRules;
    TCareerLastBulletRules LastBulletRules;

    // Story pages and the victory pictures.
    TGameLink ClickHereLink;
    TGameLink MapStartLink, MapBackLink, MapChangeTopicLink, MapTopicOKLink, MapTopicCancelLink;
    TGameLink SaveThenMenuLink, ContinueYesLink, ContinueNoLink;
    TGameLink NoContinueOKLink, NoContinueCancelLink, NewCareerOKLink, NewCareerCancelLink;
    TGameLink MapToMenuOKLink, MapToMenuCancelLink, ContinueCareerLink, StartNewCareerLink;

   private:
    TFormMain& form_;
    TPainter storyDelay_;
};

}  // namespace sagerun
