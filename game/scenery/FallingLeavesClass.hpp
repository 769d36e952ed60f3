#pragma once
// Leaves blown down in gusts: now and then a gust lets eight leaves go, each
// following one of five recorded paths and spinning as it falls. Up to 20
// are in the air; the 21st takes the slot of the first.
//
// The game's leaves fall over the village and the Indian camp, the menu's
// over both menus (a screen object there).

#include <array>
#include <filesystem>
#include <string>

#include "RandomSource.hpp"
#include "gfx/MovePath.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"
#include "scenery/TwoWaits.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TFallingLeaves : public TStageObject, public TScreenObject {
   public:
    explicit TFallingLeaves(RandomSource& random) : random_(random) {}

    static constexpr int kPaths = 5;
    static constexpr int kSlots = 20;

    std::string GreenLeafImg = "FallingLeafGreen";
    std::string YellowLeafImg = "FallingLeafYellow";
    std::filesystem::path Path;            // folder of the path files
    std::string MoveRecName = "FallLeaf";  // the files are <name>1.mrc .. <name>5.mrc
    // The pauses between gusts (Interval1, Interval2).
    TTwoWaits Pauses{35000, 55000};
    // One gust: '1' lets a leaf go in that frame.
    std::string TriggerSequence = "1000100001000000010000001000010010001";

    // Reads the five paths. A path that cannot be read stays empty (its
    // leaves never show); returns the first reason, "" when all were read.
    std::string LoadPaths();
    const TMovePath& PathAt(int n) const { return paths_[n - 1]; }

    // One frame: the gust timer, a leaf let go, every leaf in the air.
    void Draw() override;

    struct Leaf {
        bool Active = false;
        int PathNo = 1;  // 1..5
        int Step = 0;    // 0..300
        int Colour = 1;  // 1 green, 2 yellow
        StepPlayer Spin{"0011223344556677"};
    };
    const std::array<Leaf, kSlots>& Leaves() const { return leaves_; }
    int ActiveCount() const;
    const std::string& Pending() const { return pending_; }
    // Starts a gust now (as when the pause runs out).
    void StartGust() { pending_ = TriggerSequence; }

   private:
    void Spawn();

    RandomSource& random_;
    std::array<TMovePath, kPaths> paths_;
    std::array<Leaf, kSlots> leaves_;
    int nextSlot_ = 0;
    std::string pending_;
};

}  // namespace sagerun
