#pragma once
// The scene holder: exactly one of the scenes is current. Writing a
// different value raises OnChanged before the value is stored, so the handler
// still reads the old scene.

#include <cstdint>
#include <functional>

namespace sagerun {

// Every scene, once: the enumeration, the count and the names follow from
// this list, so a scene added here is counted and named.
#define SAGERUN_SCENES(X) \
    X(gsSplash) \
    X(gsMenu) \
    X(gsStory) \
    X(gsSecondMenu) \
    X(gsMap) \
    X(gsUserSelect) \
    X(gsAddPlayer) \
    X(gsMainGame) \
    X(gsGameOver) \
    X(gsOptions) \
    X(gsCredits) \
    X(gsHallOfFame) \
    X(gsSingleTopicSel) \
    X(gsLastBulletTopicSel) \
    X(gsPaused) \
    X(gsModeLockedInfo) \
    X(gsVsCharacterSel) \
    X(gsLastBulletWin) \
    X(gsCareerVictory) \
    X(gsVsHumanWinning) \
    X(gsVsCompWinning) \
    X(gsChallengerConversation) \
    X(gsGuessNow) \
    X(gsGuessNowSorry) \
    X(gsLastBulletHint) \
    X(gsUnlockMessage) \
    X(gsNoTopicMessage) \
    X(gsMapTopicSel) \
    X(gsNoContinueConfirm) \
    X(gsNewCareerConfirm) \
    X(gsPanelMenu) \
    X(gsQuitConfirm) \
    X(gsRestart) \
    X(gsDelUserConfirm) \
    X(gsMapToMenuConfirm) \
    X(gsContinueCareerConfirm) \
    X(gsQuitProgConfirm)

enum TGameSceneValues : std::uint8_t {
#define SAGERUN_SCENE_VALUE(name) name,
    SAGERUN_SCENES(SAGERUN_SCENE_VALUE)
#undef SAGERUN_SCENE_VALUE
};
#define SAGERUN_SCENE_ONE(name) +1
inline constexpr int kSceneCount = 0 SAGERUN_SCENES(SAGERUN_SCENE_ONE);
#undef SAGERUN_SCENE_ONE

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
