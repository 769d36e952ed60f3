#pragma once
// What the two choosers of the versus selection share: the figures standing
// on the stage, each a picture with four looks (0 normal, 1 selected or
// player 2's, 2 player 1's, 3 not available) and a click rectangle (edges
// included), the hand over a figure that can be chosen, and the step through
// the figures with the arrow keys.

#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TFigureChooser : public TStageObject, public TScreenObject {
   public:
    std::string SelectSound = snd::CharSelect;
    bool Visible = true;

    void MouseMove(int x, int y) override { HoverAt(x, y); }
    void MouseDown(int button, int x, int y) override { ClickAt(x, y); }
    virtual void ClickAt(int x, int y) = 0;
    void HoverAt(int x, int y);

   protected:
    ~TFigureChooser() = default;
    struct Figure {
        int Type = 0;  // the ordinal of the figure's type
        int X = 0, Y = 0;
        int HitLeft = 0, HitTop = 0, HitRight = 0, HitBottom = 0;
        bool* Enabled = nullptr;
        std::string* Image = nullptr;
    };
    // The figures in the order the mouse tries them.
    std::vector<Figure> figures_;

    // The first figure that can be chosen under the point, or null.
    const Figure* HitAt(int x, int y) const;
    bool EnabledType(int type) const;
    // The next figure of `order` after `from` that `allowed` lets through,
    // wrapping round (at most 1000 steps); `from` when there is none.
    template <class Allowed>
    static int Step(const std::vector<int>& order, int from, Allowed allowed) {
        std::size_t i = 0;
        while (i < order.size() && order[i] != from) ++i;
        int type = from;
        for (int n = 0; n < 1000; ++n) {
            i = (i + 1) % order.size();
            type = order[i];
            if (allowed(type)) return type;
        }
        return from;
    }
    void DrawFigure(int type, int frame);
    void PlaySound(const std::string& name);
};

}  // namespace sagerun
