/*
 * Connects the options widgets to the game's settings, its music and sound players and the options
 * file. Opening the screen copies the stored options into the widgets; from then on the tick and
 * scroll handlers write their value back, apply it and call KeepOptions. OptionsFromPanel, set on
 * opening, decides both what is shown beneath the panels and where leaving leads. The settings are
 * read through ReadFiles and saved once more through Closing.
 */
#include "records/OptionsArea.hpp"

#include "AssetNames.hpp"
#include "GamePaths.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "shell/MenuArea.hpp"
#include "shell/PauseArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

TOptionsArea::TOptionsArea(TGame& form) : form_(form) {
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
    // The last number widens the box beyond its image: the sound box ends up 35 pixels wider than
    // the tick image, the full screen box 88.
    for (const BoxPlace& b : {BoxPlace{&SoundCheckBox, 145, 35}, BoxPlace{&MusicCheckBox, 180, 50},
                              BoxPlace{&FullScreenCheckBox, 217, 88}}) {
        TGameCheckBox& box = *b.box;
        box.SetStage(form.Stage);
        box.ImageName = img::CheckBox;
        box.Left = 194;
        box.Top = b.top;
        // Without the image the box keeps the size it already had, and only the label width is
        // added.
        if (const ImageItem* item = form.Images.TryFindImage(box.ImageName)) {
            box.Width = ImageWidth(*item);
            box.Height = ImageHeight(*item);
        }
        box.Width += b.labelWidth;
    }
    for (TAudioScroll* scroll : {&MusicScroll, &SoundScroll}) {
        scroll->SetStage(form.Stage);
        scroll->ImageName = img::AudioScroll;
        scroll->Left = 310;
    }
    MusicScroll.Top = 175;
    SoundScroll.Top = 140;

    // These two links belong to other areas; the flag they pass tells the screen where it was
    // opened from.
    form.Area<TMenuArea>().OptionsLink.OnClick = [this](TGameLink&) { OpenOptions(false); };
    form.Area<TPauseArea>().GameMenuOptionsLink.OnClick = [this](TGameLink&) {
        OpenOptions(true);
    };
    OptionsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };
    CreditsLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsCredits); };
    // The credits close through OptionsDone too, so they lead to the menu or the round, not back
    // to the options.
    CreditsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };

    SoundCheckBox.OnClick = [this](TGameCheckBox&) { SoundTicked(); };
    MusicCheckBox.OnClick = [this](TGameCheckBox&) { MusicTicked(); };
    FullScreenCheckBox.OnClick = [this](TGameCheckBox&) { FullScreenTicked(); };
    MusicScroll.OnChange = [this](TAudioScroll&) { MusicVolumeMoved(); };
    SoundScroll.OnChange = [this](TAudioScroll&) { SoundVolumeMoved(); };
    // The music arrows have no volume code of their own: applying and storing are left to the
    // scroll's OnChange.
    MusicUpLink.OnClick = [this](TGameLink&) { MusicScroll.StepUp(); };
    MusicDownLink.OnClick = [this](TGameLink&) { MusicScroll.StepDown(); };
    // The sound arrows click after the step, at the new volume.
    for (TGameLink* arrow : {&SoundUpLink, &SoundDownLink}) arrow->ClickSound.clear();
    SoundUpLink.OnClick = [this](TGameLink&) {
        SoundScroll.StepUp();
        form_.SFXPlayer->PlaySound(snd::Click);
    };
    SoundDownLink.OnClick = [this](TGameLink&) {
        SoundScroll.StepDown();
        form_.SFXPlayer->PlaySound(snd::Click);
    };
}

std::string TOptionsArea::ReadFiles() {
    // The path is split because the options keep folder and file name apart.
    const auto file = writablePath(form_.Folders.game, kOptionsFileName);
    form_.Options.SaveFilePath = file.parent_path();
    form_.Options.SaveFileName = file.filename().string();
    return form_.Options.LoadOptions().Message;
}

std::string TOptionsArea::Closing() {
    return form_.Options.SaveOptions().Message;
}

