#pragma once
// What the topic-selection screens of every mode share: the random topic
// list's two links, the way to the Quillbox topic writer, and the message
// that no topic is chosen yet.

#include <optional>
#include <utility>

#include "round/RoundClass.hpp"
#include "shell/GameAreaClass.hpp"
#include "shell/GameSceneClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TTopicScreens : public TGameArea {
   public:
    explicit TTopicScreens(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override { ShowCategoryHint = true; }

    // Shows the no-topic message over `from`, which it goes back to.
    void ShowNoTopicMessage(TGameSceneValues from);

    // The topic the player chose on the topic selections (the mode's Start
    // gives it to the round); nothing while none is chosen.
    std::optional<TRoundTopic> ChosenTopic() const { return chosen_; }
    void SetChosenTopic(std::optional<TRoundTopic> topic) { chosen_ = std::move(topic); }

    // The scene the no-topic message goes back to.
    TGameSceneValues ReturnScene = gsSplash;
    // The hint balloon of the topic browser is still to be shown.
    bool ShowCategoryHint = true;

    TGameLink RandomTopicEditLink, SelectRandomTopicLink, MakeTopicLink;
    TGameLink NoTopicOKLink;

   private:
    TFormMain& form_;
    std::optional<TRoundTopic> chosen_;
};

}  // namespace sagerun
