#pragma once
// The hidden phrase of a round, shown as two rows of bottles on the shelf.
//
// Every letter A-Z stands behind a bottle; apostrophes and hyphens are shown
// from the start; any other character leaves an empty cell. The bottles decide
// what a pick, a shot, a spread shot, an explosion or a penalty does to the
// cells, draw bottles, letters and breaking frames, and report every outcome
// through their events. They keep no bullets, score or round state.
//
// Cell states only move forward within a round: empty stays empty, standing
// may become shown, shown stays shown until a row is assigned again.

#include "AssetNames.hpp"
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TBottles : public TStageObject {
public:
    static constexpr int kCells = 16;  // cells per row; longer rows are cut

    enum TCellState : std::uint8_t { csEmpty = 0, csStanding = 1, csShown = 2 };

    explicit TBottles(RandomSource& random);

    // Shared objects.

    // Pictures and sound. Bottle kind k uses patterns (k - 1) * BottleFrameCount
    // + f of BottleImg: f = 0 standing, 1..6 breaking.
    std::string BottleImg = img::Bottle;
    int BottleFrameCount = 7;
    std::string LetterImg = img::Letter;  // 0..25 A..Z, 27 apostrophe, 28 hyphen
    std::string StarImg = img::BottleStar;
    std::string BreakSound = snd::BottleBreak;

    // The rows stand on the stage's shelf (Shelf()).
    int Height = 50;  // vertical extent of a row for shots
    int SideBottlesExplodeRange = 4;
    int StarAdjustX = 7, StarAdjustY = 10;
    bool Visible = true;

    // Events; each is optional. The first argument is the sender.
    std::function<void(TBottles&)> OnWordGuessed;
    std::function<void(TBottles&)> OnWrongGuess;
    std::function<void(TBottles&, bool /*AAllWordsRevealed*/)> OnCorrectGuess;
    std::function<void(TBottles&, int /*ABottleIdx*/, int /*ARowIdx*/)> OnOneBottleBreaks;
    std::function<void(TBottles&, char /*AEliminatedKey*/)> OnKeyboardUpdate;
    std::function<void(TBottles&, const std::string& /*ADisabledKeys*/)>
        OnNewKeyboardDisabledKeys;
    std::function<void(TBottles&, int /*ARow*/, int /*AIdx*/, int /*AKind*/)> OnDropOneBottle;
    std::function<void(TBottles&, SDL_Point /*AStarPixelPos*/, TItemIconKind)> OnStarAcquired;

    // The two rows. Writing one stores it upper-cased (ASCII), cut to 16
    // characters, and lays out the cells of both rows again.
    const std::string& AssignedWordUp() const { return rows_[0]; }
    const std::string& AssignedWordBottom() const { return rows_[1]; }
    void SetAssignedWordUp(const std::string& row);
    void SetAssignedWordBottom(const std::string& row);

    // Writing a kind (1..6) sets the kind of all 16 cells of that row.
    int UpBottlesKind() const { return kinds_[0]; }
    int BottomBottlesKind() const { return kinds_[1]; }
    void SetUpBottlesKind(int kind);
    void SetBottomBottlesKind(int kind);

    // A picked letter lands ("#" is the miss marker and always misses).
    void GuessLetter(char c);
    // Gun: the bottle under the pixel. Shotgun: five cells around it in a row.
    void ShootAt(SDL_Point p);
    void ShootSpread(SDL_Point p);
    // Dynamite: the cells around the pixel, in the rows its height reaches.
    void ExplodeAt(SDL_Point p);
    // Execution shots of a whole-phrase guess.
    void BreakRandomBottle();
    void BreakAllBottles();
    // A lost round: every standing bottle falls off and uncovers its letter.
    void DropAllBottles();
    // Leaves `keep` letters standing when the phrase has more letters.
    void DropRandomBottles(int keep);
    // Hides a prize star of that kind in a standing bottle.
    void PlaceStar(TItemIconKind kind);

    bool AllRevealed() const;
    bool HasStandingLetter(char c) const;
    std::string StandingLetters() const;
    int StandingCount() const;
    int LetterCount() const;
    double ShownRatio() const;  // 1.0 for a phrase without letters
    bool RowHasStanding(int row) const;
    int BottleKindAt(int row, int pos) const;
    char CharAt(int row, int pos) const;
    // 0 left, 1 middle, 2 right; variant 1 for the hero standing further right.
    int ShotDirection(char c, int variant) const;
    // Letters that occur in the phrase and whose cells are all shown.
    std::string DisabledKeys() const;

    // Shown characters; drawn before Draw so breaking bottles cover them.
    void DrawLetters();
    // Advances stars and breaking bottles one frame and draws the bottles.
    void Draw();

    // Inspection of the cells (row 1 or 2, position 1..16); a cell outside
    // the shelf reads as empty.
    TCellState StateAt(int row, int pos) const;
    bool StarAt(int row, int pos) const;
    bool BreakingAt(int row, int pos) const;
    int BreakingStepAt(int row, int pos) const;
    TItemIconKind StarItemKind() const { return starKind_; }
    int StarFrame() const { return starFrame_; }
    SDL_Point CellCorner(int row, int pos) const;

private:
    struct Cell {
        TCellState state = csEmpty;
        int kind = 1;
        bool star = false;
        bool breaking = false;
        int breakingStep = 0;
        bool dropped = false;
    };

    static bool Valid(int row, int pos) { return row >= 1 && row <= 2 && pos >= 1 && pos <= kCells; }
    Cell& At(int row, int pos) { return cells_[row - 1][pos - 1]; }
    const Cell& At(int row, int pos) const { return cells_[row - 1][pos - 1]; }
    void Layout();
    void Break(int row, int pos);
    void PlayBreakSound();
    void EliminatedKeyCheck(char c);
    void StarPickup();
    void RaiseDisabledKeys();
    void RaiseWordGuessedIfRevealed();
    bool FirstStanding(int& row, int& pos) const;

    RandomSource& random_;
    std::string rows_[2];
    int kinds_[2] = {1, 2};
    Cell cells_[2][kCells];
    TItemIconKind starKind_ = TItemIconKind::ikNone;
    int starStep_ = 0;
    int starFrame_ = 0;
};

}  // namespace sagerun
