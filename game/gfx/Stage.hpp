#pragma once
// The stage every game object draws on: the back surface, the image
// catalogue, the sound player, the mouse cursor, the frame interval and where
// the shelf of the current place stands. The main form owns one stage and
// hands it to every object it creates; the place-setting path of the round
// rewrites the shelf, and every object on the shelf reads it from here.

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;
struct TMouseCursor;

// Where the two rows of bottles stand: cell p (1..16) of a row has its corner
// at x = BottlesX + p * BottlesGap - 1, y = UpBottlesY or BottomBottlesY.
struct TShelf {
    int BottlesX = 190;
    int UpBottlesY = 55;
    int BottomBottlesY = 119;
    int BottlesGap = 21;

    int CellX(int position) const { return BottlesX + position * BottlesGap - 1; }
    int RowY(int row) const { return row == 2 ? BottomBottlesY : UpBottlesY; }
};

struct TStage {
    BackSurface* DXDraw = nullptr;
    const ImageList* DXImageList = nullptr;
    TSFXPlayer* SFXPlayer = nullptr;
    TMouseCursor* Cursor = nullptr;
    int DXTimerInterval = 33;
    TShelf Shelf;
};

}  // namespace sagerun
