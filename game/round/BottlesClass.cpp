/*
 * Holds the phrase as two rows of up to 16 cells, where a standing bottle hides a letter and a
 * shown cell reveals it. Guesses, shots, explosions and random operations all change cells from
 * standing to shown, then sweep for stars or report keys through the events. A cell counts as
 * shown as soon as its bottle breaks, while the breaking frames run on separately in Draw. The
 * rows have to be assigned before kinds and stars, because a new row lays out the whole shelf
 * again.
 */
#include "round/BottlesClass.hpp"

#include <algorithm>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// Twinkle of a prize star: seven rising frames, then a long rest on frame 0.
const std::string kStarSteps = "1234567" + std::string(33, '1');
// Breaking frames of a bottle (patterns 1..6 of its kind).
constexpr const char* kBreakSteps = "234567";
// Has to equal the length of kBreakSteps, which Draw indexes by the breaking step.
constexpr int kBreakLength = 6;

// Accepts capitals only; input of either case goes through Upper first.
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Cutting the row to 16 characters keeps each stored character on a cell of the shelf, so
// LetterCount counts no letter that has no bottle.
std::string PrepareRow(const std::string& row) {
    std::string s = row.substr(0, TBottles::kCells);
    for (char& c : s) c = Upper(c);
    return s;
}

}  // namespace

TBottles::TBottles(RandomSource& random) : random_(random) { Layout(); }

// Lays out both rows, so bottles already broken in the bottom row stand again too.
void TBottles::SetAssignedWordUp(const std::string& row) {
    rows_[0] = PrepareRow(row);
    Layout();
}

void TBottles::SetAssignedWordBottom(const std::string& row) {
    rows_[1] = PrepareRow(row);
    Layout();
}

// "DON'T" gives standing cells 1, 2, 3 and 5, a cell 4 that is shown from the start, and empty
// cells 6 to 16. Kinds fall back to 1 and stars are removed.
void TBottles::Layout() {
    for (int r = 1; r <= 2; ++r) {
        const std::string& s = rows_[r - 1];
        for (int p = 1; p <= kCells; ++p) {
            Cell& cell = At(r, p);
            cell.state = csEmpty;
            cell.kind = 1;
            cell.star = false;
            cell.dropped = false;
            if (p > int(s.size())) continue;
            const char c = s[p - 1];
            if (IsLetter(c))
                cell.state = csStanding;
            else if (c == '\'' || c == '-')
                cell.state = csShown;
        }
    }
}

// Writes the kind into the cells at once; a later Layout sets them back to 1.
void TBottles::SetUpBottlesKind(int kind) {
    kinds_[0] = kind;
    for (int p = 1; p <= kCells; ++p) At(1, p).kind = kind;
}

void TBottles::SetBottomBottlesKind(int kind) {
    kinds_[1] = kind;
    for (int p = 1; p <= kCells; ++p) At(2, p).kind = kind;
}

// ---- helpers ----------------------------------------------------------

void TBottles::Break(int row, int pos) {
    // Callers make sure that the cell is standing. The state changes before the event, so a
    // handler that queries the shelf already finds the letter revealed.
    Cell& cell = At(row, pos);
    cell.state = csShown;
    cell.breaking = true;
    cell.breakingStep = 0;
    if (OnOneBottleBreaks) OnOneBottleBreaks(*this, pos, row);
}

void TBottles::PlayBreakSound() {
    if (SFXPlayer) SFXPlayer->PlaySound(BreakSound);
}

void TBottles::EliminatedKeyCheck(char c) {
    // Also true for a letter that is not in the phrase at all, so the key of a wrong guess is
    // reported as well.
    if (!HasStandingLetter(c) && OnKeyboardUpdate) OnKeyboardUpdate(*this, c);
}

// Sweeps the whole shelf, so callers need not say which cells they broke. If several stars come
// free in one sweep, they raise a single event with the place of the last one, counted from the
// top row and left to right.
void TBottles::StarPickup() {
    bool any = false;
    SDL_Point last{0, 0};
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            Cell& cell = At(r, p);
            if (cell.state != csShown || !cell.star) continue;
            cell.star = false;
            const SDL_Point corner = CellCorner(r, p);
            last = {corner.x + StarAdjustX, corner.y + StarAdjustY};
            any = true;
        }
    if (any && OnStarAcquired) OnStarAcquired(*this, last, starKind_);
}

