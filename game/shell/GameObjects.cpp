// The links, buttons and check boxes of every screen: where they stand, which
// picture they show, and which of them each scene hands the mouse to.

#include "audio/SFXPlayerClass.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

namespace {

// One row of the table below: a link of the form, its picture and its place. Each row sets either
// link or still; CreateLinks falls back to still whenever link is null, so a row with neither
// would apply a null member pointer.
struct LinkPlace {
    TGameLink TFormMain::*link;  // null for a still link
    const char* image;
    int left, top;
    // Set only for the yes and no links of the continue question.
    bool noInactiveImage = false;
    // For links that must not show until something reveals them, such as the unpause link, which
    // stands on the very spot of the pause link.
    bool startsHidden = false;
    // Comes last so that ordinary rows can leave it out; a still link's row has to spell out both
    // flags to reach it.
    TStillGameLink TFormMain::*still = nullptr;
};

// Links listed twice are distinct objects with the same picture.
const LinkPlace kLinkPlaces[] = {
    {&TFormMain::ClickHereLink, "ClickHereLink", 502, 427},
    {&TFormMain::GameOverToMenuLink, "LastBulletToMenuLink", 480, 400, false, true},
    {&TFormMain::GameOverRestartLink, "LastBulletRestartLink", 340, 400, false, true},
    {&TFormMain::MapStartLink, "MapStartLink", 482, 421},
    {&TFormMain::MapBackLink, "LastBulletToMenuLink", 3, 426},
    {&TFormMain::MapChangeTopicLink, "MapChangeTopicLink", 339, 424},
    {&TFormMain::MapTopicOKLink, "OKLink", 325, 360},
    {&TFormMain::MapTopicCancelLink, "GameQuitCancelLink", 209, 360},
    {&TFormMain::StartVersusLink, "StartVersusLink", 474, 414},
    {&TFormMain::StartSingleLink, "StartVersusLink", 474, 414},
    {&TFormMain::SingleBackLink, "CharacterSelBackLink", 20, 449},
    {&TFormMain::SaveThenMenuLink, "SaveThenMenuLink", 20, 449},
    {&TFormMain::StartLastBulletLink, "StartVersusLink", 474, 414},
    {&TFormMain::LastBulletBackLink, "CharacterSelBackLink", 20, 449},
    {&TFormMain::LastBulletHintOKLink, "OKLink", 283, 213},
    {&TFormMain::Menu2BackLink, "Menu2BackLink", 370, 444},
    {&TFormMain::CharacterSelBackLink, "CharacterSelBackLink", 20, 449},
    {nullptr, "VsCompStillLink", -7, 194, false, false, &TFormMain::VsCompStillLink},
    {nullptr, "VsHumanStillLink", -3, 253, false, false, &TFormMain::VsHumanStillLink},
    {&TFormMain::RowdysCareerLink, "RowdysCareerLink", 337, 88},
    {&TFormMain::PlayNowLink, "PlayNowLink", 324, 174},
    {&TFormMain::LastBulletLink, "LastBulletLink", 308, 314},
    {&TFormMain::SinglePlayerModeLink, "SinglePlayerModeLink", 311, 108},
    {&TFormMain::VersusLink, "VersusLink", 350, 216},
    {&TFormMain::LocationDownLink, "AudioDownLink", 223, 417},
    {&TFormMain::LocationUpLink, "AudioUpLink", 349, 417},
    {&TFormMain::MakeTopicLink, "MakeTopicLink", 323, 63},
    {&TFormMain::OptionsLink, "OptionsLink", 361, 261},
    {&TFormMain::HallOfFameLink, "HallOfFameLink", 330, 329},
    {&TFormMain::QuitLink, "QuitLink", 390, 400},
    {&TFormMain::QuitProgOKLink, "GameQuitOKLink", 307, 388},
    {&TFormMain::QuitProgCancelLink, "GameQuitCancelLink", 426, 388},
    {&TFormMain::NoContinueOKLink, "GameQuitOKLink", 265, 269},
    {&TFormMain::NoContinueCancelLink, "GameQuitCancelLink", 381, 269},
    {&TFormMain::NewCareerOKLink, "GameQuitOKLink", 315, 204},
    {&TFormMain::NewCareerCancelLink, "GameQuitCancelLink", 445, 204},
    {&TFormMain::PanelMenuLink, "PanelMenuLink", 11, 426},
    {&TFormMain::HOFClickHereLink, "ClickHereLink", 500, 422},
    {&TFormMain::HOFNextModeLink, "HOFNextModeLink", 365, 400},
    {&TFormMain::GameMenuPauseLink, "GameMenuPauseLink", 258, 156},
    {&TFormMain::GameMenuUnpauseLink, "GameMenuUnpauseLink", 258, 156, false, true},
    {&TFormMain::GameMenuOptionsLink, "GameMenuOptionsLink", 258, 192},
    {&TFormMain::GameMenuQuitLink, "GameMenuQuitLink", 258, 255},
    {&TFormMain::GameMenuBackLink, "GameMenuBackLink", 258, 121},
    {&TFormMain::VSPlayAgainLink, "VSPlayAgainLink", 298, 260},
    {&TFormMain::VSEndGameLink, "VSEndGameLink", 437, 260},
    {&TFormMain::LastBulletRestartLink, "LastBulletRestartLink", 263, 269, false, true},
    {&TFormMain::RandomTopicEditLink, "RandomTopicEditLink", 489, 191},
    {&TFormMain::SelectRandomTopicLink, "SelectRandomTopicLink", 460, 365},
    {&TFormMain::LastBulletToMenuLink, "LastBulletToMenuLink", 515, 422},
    {&TFormMain::OptionsDoneLink, "OptionsDoneLink", 327, 252},
    {&TFormMain::CreditsLink, "CreditsLink", 213, 251},
    {&TFormMain::CreditsDoneLink, "OptionsDoneLink", 293, 421},
    {&TFormMain::MusicUpLink, "AudioUpLink", 399, 178},
    {&TFormMain::MusicDownLink, "AudioDownLink", 289, 178},
    {&TFormMain::SoundUpLink, "AudioUpLink", 399, 143},
    {&TFormMain::SoundDownLink, "AudioDownLink", 289, 143},
    {&TFormMain::QuitOKLink, "GameQuitOKLink", 219, 243},
    {&TFormMain::QuitCancelLink, "GameQuitCancelLink", 349, 243},
    {&TFormMain::MapToMenuOKLink, "GameQuitOKLink", 218, 263},
    {&TFormMain::MapToMenuCancelLink, "GameQuitCancelLink", 348, 263},
    {&TFormMain::ContinueCareerLink, "ContinueCareerLink", 290, 126},
    {&TFormMain::StartNewCareerLink, "StartNewCareerLink", 290, 175},
    {&TFormMain::GuessNowOKLink, "GuessNowOKLink", 350, 262},
    {&TFormMain::GuessNowCancelLink, "GameQuitCancelLink", 227, 262},
    {&TFormMain::GuessNowSorryOKLink, "OKLink", 299, 279},
    {&TFormMain::DelUserOKLink, "GameQuitOKLink", 216, 323},
    {&TFormMain::DelUserCancelLink, "GameQuitCancelLink", 329, 323},
    {&TFormMain::ChangePlayerLink, "ChangePlayerLink", 47, 456},
    {&TFormMain::OKNameLink, "OKNameLink", 396, 385},
    {&TFormMain::CancelNameLink, "CancelNameLink", 228, 386},
    {&TFormMain::NewUserLink, "NewUserLink", 73, 426},
    {&TFormMain::DeleteUserLink, "DeleteUserLink", 130, 426},
    {&TFormMain::SelectUserLink, "SelectUserLink", 232, 425},
    {&TFormMain::ContinueYesLink, "ContinueYesLink", 220, 263, true},
    {&TFormMain::ContinueNoLink, "ContinueNoLink", 338, 267, true},
    {&TFormMain::NoTopicOKLink, "OKLink", 416, 390},
};

}  // namespace

