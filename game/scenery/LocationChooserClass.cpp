#include "scenery/LocationChooserClass.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TLocationChooser::TLocationChooser(TFormMain& form) {
    form.PlaceLink(LocationDownLink, img::AudioDownLink, 223, 417);
    form.PlaceLink(LocationUpLink, img::AudioUpLink, 349, 417);
    // The places cannot be chosen yet; the arrows say so.
    LocationDownLink.Enabled = false;
    LocationUpLink.Enabled = false;
}

TBackgroundKind TLocationChooser::ChosenPlace(RandomSource& random) const {
    return TBackgroundKind(random.RandInt(kBackgroundKindCount));
}

}  // namespace sagerun
