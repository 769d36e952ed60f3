#include "shell/GameSceneClass.hpp"

namespace sagerun {

const char* SceneName(TGameSceneValues scene) {
    static const char* const names[kSceneCount] = {
        "gsSplash", "gsMenu", "gsStory", "gsSecondMenu", "gsMap", "gsUserSelect", "gsAddPlayer",
        "gsMainGame", "gsGameOver", "gsOptions", "gsCredits", "gsHallOfFame", "gsSingleTopicSel",
        "gsLastBulletTopicSel", "gsPaused", "gsModeLockedInfo", "gsVsCharacterSel",
        "gsLastBulletWin", "gsCareerVictory", "gsVsHumanWinning", "gsVsCompWinning",
        "gsChallengerConversation", "gsGuessNow", "gsGuessNowSorry", "gsLastBulletHint",
        "gsUnlockMessage", "gsNoTopicMessage", "gsMapTopicSel", "gsNoContinueConfirm",
        "gsNewCareerConfirm", "gsPanelMenu", "gsQuitConfirm", "gsRestart", "gsDelUserConfirm",
        "gsMapToMenuConfirm", "gsContinueCareerConfirm", "gsQuitProgConfirm"};
    return scene < kSceneCount ? names[scene] : "?";
}

}  // namespace sagerun