void TBottles::RaiseDisabledKeys() {
    if (OnNewKeyboardDisabledKeys) OnNewKeyboardDisabledKeys(*this, DisabledKeys());
}

void TBottles::RaiseWordGuessedIfRevealed() {
    // Tests the state, not a change: a further shot at a fully revealed shelf raises the event
    // again.
    if (AllRevealed() && OnWordGuessed) OnWordGuessed(*this);
}

// Leaves row and pos untouched when it returns false.
bool TBottles::FirstStanding(int& row, int& pos) const {
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p)
            if (At(r, p).state == csStanding) {
                row = r;
                pos = p;
                return true;
            }
    return false;
}

// ---- picks, shots and penalties -----------------------------------------

void TBottles::GuessLetter(char c) {
    const char u = Upper(c);
    // '#' passes although no cell holding it can stand or be shown, so it breaks nothing and ends
    // in OnWrongGuess.
    if (u != '#' && !IsLetter(u)) return;
    // The comparisons use c as given: a lower-case letter matches nothing.
    bool broke = false, alreadyShown = false;
    for (int r = 1; r <= 2; ++r) {
        const std::string& s = rows_[r - 1];
        for (int p = 1; p <= int(s.size()) && p <= kCells; ++p) {
            if (s[p - 1] != c) continue;
            if (At(r, p).state == csStanding) {
                Break(r, p);
                broke = true;
            } else if (At(r, p).state == csShown) {
                alreadyShown = true;
            }
        }
    }
    // The order of the events is star, key, word guessed, correct guess. A handler of
    // OnCorrectGuess therefore runs after OnWordGuessed.
    StarPickup();
    if (broke) PlayBreakSound();
    EliminatedKeyCheck(c);
    RaiseWordGuessedIfRevealed();
    if (broke && OnCorrectGuess) OnCorrectGuess(*this, AllRevealed());
    // A letter that is already shown counts as neither right nor wrong.
    if (!broke && !alreadyShown && OnWrongGuess) OnWrongGuess(*this);
}

void TBottles::ShootAt(SDL_Point pt) {
    int row = 0;
    if (pt.y >= Shelf().UpBottlesY && pt.y <= Shelf().UpBottlesY + Height)
        row = 1;
    else if (pt.y >= Shelf().BottomBottlesY && pt.y <= Shelf().BottomBottlesY + Height)
        row = 2;
    // Guards the division below.
    if (Shelf().BottlesGap <= 0) return;
    // Cell p covers the x values from BottlesX + p * BottlesGap up to the next multiple. With a
    // gap of 30, a point 95 right of BottlesX hits cell 3; points less than one gap to either side
    // of BottlesX give 0 and miss.
    const int pos = (pt.x - Shelf().BottlesX) / Shelf().BottlesGap;  // truncated toward zero
    // A miss raises no event at all, while a hit on a cell without a bottle still runs the sweep
    // and the reports below.
    if (row == 0 || pos < 1 || pos > kCells) return;
    if (At(row, pos).state == csStanding) {
        Break(row, pos);
        PlayBreakSound();
        EliminatedKeyCheck(CharAt(row, pos));
    }
    StarPickup();
    RaiseDisabledKeys();
    RaiseWordGuessedIfRevealed();
}

void TBottles::ShootSpread(SDL_Point pt) {
    const int g = Shelf().BottlesGap;
    // The centre comes first, then two cells to the left and two to the right. Each is a full
    // ShootAt with its own sound and events, so handlers may run up to five times.
    for (int dx : {0, -g, -2 * g, g, 2 * g}) ShootAt({pt.x + dx, pt.y});
}

