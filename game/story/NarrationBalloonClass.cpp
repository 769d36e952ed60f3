/*
 * Draws a speech balloon that drops in, rests and rises again, with the text and pictures of one
 * narration page. Its phase is 0 hidden, 1 dropping, 2 resting or 3 rising, and Draw is its clock:
 * each call moves it one step before painting. The page's line count sets the balloon's height and
 * thereby its resting place, so the page should be chosen before Show.
 */
#include "story/NarrationBalloonClass.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "story/NarrationFont.hpp"

namespace sagerun {

TNarrationBalloon::TNarrationBalloon() : narrations_(std::make_shared<TNarrationFile>()) {}

std::string TNarrationBalloon::LoadNarrations() {
    auto file = std::make_shared<TNarrationFile>();
    std::string note = file->Load(FilesPath, NarrationFileName);
    UseNarrations(std::move(file));
    return note;
}

void TNarrationBalloon::UseNarrations(std::shared_ptr<const TNarrationFile> narrations) {
    // A null pointer becomes an empty file, so narrations_ can be used without a test.
    narrations_ = narrations ? std::move(narrations) : std::make_shared<TNarrationFile>();
    // SetPage never yields 0, so the next LoadPictures is sure to load afresh.
    picturesPage_ = 0;
}

void TNarrationBalloon::SetPage(int n) {
    page_ = std::clamp(n, 1, TNarrationFile::kPages);
}

void TNarrationBalloon::Show() {
    x_ = Left;
    y_ = HiddenVertPos;
    phase_ = 1;
}

void TNarrationBalloon::Hide() {
    // A balloon still dropping turns back from where it is; a hidden or rising one is left alone.
    if (phase_ == 1 || phase_ == 2) phase_ = 3;
}

void TNarrationBalloon::Reset() {
    x_ = y_ = 0;
    phase_ = 0;
}

int TNarrationBalloon::LineCount() const {
    const auto& lines = CurrentPage().Lines;
    for (int k = TNarrationPage::kLines; k > 0; --k)
        if (!lines[k - 1].empty()) return k;
    return 0;
}

// Unlike LineCount, counts only lines holding a letter: blank lines or bare digits add no time.
// The product is made in 64 bits so that the range test below sees the true value.
int TNarrationBalloon::ReadingTime() const {
    std::int64_t lines = 0;
    for (const std::string& line : CurrentPage().Lines)
        if (std::any_of(line.begin(), line.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            ++lines;
    const std::int64_t time = lines * msIntervalPerLine;
    // A time past what the timers can count (or a negative one) is a second.
    if (time < 0 || time > std::numeric_limits<std::int32_t>::max()) return 1000;
    return int(time);
}

int TNarrationBalloon::Height() const {
    return TopPartHeight + LineCount() * MiddlePartHeight + BottomPartHeight;
}

void TNarrationBalloon::Move() {
    if (phase_ == 1) {
        const int rest = MiddleVertRef - Height() / 2;
        // Steps down without passing the rest, and never jumps up if already below it. With a rest
        // of 80 and a step of 24, 70 goes to 80 and 90 stays; both then rest.
        y_ = std::min(y_ + MoveStep, std::max(rest, y_));
        if (y_ >= rest) phase_ = 2;
    } else if (phase_ == 3) {
        y_ = std::max(y_ - MoveStep, HiddenVertPos);
        if (y_ <= HiddenVertPos) phase_ = 0;
    }
}

void TNarrationBalloon::LoadPictures() {
    // The page and file are noted before loading, so a missing or broken picture is not tried
    // again every frame.
    if (picturesPage_ == page_ && picturesOf_ == narrations_) return;
    picturesPage_ = page_;
    picturesOf_ = narrations_;
    const auto& wanted = CurrentPage().Pictures;
    for (std::size_t m = 0; m < pictures_.size(); ++m) {
        // Cleared first, so that a failed load cannot leave the previous page's picture showing.
        pictures_[m].Clear();
        const std::filesystem::path file = narrations_->FindPicture(wanted[m].FileName);
        if (file.empty()) continue;
        try {
            pictures_[m].LoadFromFile(file);
        } catch (const std::exception&) {
            // A picture that cannot be shown is left out, like a missing one.
        }
    }
}

int TNarrationBalloon::PicturesShown() const {
    return int(std::count_if(pictures_.begin(), pictures_.end(),
                             [](const Picture& p) { return p.Surface() != nullptr; }));
}

void TNarrationBalloon::Draw() {
    if (phase_ == 0) return;
    Move();
    // Move may just have finished the rise, hence the second phase test. Without a surface or
    // images the balloon still moves on.
    if (phase_ == 0 || !DXDraw || !DXImageList) return;
    SDL_Surface* surface = DXDraw->Surface();
    const ImageItem& parts = DXImageList->FindImage(BalloonImg);
    const int n = LineCount();
    DrawFrame(surface, parts, x_, y_, 0);
    for (int d = 1; d <= n; ++d)
        DrawFrame(surface, parts, x_, y_ + TopPartHeight + (d - 1) * MiddlePartHeight, 1);
    // The bottom part follows the n middle parts; its frame, 3 or 2, carries the pointer to the
    // left or right.
    DrawFrame(surface, parts, x_, y_ + TopPartHeight + n * MiddlePartHeight,
              BalloonPointerDir == TMoveDir::mdLeft ? 3 : 2);
    LoadPictures();
    const auto& placed = CurrentPage().Pictures;
    for (std::size_t m = 0; m < pictures_.size(); ++m)
        if (pictures_[m].Surface()) DXDraw->Draw(x_ + placed[m].X, y_ + placed[m].Y, pictures_[m]);
    DrawText(surface);
}

void TNarrationBalloon::DrawText(SDL_Surface* surface) const {
    const ImageItem& font = DXImageList->FindImage(FontImg);
    const auto& lines = CurrentPage().Lines;
    for (int k = 1; k <= LineCount(); ++k) {
        int penX = x_ + TextAdjustX;
        const int penY = y_ + TextAdjustY + (k - 1) * LineGaps;
        for (char c : lines[k - 1]) {
            const int frame = NarrationGlyphFrame(c);
            // A character without a glyph is skipped and takes no width.
            if (frame < 0) continue;
            DrawFrame(surface, font, penX, penY, frame);
            penX += NarrationGlyphWidth(c);
        }
    }
}

}  // namespace sagerun
