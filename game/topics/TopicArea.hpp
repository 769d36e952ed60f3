#pragma once
// What the topic-selection screens of every mode share: the topic browser
// with its links (the random topic list, the way to the Quillbox topic
// writer), the random topic list's dialog, and the message that no topic is
// chosen yet.

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "round/Round.hpp"
#include "shell/GameArea.hpp"
#include "shell/GameSceneClass.hpp"
#include "topics/TopicBrowserClass.hpp"
#include "topics/RandomListDialog.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TTopicArea : public TGameArea {
   public:
    explicit TTopicArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override { ShowCategoryHint = true; }

    // Shows the no-topic message over `from`, which it goes back to.
    void ShowNoTopicMessage(TGameSceneValues from);

    // The topic the player chose on the topic selections (the mode's Start
    // gives it to the round); nothing while none is chosen.
    std::optional<TRoundTopic> ChosenTopic() const {
        return pinned_ ? pinned_ : Browser.ChosenTopic();
    }
    // Pins a topic over the browser's choice, for a game started without the
    // browser; nothing gives the browser's choice back.
    void SetChosenTopic(std::optional<TRoundTopic> topic) { pinned_ = std::move(topic); }

    // What a selection screen does on entering: the browser in its place
    // for that screen, showing the chooser's category.
    void EnterSelection(TTopicBrowser::TPlacement placement);
    // The browser's objects for a selection screen's list (see
    // TTopicBrowser): the controls, the random list's links, the balloons
    // and the way to Quillbox.
    std::vector<TScreenObject*> BrowserControls() { return Browser.Controls(); }
    std::vector<TScreenObject*> RandomListLinks() { return Browser.RandomListLinks(); }
    std::vector<TScreenObject*> MakeTopicObjects() { return Browser.MakeTopicObjects(); }

    // The lists of a screen's objects, one after the other.
    static std::vector<TScreenObject*> Joined(
        std::initializer_list<std::vector<TScreenObject*>> groups);

    // Opens the random topic list dialog of the selected player.
    void OpenRandomList();
    // The player's random topic list file.
    std::filesystem::path RandomListFile() const;

    // The scene the no-topic message goes back to.
    TGameSceneValues ReturnScene = gsSplash;
    // The hint balloon of the topic browser is still to be shown.
    bool ShowCategoryHint = true;

    TGameLink RandomTopicEditLink, SelectRandomTopicLink, MakeTopicLink;
    TGameLink NoTopicOKLink;
    TTopicBrowser Browser;
    TRandomListDialog RandomListDialog;

   private:
    TGame& form_;
    // The player the selections were last shown to.
    std::optional<std::string> lastPlayer_;
    std::optional<TRoundTopic> pinned_;
};

}  // namespace sagerun
