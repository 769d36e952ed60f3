#pragma once
// The lettering of the narration balloons ("NarrationFont"): which frame
// draws a character and how far the pen moves after it. A character the font
// has no glyph for is skipped: no frame, no advance. tools/narrc.py keeps the
// same widths to refuse lines the balloon cannot hold.

#include <string_view>

namespace sagerun {

// The frame of `c`, or -1 when the font cannot draw it.
constexpr int NarrationGlyphFrame(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    constexpr std::string_view kMarks = "!?,.-:$&*()'\"/ ";  // frames 62..76
    const auto at = kMarks.find(c);
    return at == std::string_view::npos ? -1 : 62 + int(at);
}

// The advance after `c` in pixels (0 for a character without a glyph).
constexpr int NarrationGlyphWidth(char c) {
    constexpr struct {
        int Width;
        std::string_view Chars;
    } kWidths[] = {{3, "!',.:l"},       {4, " ()i"},
                   {5, "jt"},           {6, "\"*-/1?fnpqrs"},
                   {7, "3LPcdegkouvz"}, {8, "$&24678BCEFIKSYZabhxy"},
                   {9, "059AGJRTUVXw"}, {10, "DHNm"},
                   {11, "MO"},          {12, "QW"}};
    for (const auto& row : kWidths)
        if (row.Chars.find(c) != std::string_view::npos) return row.Width;
    return 0;
}

constexpr int NarrationTextWidth(std::string_view text) {
    int width = 0;
    for (char c : text) width += NarrationGlyphWidth(c);
    return width;
}

}  // namespace sagerun