void TBottles::ExplodeAt(SDL_Point pt) {
    int band = 0;
    const int bottomEdge = Shelf().BottomBottlesY + Height;
    // Height decides which rows are hit: band 1 the top row, band 2 both, band 3 the bottom row.
    // The bands adjoin without a gap, and a point outside them breaks nothing.
    if (pt.y >= Shelf().UpBottlesY - 34 && pt.y < Shelf().UpBottlesY + 18)
        band = 1;
    else if (pt.y >= Shelf().UpBottlesY + 18 && pt.y < bottomEdge - 12)
        band = 2;
    else if (pt.y >= bottomEdge - 12 && pt.y <= bottomEdge + 44)
        band = 3;
    const int r = SideBottlesExplodeRange;
    // e is the rightmost cell of the blast, and the blast reaches 2 * r cells to its left. With r
    // = 2, a gap of 30 and a point 95 right of BottlesX, e is (95 + 60) / 30 = 5, so cells 1 to 5
    // break around cell 3.
    int e = Shelf().BottlesGap > 0 ? (pt.x - Shelf().BottlesX + r * Shelf().BottlesGap) / Shelf().BottlesGap : 0;
    // Beyond this value even the leftmost cell lies right of the shelf.
    if (e > 2 * r + kCells) e = 0;
    if (e > 0 && band != 0) {
        for (int p = e - 2 * r; p <= e; ++p) {
            // Near the edges part of the range lies off the shelf and is skipped.
            if (p < 1 || p > kCells) continue;
            if ((band == 1 || band == 2) && At(1, p).state == csStanding) Break(1, p);
            if ((band == 2 || band == 3) && At(2, p).state == csStanding) Break(2, p);
        }
    }
    StarPickup();
    RaiseDisabledKeys();
    RaiseWordGuessedIfRevealed();
}

void TBottles::BreakRandomBottle() {
    // Nothing standing: a random operation that finds no bottle does nothing.
    int row = 0, pos = 0;
    if (!FirstStanding(row, pos)) return;
    PlayBreakSound();
    bool found = false;
    // The number of tries is bounded so that a nearly empty shelf cannot hold up the frame; row
    // and pos still hold the first standing cell if no try hits.
    for (int tries = 0; tries < 1000 && !found; ++tries) {
        const int r = random_.RandInt(2) + 1;
        const int p = random_.RandInt(kCells) + 1;
        if (At(r, p).state == csStanding) {
            row = r;
            pos = p;
            found = true;
        }
    }
    Break(row, pos);  // found, or the first standing cell
    StarPickup();
    // OnWordGuessed is not raised here, even if this was the last bottle. The same holds for
    // BreakAllBottles and the two Drop methods; AllRevealed tells the caller.
    RaiseDisabledKeys();
}

void TBottles::BreakAllBottles() {
    for (int i = 0; i < 4; ++i) PlayBreakSound();
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p)
            if (At(r, p).state == csStanding) Break(r, p);
    StarPickup();
    RaiseDisabledKeys();
}

void TBottles::DropAllBottles() {
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            Cell& cell = At(r, p);
            if (cell.state != csStanding) continue;
            // Does not go through Break, so there are no breaking frames and no OnOneBottleBreaks;
            // the handler gets the kind to show the falling bottle.
            cell.state = csShown;
            if (OnDropOneBottle) OnDropOneBottle(*this, r, p, cell.kind);
        }
    RaiseDisabledKeys();
}

void TBottles::DropRandomBottles(int keep) {
    // Counts the letters of the phrase, not the bottles still standing. Twelve letters with keep =
    // 4 ask for 8 drops, even if some bottles are already gone; the loop ends early when none is
    // left.
    const int n = LetterCount() - keep;
    if (n < 1 || (!RowHasStanding(1) && !RowHasStanding(2))) return;
    for (int i = 0; i < n; ++i) {
        const bool up = RowHasStanding(1), bottom = RowHasStanding(2);
        if (!up && !bottom) break;
        // While both rows have bottles each row is equally likely, however many stand in it.
        const int row = up && bottom ? random_.RandInt(2) + 1 : (up ? 1 : 2);
        const int len = std::min<int>(int(rows_[row - 1].size()), kCells);
        // If all picks miss, this drop is left out and one more bottle stays standing.
        for (int picks = 0; picks < 999; ++picks) {
            const int p = random_.RandInt(len) + 1;
            Cell& cell = At(row, p);
            if (IsLetter(rows_[row - 1][p - 1]) && cell.state == csStanding) {
                cell.state = csShown;
                // The drops are only marked here and reported below, so that handlers see the
                // final shelf and get the cells in row order.
                cell.dropped = true;
                break;
            }
        }
    }
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            Cell& cell = At(r, p);
            if (!cell.dropped) continue;
            cell.dropped = false;
            if (OnDropOneBottle) OnDropOneBottle(*this, r, p, cell.kind);
        }
    StarPickup();
    RaiseDisabledKeys();
}

