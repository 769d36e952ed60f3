#pragma once
// The scene holder: exactly one of the 37 scenes is current. Writing a
// different value raises OnChanged before the value is stored, so the handler
// still reads the old scene.

#include <cstdint>
#include <functional>

namespace sagerun {

enum TGameSceneValues : std::uint8_t {
    gsSplash,
    gsMenu,
    gsStory,
    gsSecondMenu,
    gsMap,
    gsUserSelect,
    gsAddPlayer,
    gsMainGame,
    gsGameOver,
    gsOptions,
    gsCredits,
    gsHallOfFame,
    gsSingleTopicSel,
    gsLastBulletTopicSel,
    gsPaused,
    gsModeLockedInfo,
    gsVsCharacterSel,
    gsLastBulletWin,
    gsCareerVictory,
    gsVsHumanWinning,
    gsVsCompWinning,
    gsChallengerConversation,
    gsGuessNow,
    gsGuessNowSorry,
    gsLastBulletHint,
    gsUnlockMessage,
    gsNoTopicMessage,
    gsMapTopicSel,
    gsNoContinueConfirm,
    gsNewCareerConfirm,
    gsPanelMenu,
    gsQuitConfirm,
    gsRestart,
    gsDelUserConfirm,
    gsMapToMenuConfirm,
    gsContinueCareerConfirm,
    gsQuitProgConfirm,
};
inline constexpr int kSceneCount = 37;

const char* SceneName(TGameSceneValues scene);

class TGameScene {
public:
    using ChangedEvent =
        std::function<void(TGameScene& sender, TGameSceneValues oldScene, TGameSceneValues newScene)>;

    TGameSceneValues Value() const { return value_; }
    void SetValue(TGameSceneValues v) {
        if (v != value_ && OnChanged) OnChanged(*this, value_, v);
        value_ = v;
    }
    ChangedEvent OnChanged;

private:
    TGameSceneValues value_ = gsMenu;
};

}  // namespace sagerun
