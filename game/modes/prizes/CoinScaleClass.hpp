#pragma once
// The spring scale with the money bag in the bottom left corner: every coin
// that lands puts its letter's value into the bag; the bag sinks, the needle
// moves and the money count runs up as the level's goal is approached. A full
// scale blinks "FULL" and rings once. The money itself is not capped: it
// keeps growing past the goal.

#include <cstdint>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TCoinScale : public TStageObject {
   public:
    explicit TCoinScale(RandomSource& random) : random_(random) {}

    int Left = 0, Top = 0;
    int GoalScore = 500;  // money that fills the scale (read as at least 1)
    int MaxProgress = 100;
    int MeterMaxProgress = 72;  // pixels the needle travels from empty to full
    int MoneyMaxProgress = 5;   // pixels the money pile rises
    std::string ScaleImg = img::CoinScale;
    int ScaleAdjustX = 0, ScaleAdjustY = 75;
    std::string FullImg = img::ScaleFull;  // at the scale + (63, 40)
    std::string MoneyBagBackImg = img::MoneyBagBack, MoneyBagFrontImg = img::MoneyBagFront;
    std::string MoneyImg = img::ScaleMoney;
    int MoneyAdjustX = 10, MoneyAdjustY = 22;
    std::string MeterImg = img::ScaleMeter;
    int MeterAdjustX = 10, MeterAdjustY = 117;
    std::string ScoreImg = img::ScaleScore;  // 0-9 the digits, 10 the dollar sign
    int NumberWidth = 15, NumberHeight = 23;
    int Digits = 5;     // width, in digits, the number is centred in
    int Increment = 1;  // shown money steps per frame
    int ScoreAdjustX = 22, ScoreAdjustY = 130;
    std::string FullSound = snd::ScaleFull;
    int ShakeTime = 120;  // ms from a coin's landing to the bag's jolt
    bool Visible = true;

    // Money in and out of the bag; it never goes below 0 nor past the
    // largest 32-bit amount.
    void AddMoney(std::int64_t amount);
    void TakeMoney(std::int64_t amount);
    bool IsFull() const { return progress_ == MaxProgress; }
    // The bag jolts a moment later (a coin has landed).
    void Jolt();
    void ResetScale();

    void Draw();
    // The bag's front again, over the coins that leave it.
    void DrawBagFront();

    // Inspection.
    std::int32_t Money() const { return money_; }
    std::int32_t ShownMoney() const { return shown_; }
    int Progress() const { return progress_; }
    int FullEffect() const { return fullEffect_; }  // 0 not full, 1 blinking, 2 steady
    bool FullSoundPlayed() const { return fullSoundPlayed_; }
    bool Shaking() const { return shaking_; }
    int LastJolt() const { return jolt_; }
    int SinkOffset() const { return progress_ / 4; }
    // Where the needle and the number's dollar sign were drawn last.
    int MeterX() const;
    int DollarX() const;

   private:
    int ProgressFor(std::int64_t money) const;
    void Put(const std::string& image, int x, int y, int pattern);

    RandomSource& random_;
    std::int32_t money_ = 0, shown_ = 0;
    int progress_ = 0;
    int fullEffect_ = 0, fullStep_ = 0;
    bool fullSoundPlayed_ = false;
    bool shaking_ = false;
    int shakeTimer_ = 0;
    int jolt_ = 0;
};

}  // namespace sagerun