void TBottles::PlaceStar(TItemIconKind kind) {
    if (kind == TItemIconKind::ikNone) return;
    // There is one kind for the whole shelf. Stars placed earlier stay, and they are reported with
    // the newest kind.
    starKind_ = kind;
    for (int tries = 0; tries < 1000; ++tries) {
        const int r = random_.RandInt(2) + 1;
        const int p = random_.RandInt(kCells) + 1;
        if (At(r, p).state == csStanding) {
            At(r, p).star = true;
            return;
        }
    }
    // Random tries failed: take the first standing cell. With nothing standing no star is placed.
    int row = 0, pos = 0;
    if (FirstStanding(row, pos)) At(row, pos).star = true;
}

// ---- queries ----------------------------------------------------------

bool TBottles::AllRevealed() const { return StandingCount() == 0; }

bool TBottles::HasStandingLetter(char c) const {
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p)
            if (At(r, p).state == csStanding && CharAt(r, p) == c) return true;
    return false;
}

// One character per standing bottle, top row first, with repeated letters kept.
std::string TBottles::StandingLetters() const {
    std::string s;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p)
            if (At(r, p).state == csStanding) s += CharAt(r, p);
    return s;
}

int TBottles::StandingCount() const {
    int n = 0;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) n += At(r, p).state == csStanding;
    return n;
}

int TBottles::LetterCount() const {
    int n = 0;
    for (const std::string& s : rows_)
        for (char c : s) n += IsLetter(c);
    return n;
}

double TBottles::ShownRatio() const {
    const int letters = LetterCount();
    // A phrase without letters counts as fully shown, which also avoids a division by zero.
    if (letters == 0) return 1.0;
    int shown = 0;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) shown += At(r, p).state == csShown;
    return double(shown) / letters;
}

bool TBottles::RowHasStanding(int row) const {
    if (row < 1 || row > 2 || rows_[row - 1].empty()) return false;
    for (int p = 1; p <= kCells; ++p)
        if (At(row, p).state == csStanding) return true;
    return false;
}

int TBottles::BottleKindAt(int row, int pos) const {
    if (!Valid(row, pos)) return 1;
    return At(row, pos).kind;
}

char TBottles::CharAt(int row, int pos) const {
    // The blank matches no letter, so loops can run over all 16 cells of a shorter row.
    if (row < 1 || row > 2 || pos < 1 || pos > int(rows_[row - 1].size())) return ' ';
    return rows_[row - 1][pos - 1];
}

int TBottles::ShotDirection(char c, int variant) const {
    // A lower-case letter passes here but matches no cell, so it ends in 1 as well.
    if (!IsLetter(Upper(c))) return 1;
    int left = 0, middle = 0, right = 0;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            if (At(r, p).state != csStanding || CharAt(r, p) != c) continue;
            const int i = p - 1;
            if (variant == 0) {
                // Variant 0 splits the row into cells 1 to 7, 8 to 10 and 11 to 16; other variants
                // into 1 to 10, 11 to 14 and 15 to 16.
                if (i <= 6) ++left; else if (i <= 9) ++middle; else ++right;
            } else {
                if (i <= 9) ++left; else if (i <= 13) ++middle; else ++right;
            }
        }
    if (left > 0 && middle == 0 && right == 0) return 0;
    if (left == 0 && middle > 0 && right == 0) return 1;
    if (left == 0 && middle == 0 && right > 0) return 2;
    // The result is 0 for left, 1 for middle, 2 for right. A side wins over the middle only with
    // more bottles: cells 2, 5 and 9 in variant 0 count two left and one middle, giving 0, while a
    // tie gives 1. Bottles on both sides, or none at all, also give 1.
    if (left > 0 && middle > 0 && right == 0) return middle < left ? 0 : 1;
    if (left == 0 && middle > 0 && right > 0) return middle < right ? 2 : 1;
    return 1;
}

