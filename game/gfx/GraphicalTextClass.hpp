#pragma once
// A line of text drawn with a bitmap font from the catalogue (capitals,
// digits and a few signs), right-justified or not, with a slide-in.

#include <SDL.h>

#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TGraphicalText : public TStageObject {
public:
    TGraphicalText() = default;

    std::string FontImg;
    int Left = 0, Top = 0;
    bool RightJustified = true;
    int Right = 620;
    int MaxPixelLength = 230;
    bool Visible = true;
    bool MoveWhenTextChanges = false;
    std::string MoveSound;
    std::function<void(TGraphicalText&)> OnStartMove;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& s);
    void StartMove();
    void Draw();
    int SlideOffset() const { return slideOffset_; }

    // Glyph table of the bitmap fonts.
    static int GlyphFrame(char c);  // -1: no glyph
    static int GlyphWidth(char c);  // 0 for characters without a glyph
    static int Kerning(char first, char second);
    static int TextWidth(const std::string& s);

private:
    std::string text_ = "THE QUICK BROWN FOX JUMPS OVER A LAZY DOG";
    int slideOffset_ = 0;
};

}  // namespace sagerun
