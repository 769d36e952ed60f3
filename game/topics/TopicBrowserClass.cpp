/*
 * Keeps the category chooser, the topic list, the arrows, the balloons and the links in step. A
 * change in the chooser raises OnChange, which moves the list to the new category, clears the hint
 * flag and shows or hides the links. The arrows step the list's selection, and ChosenTopic turns
 * that selection into a topic for the round. The links and the hint flag are references to the
 * owner's objects, which must outlive the browser. The callbacks capture this, so the browser must
 * stay where it was built.
 */
#include "topics/TopicBrowserClass.hpp"

#include <cstdio>

#include "widgets/GameLinkClass.hpp"

namespace sagerun {

namespace {

// The two tables below fill these fields by position, so a change of order here must be made in
// both of them.
struct TBrowserLayout {
    SDL_Point Category, List, Up, Down, EditLink, SelectLink, Info, MakeLink, CategoryBalloon,
        MakeTopicBalloon;
};

constexpr TBrowserLayout kStandard{{460, 124}, {462, 194}, {502, 172}, {503, 347}, {489, 193},
                                   {465, 365}, {460, 190}, {323, 63},  {340, 30},  {312, 48}};
constexpr TBrowserLayout kMap{{232, 92},  {234, 151}, {274, 129}, {275, 304}, {259, 151},
                              {238, 324}, {231, 153}, {87, 25},   {47, 0},    {75, 10}};

template <class T>
void PlaceAt(T& object, SDL_Point p) {
    object.Left = p.x;
    object.Top = p.y;
}

}  // namespace

TTopicBrowser::TTopicBrowser(const TStage& stage, TGameLink& randomTopicEditLink,
                             TGameLink& selectRandomTopicLink, TGameLink& makeTopicLink,
                             bool& showCategoryHint)
    : randomTopicEditLink_(randomTopicEditLink),
      selectRandomTopicLink_(selectRandomTopicLink),
      makeTopicLink_(makeTopicLink),
      showCategoryHint_(showCategoryHint) {
    Category.SetStage(stage);
    List.SetStage(stage);
    UpArrow.SetStage(stage);
    DownArrow.SetStage(stage);
    RandomInfo.SetStage(stage);
    CategoryBalloon.SetStage(stage);
    MakeTopicBalloon.SetStage(stage);
    UpArrow.Image = img::ListControlUp;
    DownArrow.Image = img::ListControlDown;
    CategoryBalloon.ImageName = img::CategoryInformBalloon;
    MakeTopicBalloon.ImageName = img::MakeTopicBalloon;
    // The condition is read at each draw, so the balloon follows the chooser and the flag without
    // being told of a change.
    CategoryBalloon.Shown = [this] { return showCategoryHint_ && Category.CategoryIdx() == 1; };
    MakeTopicBalloon.Shown = [this] { return Category.CategoryIdx() == kMyTopicsCategory; };

    Category.OnChange = [this](TTopicCategory& chooser) {
        List.SetCategoryIdx(chooser.CategoryIdx());
        // The first change of category ends the hint. Code that changes the category but wants to
        // keep the hint must save the flag, as ShowCategory does.
        showCategoryHint_ = false;
        ApplyCategoryRules();
    };
    UpArrow.OnRepeatPush = [this](TTopicListControl&) { List.SelectPrevious(); };
    DownArrow.OnRepeatPush = [this](TTopicListControl&) { List.SelectNext(); };
    // Goes through the chooser rather than the list, so that OnChange brings the list and the
    // links along.
    selectRandomTopicLink_.OnClick = [this](TGameLink&) {
        Category.SetCategoryIdx(kRandomListCategory);
    };
    Place(TPlacement::Standard);
    ApplyCategoryRules();
}

void TTopicBrowser::ScanFolders(const GameFolders& folders) {
    // The folders come first, because the scans below read the paths the list has stored.
    List.SetFolders(folders.defTopics, folders.miscTopics, folders.myTopics);
    for (const int category : {kMiscCategory, kMyTopicsCategory}) {
        const TTopicScan scan = List.ScanTopicFolder(category);
        if (scan.LeftOut > 0)
            std::fprintf(stderr, "sagerun: %d more topics in the folder of category %d are not listed (%zu at most)\n",
                         scan.LeftOut, category, kMaxTopicLines);
    }
}

void TTopicBrowser::Place(TPlacement placement) {
    const TBrowserLayout& at = placement == TPlacement::Map ? kMap : kStandard;
    PlaceAt(Category, at.Category);
    PlaceAt(List, at.List);
    PlaceAt(UpArrow, at.Up);
    PlaceAt(DownArrow, at.Down);
    PlaceAt(randomTopicEditLink_, at.EditLink);
    PlaceAt(selectRandomTopicLink_, at.SelectLink);
    PlaceAt(RandomInfo, at.Info);
    PlaceAt(makeTopicLink_, at.MakeLink);
    PlaceAt(CategoryBalloon, at.CategoryBalloon);
    PlaceAt(MakeTopicBalloon, at.MakeTopicBalloon);
    List.DarkSelector = placement == TPlacement::Map;
}

void TTopicBrowser::ApplyCategoryRules() {
    const int category = Category.CategoryIdx();
    // The random category has no selectable lines, so the arrows go, and so does the link that
    // leads to it; the edit link and its blinking hint appear instead.
    const bool random = category == kRandomListCategory;
    makeTopicLink_.SetVisible(category == kMyTopicsCategory);
    randomTopicEditLink_.SetVisible(random);
    RandomInfo.Visible = random;
    selectRandomTopicLink_.SetVisible(!random);
    UpArrow.Visible = !random;
    DownArrow.Visible = !random;
}

void TTopicBrowser::Enter(TPlacement placement) {
    Place(placement);
    // Setting the list's category scrolls to the top and selects the first topic again, so it is
    // done only when the two differ. Otherwise coming back to a selection screen would lose the
    // player's choice.
    if (List.CategoryIdx() != Category.CategoryIdx()) List.SetCategoryIdx(Category.CategoryIdx());
    ApplyCategoryRules();
    UpArrow.ResetRepeat();
    DownArrow.ResetRepeat();
}

void TTopicBrowser::NewPlayer() {
    // Set before ShowCategory, which puts back the flag as it finds it.
    showCategoryHint_ = true;
    ShowCategory(1);
}

void TTopicBrowser::ShowCategory(int category) {
    const bool hint = showCategoryHint_;
    Category.SetCategoryIdx(category);
    showCategoryHint_ = hint;  // the change itself clears it
    // If the chooser already stood on this category, OnChange was not raised, and a list standing
    // elsewhere is brought over here.
    if (List.CategoryIdx() != category) List.SetCategoryIdx(category);
    ApplyCategoryRules();
}

std::optional<TRoundTopic> TTopicBrowser::ChosenTopic() const {
    // An empty name is the list's sign that nothing can be chosen, as with a folder that holds no
    // topics.
    if (List.SelTopicName().empty()) return std::nullopt;
    TRoundTopic topic;
    topic.Type = List.TopicType();
    topic.Name = List.SelTopicName();
    // For the random list, the list gives the topic name again in place of a path, so no file name
    // is passed on.
    if (topic.Type != TTopicTypes::tpRandomList) topic.FileName = List.SelTopicFileName();
    return topic;
}

std::vector<TScreenObject*> TTopicBrowser::Controls() {
    return {&Category, &List, &UpArrow, &DownArrow};
}

std::vector<TScreenObject*> TTopicBrowser::RandomListLinks() {
    return {&randomTopicEditLink_, &selectRandomTopicLink_, &RandomInfo};
}

std::vector<TScreenObject*> TTopicBrowser::MakeTopicObjects() {
    return {&CategoryBalloon, &MakeTopicBalloon, &makeTopicLink_};
}

}  // namespace sagerun
