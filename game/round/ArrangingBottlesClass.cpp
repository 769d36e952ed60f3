/*
 * Keeps two rows of 16 cells and puts a bottle in each letter cell once the walking bartender has
 * passed it. The row setters mark the letter cells, ResetArranging empties the cells and picks the
 * kinds, ArrangeAt fills cells from the reported position, and Draw shows the filled ones. Setting
 * a row leaves the placed marks alone, so a new round needs ResetArranging as well.
 */
#include "round/ArrangingBottlesClass.hpp"

#include <algorithm>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

constexpr int kKinds = 6;

bool IsLetter(char c) {
    const char u = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return u >= 'A' && u <= 'Z';
}

}  // namespace

TArrangingBottles::TArrangingBottles(RandomSource& random) : random_(random) {
    // Gives the cells the starting kinds 1 and 2, so they match kinds_ even before the first
    // ResetArranging.
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) At(r, p).kind = kinds_[r - 1];
}

void TArrangingBottles::SetAssignedWordUp(const std::string& row) {
    rows_[0] = row;
    FindLetters();
}

void TArrangingBottles::SetAssignedWordBottom(const std::string& row) {
    rows_[1] = row;
    FindLetters();
}

void TArrangingBottles::FindLetters() {
    for (int r = 1; r <= 2; ++r) {
        const std::string& s = rows_[r - 1];
        const int n = std::min<int>(int(s.size()), kCells);
        // Cells past the end of a short row hold no letter, and text beyond cell 16 is ignored.
        for (int p = 1; p <= kCells; ++p) At(r, p).letter = p <= n && IsLetter(s[p - 1]);
    }
}

void TArrangingBottles::ResetArranging() {
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) At(r, p).placed = false;
    kinds_[0] = random_.RandInt(kKinds) + 1;
    // The second kind is drawn again until it differs, so the random source must be able to give
    // more than one value.
    do kinds_[1] = random_.RandInt(kKinds) + 1;
    while (kinds_[1] == kinds_[0]);
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) At(r, p).kind = kinds_[r - 1];
}

bool TArrangingBottles::PlaceIfPassed(int row, int cell, bool passed) {
    Cell& c = At(row, cell);
    // True is returned only when the bottle is first put down, so a cell passed again on a later
    // frame does not count towards the sound.
    if (!c.letter || c.placed || !passed) return false;
    c.placed = true;
    return true;
}

void TArrangingBottles::ArrangeAt(TMoveDir dir, SDL_Point pos) {
    bool any = false;
    if (dir == TMoveDir::mdLeft) {
        // The |= does not stop at the first hit, so every cell passed in one step is filled. With
        // BottlesX 100 and a gap of 30, cell 3 has its edge at 160: the top bottle appears at x
        // 159 or less, the bottom one at 161 or more.
        for (int p = kCells; p >= 1; --p) any |= PlaceIfPassed(1, p, CellEdge(p) > pos.x);
    } else if (dir == TMoveDir::mdRight) {
        for (int p = 1; p <= kCells; ++p) any |= PlaceIfPassed(2, p, CellEdge(p) < pos.x);
    }
    if (!any) return;
    // Counts calls, not bottles: three bottles put down in one call add one.
    if (++placingCounter_ >= 2) {
        placingCounter_ = 0;
        if (SFXPlayer) SFXPlayer->PlaySound(SoundName);
    }
}

void TArrangingBottles::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    const ImageItem* image = nullptr;
    auto put = [&](int row, int cell) {
        const Cell& c = At(row, cell);
        if (!c.letter || !c.placed) return;
        // The picture is looked up at the first bottle drawn and then reused; with none placed it
        // is not looked up at all.
        if (!image) image = &DXImageList->FindImage(ImageName);
        const SDL_Point at = CellCorner(row, cell);
        // Kind 3 starts at pattern (3 - 1) * 7 = 14.
        DrawFrame(DXDraw->Surface(), *image, at.x, at.y, (c.kind - 1) * BottleFrameCount);
    };
    for (int p = kCells; p >= 1; --p) put(1, p);
    for (int p = 1; p <= kCells; ++p) put(2, p);
}

bool TArrangingBottles::HasLetter(int row, int cell) const {
    // The range check must come first, because At does not check its indexes.
    return Valid(row, cell) && At(row, cell).letter;
}
bool TArrangingBottles::Placed(int row, int cell) const {
    return Valid(row, cell) && At(row, cell).placed;
}
int TArrangingBottles::KindAt(int row, int cell) const {
    return Valid(row, cell) ? At(row, cell).kind : 0;
}

int TArrangingBottles::PlacedCount() const {
    int n = 0;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) n += At(r, p).letter && At(r, p).placed;
    return n;
}

SDL_Point TArrangingBottles::CellCorner(int row, int cell) const {
    // The picture stands one gap less a pixel to the right of CellEdge: with BottlesX 100 and a
    // gap of 30, cell 1 has its edge at 100 and its bottle at 129.
    return {Shelf().BottlesX + cell * Shelf().BottlesGap - 1, row == 2 ? Shelf().BottomBottlesY : Shelf().UpBottlesY};
}

}  // namespace sagerun
