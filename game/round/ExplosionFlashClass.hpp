#pragma once
// A full picture flashed over the round after an explosion or a lightning:
// it shows on the first, third and fourth frame after Flash (flash "101").

#include <filesystem>
#include <string>

#include "gfx/Picture.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;

class TExplosionFlash : public TStageObject {
   public:
    TExplosionFlash() = default;

    std::filesystem::path DataDir;  // folder of the JPEG pictures
    int Left = 13, Top = 30;

    // Writing the name loads the picture DataDir / name (errors propagate).
    const std::string& ImageName() const { return imageName_; }
    void SetImageName(const std::string& name);

    void Flash();
    void Draw();

    bool Started() const { return started_; }
    int Step() const { return step_; }
    // Whether the picture was drawn in the last frame.
    bool Shown() const { return shown_; }
    const Picture& FlashPicture() const { return picture_; }

   private:
    std::string imageName_;
    Picture picture_;
    bool started_ = false;
    int step_ = 0;
    bool shown_ = false;
};

}  // namespace sagerun
