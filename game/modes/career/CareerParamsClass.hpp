#pragma once
// Where the running career stands: the level, the money banked, the story
// and victory pages, the restarts left and the Guess Now lesson.

#include <algorithm>
#include <cstdint>

namespace sagerun {

class TCareerParams {
   public:
    std::int32_t CurrentLevel = 1;
    std::int32_t MoneyCollected = 0;
    std::int32_t PerfectCount = 0;
    std::int32_t StoryPage = 1;
    std::int32_t MaxRestarts = 10;
    bool HintGuessNowButtonPushed = false;
    bool HintGuessNowInfoShowed = false;

    std::int32_t VictoryPage() const { return victoryPage_; }
    void SetVictoryPage(std::int32_t page) { victoryPage_ = std::min<std::int32_t>(page, 5); }
    std::int32_t RestartsLeft() const { return restartsLeft_; }
    void SetRestartsLeft(std::int32_t left) { restartsLeft_ = std::max<std::int32_t>(left, 0); }

    void ResetCareer() {
        CurrentLevel = 1;
        PerfectCount = 0;
        StoryPage = 1;
        victoryPage_ = 1;
        restartsLeft_ = MaxRestarts;
        MoneyCollected = 0;
        HintGuessNowButtonPushed = HintGuessNowInfoShowed = false;
    }

   private:
    std::int32_t victoryPage_ = 1;
    std::int32_t restartsLeft_ = 10;
};

}  // namespace sagerun
