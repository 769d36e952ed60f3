#pragma once
// The word balloon of a narrator: it drops from above the screen to rest
// with its middle at MiddleVertRef, shows one page of the narration file
// (up to 15 lines in the narration font and up to three pictures of the
// narration folder) and rises back out. It is built of parts: the top, one
// middle part per line, and the bottom with its pointer towards the speaker.
//
// Phases: hidden -> Show -> dropping -> shown -> Hide -> rising -> hidden.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/Picture.hpp"
#include "gfx/StageObject.hpp"
#include "story/NarrationFile.hpp"

namespace sagerun {

class TNarrationBalloon : public TStageObject {
   public:
    TNarrationBalloon();

    int Left = 0;
    int MiddleVertRef = 170;                         // the y the balloon's middle comes to rest at
    std::string BalloonImg = img::WordBalloonParts;  // top, middle, bottom right, bottom left
    std::string FontImg = img::NarrationFont;
    int TopPartHeight = 12, MiddlePartHeight = 17, BottomPartHeight = 23;
    int HiddenVertPos = -200;
    int MoveStep = 16;
    TMoveDir BalloonPointerDir = TMoveDir::mdLeft;
    int msIntervalPerLine = 1050;     // reading time of a line with a letter in it
    std::filesystem::path FilesPath;  // the narration folder
    std::string NarrationFileName = "Balloon.nar";
    int TextAdjustX = 15, TextAdjustY = 15;
    int LineGaps = 17;

    // Reads the narration file of FilesPath. Returns what is wrong with it
    // ("" when it was read or is not there); the pages are empty then.
    std::string LoadNarrations();
    // Shares pages another balloon has read (the file is read once).
    void UseNarrations(std::shared_ptr<const TNarrationFile> narrations);
    const std::shared_ptr<const TNarrationFile>& Narrations() const { return narrations_; }

    // The page shown, clamped to 1..100.
    void SetPage(int n);
    int Page() const { return page_; }
    void Show();
    void Hide();
    void Reset();
    // The last line of the page with text in it (0..15).
    int LineCount() const;
    // How long the page takes to read: the lines with a letter in them,
    // msIntervalPerLine each.
    int ReadingTime() const;
    // Top + one middle part per line + bottom.
    int Height() const;
    // One frame: the motion, then the parts, the pictures and the lines.
    void Draw();

    int Phase() const { return phase_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    // The page's pictures that could be loaded (for the page last drawn).
    int PicturesShown() const;

   private:
    const TNarrationPage& CurrentPage() const { return narrations_->Page(page_); }
    void Move();
    void LoadPictures();
    void DrawText(SDL_Surface* surface) const;

    std::shared_ptr<const TNarrationFile> narrations_;
    int page_ = 1;
    int phase_ = 0;  // 0 hidden, 1 dropping, 2 shown, 3 rising
    int x_ = 0, y_ = 0;
    // The page's pictures, decoded while the page is shown.
    std::array<Picture, TNarrationPage::kPictures> pictures_;
    std::shared_ptr<const TNarrationFile> picturesOf_;
    int picturesPage_ = 0;
};

}  // namespace sagerun
