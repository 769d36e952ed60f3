/*
 * Sets up the options and credits screens: it places links and tick boxes, opens the options with
 * the current settings and leads back to where the player came from. OpenOptions records that
 * origin in OptionsFromPanel, and both screens consult it. The constructor also sets the click
 * handlers of one menu link and one pause link.
 */
#include "records/OptionsScreensClass.hpp"

#include "AssetNames.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/PauseScreensClass.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TOptionsScreens::TOptionsScreens(TFormMain& form) : form_(form) {
    form.PlaceLink(OptionsDoneLink, img::OptionsDoneLink, 327, 252);
    form.PlaceLink(CreditsLink, img::CreditsLink, 213, 251);
    form.PlaceLink(CreditsDoneLink, img::OptionsDoneLink, 293, 421);
    form.PlaceLink(MusicUpLink, img::AudioUpLink, 399, 178);
    form.PlaceLink(MusicDownLink, img::AudioDownLink, 289, 178);
    form.PlaceLink(SoundUpLink, img::AudioUpLink, 399, 143);
    form.PlaceLink(SoundDownLink, img::AudioDownLink, 289, 143);

    // The hit rectangle reaches over the label printed on the panel.
    struct BoxPlace {
        TGameCheckBox* box;
        int top, labelWidth;
    };
    // The boxes share the left edge 194 and differ in top and label width; the music box, for
    // instance, becomes 50 pixels wider than its image.
    for (const BoxPlace& b : {BoxPlace{&SoundCheckBox, 145, 35}, BoxPlace{&MusicCheckBox, 180, 50},
                              BoxPlace{&FullScreenCheckBox, 217, 88}}) {
        TGameCheckBox& box = *b.box;
        box.SetStage(form.Stage);
        box.ImageName = img::CheckBox;
        box.Left = 194;
        box.Top = b.top;
        // The image size must be taken before the label width is added below, as it overwrites
        // Width.
        if (const ImageItem* item = form.DXImageList1.TryFindImage(box.ImageName)) {
            box.Width = ImageWidth(*item);
            box.Height = ImageHeight(*item);
        }
        box.Width += b.labelWidth;
    }

    form.Area<TMenuScreens>().OptionsLink.OnClick = [this](TGameLink&) { OpenOptions(false); };
    form.Area<TPauseScreens>().GameMenuOptionsLink.OnClick = [this](TGameLink&) {
        OpenOptions(true);
    };
    OptionsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };
    CreditsLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsCredits); };
    // Closing the credits skips the options and returns straight to the menu or the round.
    CreditsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };
}

void TOptionsScreens::OpenOptions(bool fromPanel) {
    // Refilled at every opening, so the boxes show the options as they are now and not the last
    // ticks.
    SoundCheckBox.Checked = form_.Options.Sound;
    MusicCheckBox.Checked = form_.Options.Music;
    FullScreenCheckBox.Checked = form_.Options.FullScreen;
    // Set before the scene switch, because what lies beneath the panel depends on it.
    OptionsFromPanel = fromPanel;
    form_.GameScene.SetValue(gsOptions);
}

// Back to the main menu, or to the round the panel menu was opened from.
void TOptionsScreens::OptionsDone() {
    if (OptionsFromPanel)
        form_.PanelBack();
    else
        form_.GameScene.SetValue(gsMenu);
}

void TOptionsScreens::DescribeScreens(TScreenTable& screens) {
    // From the main menu the live menu shows around the panel; from a round
    // the frozen round does (the back surface keeps it).
    auto beneath = [this]() -> std::optional<TGameSceneValues> {
        if (OptionsFromPanel) return std::nullopt;
        return gsMenu;
    };

    TScreen& options = screens.Describe(gsOptions);
    options.Panel = [] { return std::string("Options.dat"); };
    // Options and credits share this rule, and it looks at the flag when called, not when the
    // screens are described.
    options.Beneath = beneath;
    options.PanelAt = SDL_Point{166, 91};
    options.Objects = {&SoundCheckBox,   &MusicCheckBox, &FullScreenCheckBox,
                       &OptionsDoneLink, &CreditsLink,   &MusicUpLink,
                       &MusicDownLink,   &SoundUpLink,   &SoundDownLink};
    options.EscapeLink = &OptionsDoneLink;

    TScreen& credits = screens.Describe(gsCredits);
    credits.Panel = [] { return std::string("Credits.dat"); };
    credits.Beneath = beneath;
    credits.PanelAt = SDL_Point{170, 10};
    credits.Objects = {&CreditsDoneLink};
    credits.EscapeLink = &CreditsDoneLink;
}

}  // namespace sagerun
