/*
 * Lays out and draws a line of text from per-character frame numbers, widths and kerning. SetText
 * shortens the text to the pixel limit and may start the slide; each visible Draw then moves the
 * text closer to its final place. Measuring and drawing add up the same widths and kerning, which
 * keeps right-justified text flush with Right.
 */
#include "gfx/GraphicalTextClass.hpp"

#include <algorithm>
#include <cstring>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {
constexpr int kLetterWidths[26] = {11, 8, 9, 11, 8, 7, 9, 11, 5, 6, 10, 7, 14,
                                   10, 12, 9, 12, 10, 7, 11, 10, 12, 14, 10, 11, 9};
constexpr int kDigitWidths[10] = {11, 6, 9, 7, 9, 8, 9, 8, 8, 9};
// The order fixes both the frame number and the index into kSignWidths: '&' is at 1, so it has
// frame 37 and width 11.
constexpr const char* kSigns = " &()-[]'.";
constexpr int kSignWidths[9] = {4, 11, 6, 6, 6, 6, 5, 3, 4};

// strchr also matches the terminating zero, so a zero character is ruled out first.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
}  // namespace

int TGraphicalText::GlyphFrame(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return 26 + (c - '0');
    if (const char* p = c ? std::strchr(kSigns, c) : nullptr) return 36 + int(p - kSigns);
    return -1;
}

int TGraphicalText::GlyphWidth(char c) {
    if (c >= 'A' && c <= 'Z') return kLetterWidths[c - 'A'];
    if (c >= '0' && c <= '9') return kDigitWidths[c - '0'];
    if (const char* p = c ? std::strchr(kSigns, c) : nullptr) return kSignWidths[p - kSigns];
    return 0;
}

// The pair counts in either order: "AV" and "VA" both measure 11 + 12 - 2 = 21.
int TGraphicalText::Kerning(char first, char second) {
    if ((In(first, "TVWY") && In(second, "ALMO")) || (In(first, "ALMO") && In(second, "TVWY")))
        return -2;
    return 0;
}

int TGraphicalText::TextWidth(const std::string& s) {
    int w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        w += GlyphWidth(s[i]);
        if (i + 1 < s.size()) w += Kerning(s[i], s[i + 1]);
    }
    return w;
}

void TGraphicalText::SetText(const std::string& s) {
    const std::string old = text_;
    text_ = s;
    if (MaxPixelLength > 0) {
        int sum = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            sum += GlyphWidth(text_[i]);
            if (i + 1 < text_.size()) sum += Kerning(text_[i], text_[i + 1]);
            // A text exactly at the limit is cut too. With a limit of 20, "AAA" reaches 22 at the
            // second letter and becomes "A..".
            if (sum >= MaxPixelLength) {
                text_ = text_.substr(0, i) + "..";
                break;
            }
        }
    }
    // The shortened text is compared, so two long texts that are cut to the same result do not
    // start a slide.
    if (text_ != old && !text_.empty() && MoveWhenTextChanges) StartMove();
}

void TGraphicalText::StartMove() {
    slideOffset_ = 150;
    if (OnStartMove) OnStartMove(*this);
}

void TGraphicalText::Draw() {
    if (!Visible) return;
    // The slide counts calls, not time: from 150 in steps of 7, the first draw shows 143 and the
    // 22nd shows 0.
    if (slideOffset_ > 0) slideOffset_ = std::max(0, slideOffset_ - 7);
    if (RightJustified) Left = Right - TextWidth(text_);
    if (!DXDraw || !DXImageList) return;
    const ImageItem& font = DXImageList->FindImage(FontImg);
    int x = Left + slideOffset_;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char c = text_[i];
        // A character without a glyph has frame -1, which DrawFrame skips, and width 0, so it
        // leaves no gap.
        DrawFrame(DXDraw->Surface(), font, x, Top, GlyphFrame(c));
        x += GlyphWidth(c);
        if (i + 1 < text_.size()) x += Kerning(c, text_[i + 1]);
    }
}

}  // namespace sagerun
