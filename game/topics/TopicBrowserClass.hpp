#pragma once
// The topic browser as the topic-selection screens show it: the category
// chooser, the topic list with its two scroll arrows, the random list's
// blinking hint, the two hint balloons and the browser's three links, placed
// for the standard selection screens or for the career map's panel.
//
// The same objects serve all four selection screens, so the chosen category
// and topic stay when the player leaves a selection screen and comes back.

#include <optional>
#include <vector>

#include "GamePaths.hpp"
#include "round/Round.hpp"
#include "topics/RandomTopicInfoClass.hpp"
#include "topics/TopicBalloonClass.hpp"
#include "topics/TopicCategoryClass.hpp"
#include "topics/TopicListClass.hpp"
#include "topics/TopicListControlClass.hpp"

namespace sagerun {

class TGameLink;

class TTopicBrowser {
   public:
    enum class TPlacement { Standard, Map };

    // The links belong to the screens' area; the browser places them and
    // shows them by category. `showCategoryHint` is the flag of the
    // category hint balloon.
    TTopicBrowser(const TStage& stage, TGameLink& randomTopicEditLink,
                  TGameLink& selectRandomTopicLink, TGameLink& makeTopicLink,
                  bool& showCategoryHint);

    // The folders of the three kinds of topics; scans the extra topics and
    // the player's own, once.
    void ScanFolders(const GameFolders& folders);

    // Entering a selection screen: the objects go to their places, the
    // list shows the chooser's category (keeping its selection when it is
    // the same category already) and the links follow the category.
    void Enter(TPlacement placement);
    void Place(TPlacement placement);
    void ApplyCategoryRules();
    // A new player: category 1 again, with the hint balloon.
    void NewPlayer();
    // The chooser and the list on a category (the hint balloon as it was).
    void ShowCategory(int category);

    // The topic chosen now: nothing when the category has none.
    std::optional<TRoundTopic> ChosenTopic() const;

    // The browser's objects for a screen's list, in drawing and routing
    // order: the chooser, the list and its arrows; the random list's links
    // and hint; the balloons and the way to Quillbox.
    std::vector<TScreenObject*> Controls();
    std::vector<TScreenObject*> RandomListLinks();
    std::vector<TScreenObject*> MakeTopicObjects();

    TTopicCategory Category;
    TTopicList List;
    TTopicListControl UpArrow, DownArrow;
    TRandomTopicInfo RandomInfo;
    TTopicBalloon CategoryBalloon, MakeTopicBalloon;

   private:
    TGameLink& randomTopicEditLink_;
    TGameLink& selectRandomTopicLink_;
    TGameLink& makeTopicLink_;
    bool& showCategoryHint_;
};

}  // namespace sagerun