// Walks the table to set up the links, then does the same by hand for the guess button and the
// three check boxes, which stay out of AllLinks. The display, the sound player and the timer
// interval are taken as they are at this moment, so they have to be ready before the call.
void TFormMain::CreateLinks() {
    // Emptying the list first keeps a second call from listing every link twice.
    AllLinks.clear();
    // The hit rectangle is the frame size of the picture; a picture missing
    // from the catalogue keeps the default size (drawing it reports it).
    auto sizeFromImage = [this](const std::string& image, int& w, int& h) {
        if (const ImageItem* item = DXImageList1.TryFindImage(image)) {
            w = ImageWidth(*item);
            h = ImageHeight(*item);
        }
    };
    for (const LinkPlace& place : kLinkPlaces) {
        // The table holds pointers to members, which become real objects only when applied to this
        // form. A still link converts to a plain TGameLink pointer here, so both kinds go through
        // the same setup.
        TGameLink* link = place.link ? &(this->*place.link) : &(this->*place.still);
        link->DXDraw = DXDraw1.get();
        link->DXImageList = &DXImageList1;
        link->SFXPlayer = SFXPlayer;
        link->Cursor = &MouseCursor;
        link->DXTimerInterval = DXTimerInterval;
        link->ImageName = place.image;
        link->Left = place.left;
        link->Top = place.top;
        link->NoInactiveImage = place.noInactiveImage;
        // The table names the exception, so the flag is inverted: a row that leaves startsHidden
        // out gives a visible link.
        link->SetVisible(!place.startsHidden);
        // The size is looked up by the name stored above, so this has to follow the assignment of
        // ImageName.
        sizeFromImage(link->ImageName, link->Width, link->Height);
        // The list owns nothing: it points at members of the form, in table order, and holds good
        // only while the form stays where it is.
        AllLinks.push_back(link);
    }

    // Unlike the links, the button is given no sound player and no visibility here, and it gets no
    // entry in AllLinks.
    GuessNowButton.DXDraw = DXDraw1.get();
    GuessNowButton.DXImageList = &DXImageList1;
    GuessNowButton.Cursor = &MouseCursor;
    GuessNowButton.DXTimerInterval = DXTimerInterval;
    GuessNowButton.ImageName = "GuessNowButton";
    GuessNowButton.Left = 152;
    GuessNowButton.Top = 379;
    sizeFromImage(GuessNowButton.ImageName, GuessNowButton.Width, GuessNowButton.Height);

    // The hit rectangle reaches over the label printed on the panel.
    struct BoxPlace {
        // What differs between the three boxes. Their picture and left edge are common to all and
        // are set in the loop.
        TGameCheckBox* box;
        // labelWidth is the number of pixels added to the right of the picture, not the width of
        // the whole box.
        int top, labelWidth;
    };
    for (const BoxPlace& b : {BoxPlace{&SoundCheckBox, 145, 35}, BoxPlace{&MusicCheckBox, 180, 50},
                              BoxPlace{&FullScreenCheckBox, 217, 88}}) {
        TGameCheckBox& box = *b.box;
        box.DXDraw = DXDraw1.get();
        box.DXImageList = &DXImageList1;
        box.SFXPlayer = SFXPlayer;
        box.Cursor = &MouseCursor;
        box.DXTimerInterval = DXTimerInterval;
        box.ImageName = "CheckBox";
        box.Left = 194;
        box.Top = b.top;
        sizeFromImage(box.ImageName, box.Width, box.Height);
        // Must come after the size has been read, which would otherwise overwrite the sum. With a
        // picture 20 pixels wide, for example, the full-screen box becomes 20 + 88 = 108 wide and
        // reaches from x 194 to 302.
        box.Width += b.labelWidth;
    }
}

