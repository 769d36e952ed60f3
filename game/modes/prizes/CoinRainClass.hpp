#pragma once
// The coins that fall into the money bag: one for every letter uncovered,
// each starting a frame or two later than the last so that a burst of
// letters rains rather than drops as one. A landing coin rings and reports
// the letter it carries; a coin carrying '@' is only for show. When a shower
// of at least ManyCoinsNum coins has landed the till rings.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TCoinRain : public TStageObject {
   public:
    static constexpr int kSlots = 50;
    // The letter of a coin that pays nothing.
    static constexpr char kShowCoin = '@';

    struct TCoin {
        bool Active = false;
        int X = 0, Y = 0;
        int Spin = 0;  // 1..8
        int Kind = 1;  // 1..2
        char Letter = '-';
    };

    explicit TCoinRain(RandomSource& random) : random_(random) {}

    std::string CoinImg = img::CoinRain;  // 0-7 kind 1, 8-15 kind 2
    std::string ClingSound = snd::Coin;
    std::string CasheerSound = snd::Casheer;
    int MoveStep = 12;      // pixels a coin falls per frame
    int GroundYPos = 223;   // a coin lands when its y reaches this
    int ManyCoinsNum = 3;

    std::function<void(TCoinRain&, char /*ALetter*/)> OnCoinArrives;
    std::function<void(TCoinRain&)> OnFinalCoinQueue;

    // A coin for the letter joins the queue, 0 to 2 frames after the last.
    void DropCoin(char letter);
    void ResetRain();
    // One frame: the coins fall and land, the next coin starts, all are drawn.
    void Draw();

    // Inspection.
    const TCoin& Coin(int slot) const { return coins_[slot - 1]; }  // 1..50
    int ActiveCount() const;
    const std::string& Schedule() const { return schedule_; }
    const std::string& Letters() const { return letters_; }

   private:
    RandomSource& random_;
    TCoin coins_[kSlots];
    int slot_ = 0;  // the slot used last, 1..50
    std::string schedule_, letters_;
    int most_ = 0;
    bool manyCoins_ = false;
};

}  // namespace sagerun
