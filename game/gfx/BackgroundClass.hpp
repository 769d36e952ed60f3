#pragma once
// The picture behind a round, one per place; it owns its own picture holder.

#include <filesystem>
#include <functional>

#include "GeneralDataClass.hpp"
#include "gfx/Picture.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TBackground : public TStageObject {
public:
    std::filesystem::path DataDir;
    int Left = 0, Top = 0;
    std::function<void(TBackground&)> OnChange;

    TBackgroundKind Kind() const { return kind_; }
    // Loads the place's picture, then raises OnChange.
    void SetKind(TBackgroundKind kind);
    bool MineDark() const { return mineDark_; }
    // Reloads the picture when the darkness changes; raises no event.
    void SetMineDark(bool dark);

    void Draw(int offsetX, int offsetY);

    static const char* PictureName(TBackgroundKind kind, bool mineDark);
    const Picture& CurrentPicture() const { return picture_; }

private:
    void Reload();

    TBackgroundKind kind_ = TBackgroundKind::bgOrdinaryBar;
    bool mineDark_ = false;
    Picture picture_;
};

}  // namespace sagerun
