#include "scenery/FallingLeavesClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

std::string TFallingLeaves::LoadPaths() {
    std::string firstProblem;
    for (int n = 1; n <= kPaths; ++n) {
        const std::string problem =
            paths_[n - 1].Load(Path / (MoveRecName + std::to_string(n) + ".mrc"));
        if (firstProblem.empty()) firstProblem = problem;
    }
    return firstProblem;
}

int TFallingLeaves::ActiveCount() const {
    int n = 0;
    for (const Leaf& leaf : leaves_) n += leaf.Active;
    return n;
}

// The next slot in turn; a leaf still falling there starts over.
void TFallingLeaves::Spawn() {
    nextSlot_ = nextSlot_ % kSlots + 1;
    Leaf& leaf = leaves_[nextSlot_ - 1];
    leaf.PathNo = random_.RandInt(kPaths) + 1;
    leaf.Step = 0;
    leaf.Spin.Restart();
    leaf.Colour = random_.RandInt(2) + 1;
    leaf.Active = true;
}

void TFallingLeaves::Draw() {
    // 1. A new gust replaces what was left of the last one.
    if (Pauses.Tick(DXTimerInterval, random_)) pending_ = TriggerSequence;
    // 2.
    if (!pending_.empty()) {
        if (pending_.front() == '1') Spawn();
        pending_.erase(0, 1);
    }
    // 3. The end marker is drawn too: at -999 nothing of the leaf shows.
    const ImageItem* green = nullptr;
    const ImageItem* yellow = nullptr;
    for (Leaf& leaf : leaves_) {
        if (!leaf.Active) continue;
        ++leaf.Step;
        const TMovePoint& p = paths_[leaf.PathNo - 1].Point(leaf.Step);
        const int frame = FrameFromZero(leaf.Spin.Step());
        if (DXDraw && DXImageList) {
            const ImageItem*& image = leaf.Colour == 1 ? green : yellow;
            if (!image)
                image = &DXImageList->FindImage(leaf.Colour == 1 ? GreenLeafImg : YellowLeafImg);
            DrawFrame(DXDraw->Surface(), *image, p.X, p.Y, frame);
        }
        if (leaf.Step >= TMovePath::kPoints || TMovePath::IsEnd(p)) leaf.Active = false;
    }
}

}  // namespace sagerun