std::string TBottles::DisabledKeys() const {
    std::string out;
    for (char c = 'A'; c <= 'Z'; ++c) {
        int count = 0, shown = 0;
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= kCells; ++p)
                if (CharAt(r, p) == c) {
                    ++count;
                    shown += At(r, p).state == csShown;
                }
        // Letters missing from the phrase are left out, so this list does not contain wrong
        // guesses. A letter with one bottle still standing is left out too.
        if (count > 0 && shown == count) out += c;
    }
    return out;
}

TBottles::TCellState TBottles::StateAt(int row, int pos) const {
    return Valid(row, pos) ? At(row, pos).state : csEmpty;
}
bool TBottles::StarAt(int row, int pos) const { return Valid(row, pos) && At(row, pos).star; }
bool TBottles::BreakingAt(int row, int pos) const {
    return Valid(row, pos) && At(row, pos).breaking;
}
int TBottles::BreakingStepAt(int row, int pos) const {
    return Valid(row, pos) ? At(row, pos).breakingStep : 0;
}

SDL_Point TBottles::CellCorner(int row, int pos) const {
    // Cell 1 begins one gap right of BottlesX, which matches the division in ShootAt. With a gap
    // of 30, cell 3 starts at BottlesX + 89.
    return {Shelf().BottlesX + pos * Shelf().BottlesGap - 1, row == 2 ? Shelf().BottomBottlesY : Shelf().UpBottlesY};
}

// ---- drawing ----------------------------------------------------------

void TBottles::DrawLetters() {
    if (!Visible || !DXDraw || !DXImageList) return;
    const ImageItem* letters = nullptr;
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            if (At(r, p).state != csShown) continue;
            const char c = CharAt(r, p);
            // Letters use frames 0 to 25; the two signs have frames of their own behind them.
            int frame = -1;
            if (IsLetter(c))
                frame = c - 'A';
            else if (c == '\'')
                frame = 27;
            else if (c == '-')
                frame = 28;
            if (frame < 0) continue;
            if (!letters) letters = &DXImageList->FindImage(LetterImg);
            const SDL_Point at = CellCorner(r, p);
            DrawFrame(DXDraw->Surface(), *letters, at.x, at.y, frame);
        }
}

void TBottles::Draw() {
    // While hidden, the twinkle and the breaking frames stand still and go on from the same step
    // later.
    if (!Visible) return;
    // All stars share this step, so they twinkle together in a cycle of 40 frames.
    if (++starStep_ > int(kStarSteps.size())) starStep_ = 1;
    starFrame_ = FrameFromOne(kStarSteps[starStep_ - 1]);

    const bool canDraw = DXDraw && DXImageList;
    SDL_Surface* dest = canDraw ? DXDraw->Surface() : nullptr;
    const ImageItem* bottle = canDraw ? &DXImageList->FindImage(BottleImg) : nullptr;
    const ImageItem* star = nullptr;

    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            const Cell& cell = At(r, p);
            if (cell.state != csStanding || !canDraw) continue;
            const SDL_Point at = CellCorner(r, p);
            DrawFrame(dest, *bottle, at.x, at.y, (cell.kind - 1) * BottleFrameCount);
            if (cell.star) {
                if (!star) star = &DXImageList->FindImage(StarImg);
                DrawFrame(dest, *star, at.x + StarAdjustX, at.y + StarAdjustY, starFrame_);
            }
        }

    // A second pass, so that breaking glass is painted over the standing bottles next to it.
    for (int r = 1; r <= 2; ++r)
        for (int p = 1; p <= kCells; ++p) {
            Cell& cell = At(r, p);
            if (!cell.breaking) continue;
            ++cell.breakingStep;
            // The digit less one is the pattern within the kind: the first step has digit 2 and
            // draws pattern 1, the sixth has digit 7 and draws pattern 6. Pattern 0 is the whole
            // bottle.
            const int d = DigitValue(kBreakSteps[cell.breakingStep - 1]);
            if (canDraw) {
                const SDL_Point at = CellCorner(r, p);
                DrawFrame(dest, *bottle, at.x, at.y, (cell.kind - 1) * BottleFrameCount + d - 1);
            }
            // Ending right after the sixth frame keeps the index into kBreakSteps between 0 and 5.
            if (cell.breakingStep >= kBreakLength) {
                cell.breakingStep = 0;
                cell.breaking = false;
            }
        }
}

}  // namespace sagerun