void TOptionsArea::OpenOptions(bool fromPanel) {
    const TGameOptions& o = form_.Options;
    SoundCheckBox.Checked = o.Sound;
    MusicCheckBox.Checked = o.Music;
    FullScreenCheckBox.Checked = o.FullScreen;
    // If setting a position raises OnChange, the handler finds the position equal to the stored
    // option and returns without saving.
    SoundScroll.SetPosition(o.SFXVolume);
    MusicScroll.SetPosition(o.MusicVolume);
    // The flag must be set before the scene changes, since the screen's Beneath reads it.
    OptionsFromPanel = fromPanel;
    form_.GameScene.SetValue(gsOptions);
}

void TOptionsArea::SoundTicked() {
    form_.Options.Sound = SoundCheckBox.Checked;
    form_.SFXPlayer->Mute = !form_.Options.Sound;
    form_.KeepOptions();
}

// Music on again plays what belongs under the options: the menu's track; a
// round's stays paused until the round goes on (OptionsDone).
void TOptionsArea::MusicTicked() {
    form_.Options.Music = MusicCheckBox.Checked;
    MusicPlayer& music = form_.Music();
    music.SetMute(!form_.Options.Music);
    if (form_.Options.Music) {
        if (OptionsFromPanel)
            music.PauseMusic();
        else
            music.PlayTrack(mkMenu);
    }
    form_.KeepOptions();
}

void TOptionsArea::FullScreenTicked() {
    form_.Options.FullScreen = FullScreenCheckBox.Checked;
    form_.SetFullScreen(form_.Options.FullScreen);
    form_.KeepOptions();
}

void TOptionsArea::MusicVolumeMoved() {
    // The player takes the volume even when the position is the stored one; only the saving is
    // skipped then.
    form_.Music().SetVolume(MusicScroll.Volume());
    if (form_.Options.MusicVolume == MusicScroll.Position()) return;
    form_.Options.MusicVolume = MusicScroll.Position();
    form_.KeepOptions();
}

void TOptionsArea::SoundVolumeMoved() {
    form_.SFXPlayer->Volume = SoundScroll.Volume();
    if (form_.Options.SFXVolume == SoundScroll.Position()) return;
    form_.Options.SFXVolume = SoundScroll.Position();
    form_.KeepOptions();
}

// Back to the main menu, or to the round the panel menu was opened from,
// whose track plays when the music is on (it may have been off all round).
void TOptionsArea::OptionsDone() {
    if (!OptionsFromPanel) {
        form_.GameScene.SetValue(gsMenu);
        return;
    }
    // Round is dereferenced from here on, so this branch relies on a round existing whenever the
    // options came from the panel.
    form_.PanelBack();
    const int kind = form_.Rules().RoundMusic(*form_.Round);
    // With music off, or a round whose kind is kMusicUnchanged, the player is left as it is.
    if (!form_.Options.Music || kind == kMusicUnchanged) return;
    form_.Music().StartTrack(TrackOfKind(kind));
    // A paused round gets its track started and paused again at once, so the music waits with it.
    if (form_.Round->Paused) form_.Music().PauseMusic();
}

void TOptionsArea::DescribeScreens(TScreenTable& screens) {
    // From the main menu the live menu shows around the panel; from a round
    // the frozen round does (the back surface keeps it).
    auto beneath = [this]() -> std::optional<TGameSceneValues> {
        // The flag is read on each call, not when the screens are described, so one description
        // serves both ways in.
        if (OptionsFromPanel) return std::nullopt;
        return gsMenu;
    };

    TScreen& options = screens.Describe(gsOptions);
    options.Panel = [] { return std::string(pic::Options); };
    options.Beneath = beneath;
    options.PanelAt = SDL_Point{166, 91};
    options.Objects = {&SoundCheckBox, &MusicCheckBox, &FullScreenCheckBox, &OptionsDoneLink,
                       &CreditsLink,   &MusicUpLink,   &MusicDownLink,      &MusicScroll,
                       &SoundUpLink,   &SoundDownLink, &SoundScroll};
    options.EscapeLink = &OptionsDoneLink;

    TScreen& credits = screens.Describe(gsCredits);
    credits.Panel = [] { return std::string(pic::Credits); };
    credits.Beneath = beneath;
    credits.PanelAt = SDL_Point{170, 10};
    credits.Objects = {&CreditsDoneLink};
    credits.EscapeLink = &CreditsDoneLink;
}

}  // namespace sagerun