// Builds a new list on each call, so the caller may keep or change it freely, though the links
// themselves remain the form's. Visibility is not looked at: hidden links are listed too. The
// answer depends on the scene alone, except in the main game, where GameMode counts as well.
std::vector<TGameLink*> TFormMain::MouseLinks(TGameSceneValues scene) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a scene that was added to the list of scenes but not here.
    switch (scene) {
        case gsMenu:
            return {&RowdysCareerLink, &PlayNowLink, &OptionsLink, &HallOfFameLink, &QuitLink,
                    &ChangePlayerLink};
        case gsStory: return {&ClickHereLink};
        case gsSecondMenu:
            return {&LastBulletLink, &SinglePlayerModeLink, &VersusLink, &Menu2BackLink};
        case gsMap: return {&MapChangeTopicLink, &MapStartLink, &MapBackLink};
        case gsUserSelect: return {&NewUserLink, &DeleteUserLink, &SelectUserLink};
        case gsAddPlayer: return {&OKNameLink, &CancelNameLink};
        case gsMainGame:
            // The last-bullet links belong to a lost last-bullet game only.
            if (GameMode == gmLastBullet)
                return {&PanelMenuLink, &LastBulletToMenuLink, &LastBulletRestartLink};
            // Every mode other than the last-bullet one ends up here.
            return {&PanelMenuLink};
        // The second and third links start hidden, so being listed here does not put them on the
        // screen.
        case gsGameOver: return {&ClickHereLink, &GameOverToMenuLink, &GameOverRestartLink};
        case gsOptions:
            return {&OptionsDoneLink, &CreditsLink, &MusicUpLink, &MusicDownLink, &SoundUpLink,
                    &SoundDownLink};
        case gsCredits: return {&CreditsDoneLink};
        case gsHallOfFame: return {&HOFClickHereLink, &HOFNextModeLink};
        // The start links for single player, versus and last bullet share one picture and one
        // place (474, 414). Only the scene's own may be listed, or two links would lie under the
        // same point.
        case gsSingleTopicSel:
            return {&LocationDownLink, &LocationUpLink, &StartSingleLink, &SingleBackLink,
                    &RandomTopicEditLink, &SelectRandomTopicLink, &MakeTopicLink};
        // The three topic links at the end are the same objects in each topic selection, but this
        // scene leaves out the location arrows.
        case gsLastBulletTopicSel:
            return {&StartLastBulletLink, &LastBulletBackLink, &RandomTopicEditLink,
                    &SelectRandomTopicLink, &MakeTopicLink};
        case gsPaused: return {&PanelMenuLink};
        // The two still links take the mouse like the others, although the table keeps them in a
        // field of their own.
        case gsVsCharacterSel:
            return {&CharacterSelBackLink, &LocationDownLink, &LocationUpLink, &VsCompStillLink,
                    &VsHumanStillLink, &StartVersusLink, &RandomTopicEditLink,
                    &SelectRandomTopicLink, &MakeTopicLink};
        // This is the same object that the main game lists in last-bullet mode, so a change to its
        // place or visibility shows in both scenes.
        case gsLastBulletWin: return {&LastBulletToMenuLink};
        case gsCareerVictory: return {&ClickHereLink};
        case gsVsHumanWinning:
        case gsVsCompWinning: return {&VSPlayAgainLink, &VSEndGameLink};
        case gsGuessNow: return {&GuessNowOKLink, &GuessNowCancelLink};
        case gsGuessNowSorry: return {&GuessNowSorryOKLink};
        case gsLastBulletHint: return {&LastBulletHintOKLink};
        case gsNoTopicMessage: return {&NoTopicOKLink};
        // The map's topic choice has its own OK and Cancel links and shares only the topic links
        // with the other selections.
        case gsMapTopicSel:
            return {&RandomTopicEditLink, &SelectRandomTopicLink, &MapTopicOKLink,
                    &MapTopicCancelLink, &MakeTopicLink};
        case gsNoContinueConfirm: return {&NoContinueOKLink, &NoContinueCancelLink};
        case gsNewCareerConfirm: return {&NewCareerOKLink, &NewCareerCancelLink};
        case gsQuitConfirm: return {&QuitOKLink, &QuitCancelLink};
        case gsDelUserConfirm: return {&DelUserOKLink, &DelUserCancelLink};
        case gsMapToMenuConfirm: return {&MapToMenuOKLink, &MapToMenuCancelLink};
        case gsQuitProgConfirm: return {&QuitProgOKLink, &QuitProgCancelLink};
        case gsContinueCareerConfirm: return {&ContinueCareerLink, &StartNewCareerLink};
        case gsRestart: return {&ContinueYesLink, &ContinueNoLink, &SaveThenMenuLink};
        // Pause and unpause stand on the same spot (258, 156) and are both listed, so which of
        // them answers has to be settled by visibility, not by this list.
        case gsPanelMenu:
            return {&GameMenuPauseLink, &GameMenuUnpauseLink, &GameMenuOptionsLink,
                    &GameMenuQuitLink, &GameMenuBackLink};
        // These scenes have no links to hand the mouse to; they are named so that the switch stays
        // complete.
        case gsSplash:
        case gsModeLockedInfo:
        case gsChallengerConversation:
        case gsUnlockMessage: return {};
    }
    // Reached only by a value outside the enumeration, which its 8-bit type can hold; it gets no
    // links.
    return {};
}

}  // namespace sagerun
