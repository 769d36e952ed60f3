/*
 * Sets up the main menu, the second menu and the question asked before quitting. The constructor
 * places the links, gives them their actions and prepares the title, the hero's eyes and the logo;
 * DescribeScreens then hands pointers to these same members to the screen table, so the area must
 * live as long as the table is used. Moving between screens is done by setting the form's current
 * scene, whose table entry says what is drawn and what receives input.
 */
#include "shell/MenuArea.hpp"

#include <system_error>

#include "AssetNames.hpp"
#include "scenery/SceneryArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

// The handlers capture form by reference, which means the game itself and not the constructor's
// parameter, so they stay valid after it returns for as long as the game lives.
TMenuArea::TMenuArea(TGame& form)
    : form_(form), menuRowdy_(form.Stage, img::MenuRowdy, 46, 239), welcome_([&form] {
          // "Welcome, NAME!" in white with a black shadow down and right.
          if (!form.SelectedPlayerName) return;
          BackSurface& canvas = *form.Surface;
          canvas.Font = CanvasFont{"Arial", 10, fsBold | fsItalic, {0, 0, 0, 255}};
          const std::string welcome = "Welcome, " + *form.SelectedPlayerName + "!";
          // The shadow goes first, one pixel right and down, so that the white text at (17, 431)
          // covers all but its edge.
          canvas.TextOut(18, 432, welcome);
          canvas.Font.colour = SDL_Color{255, 255, 255, 255};
          canvas.TextOut(17, 431, welcome);
          form.ReleaseCanvas();
      }) {
    form.PlaceLink(PlayNowLink, img::PlayNowLink, 324, 174);
    form.PlaceLink(OptionsLink, img::OptionsLink, 361, 261);
    form.PlaceLink(HallOfFameLink, img::HallOfFameLink, 330, 329);
    form.PlaceLink(QuitLink, img::QuitLink, 390, 400);
    form.PlaceLink(ChangePlayerLink, img::ChangePlayerLink, 47, 456);
    form.PlaceLink(Menu2BackLink, img::Menu2BackLink, 370, 444);
    form.PlaceLink(QuitProgOKLink, img::GameQuitOKLink, 307, 388);
    form.PlaceLink(QuitProgCancelLink, img::GameQuitCancelLink, 426, 388);

    // The title keeps a reference to this random source, so it must exist by now and outlive the
    // title.
    GameTitle = std::make_unique<TGameTitle>(*form.Host.Random);
    GameTitle->SetStage(form.Stage);
    GameTitle->Left = 10;
    GameTitle->Top = 6;
    MenuRowdyEyes.SetStage(form.Stage);
    MenuRowdyEyes.Left = 129;
    MenuRowdyEyes.Top = 217;

    // The distributor's logo.
    AdsLink.SetStage(form.Stage);
    AdsLink.fsDataDirName = form.Folders.fsData;
    AdsLink.Left = 13;
    AdsLink.Top = 344;
    AdsLink.OnCheckAndLoadImages = [&form](TAdsLink&, bool& logoNA, bool& logoA, bool& urlFile) {
        // With an error code, exists answers false instead of throwing when a path cannot be
        // checked.
        std::error_code ec;
        logoNA = std::filesystem::exists(form.Folders.fsData / "logo_na.png", ec);
        logoA = std::filesystem::exists(form.Folders.fsData / "logo_a.png", ec);
        urlFile = std::filesystem::exists(form.Folders.game / "website.url", ec);
    };
    AdsLink.OnLinkClick = [&form](TAdsLink&) {
        form.OpenShortcut(form.Folders.game / "website.url");
    };
    // Comes after the folder and both handlers are set, so that they are in place when it runs.
    form.Guarded([this] { AdsLink.Prepare(); });

    PlayNowLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsSecondMenu); };
    QuitLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsQuitProgConfirm); };
    QuitProgOKLink.OnClick = [&form](TGameLink&) { form.CloseGame(); };
    QuitProgCancelLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    Menu2BackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
}

// Takes the falling leaves from the scenery area, which must therefore exist before this is
// called.
void TMenuArea::DescribeScreens(TScreenTable& screens) {
    auto menuPicture = [] { return std::string(pic::Menu); };

    TScreen& splash = screens.Describe(gsSplash);
    splash.Frame = [this] { form_.DrawSplash(); };

    TScreen& menu = screens.Describe(gsMenu);
    menu.Background = menuPicture;
    menu.Music = [] { return int(mkMenu); };
    menu.DrawsBackground = true;
    menu.Objects = {&welcome_,    &menuRowdy_,     &MenuRowdyEyes, GameTitle.get(), &AdsLink,
                    &PlayNowLink, &OptionsLink,    &HallOfFameLink, &QuitLink,     &ChangePlayerLink};
    // The leaves fall over the picture, behind the hero (after the welcome line).
    menu.Objects.insert(menu.Objects.begin() + 1, &form_.Area<TSceneryArea>().MenuLeaves);
    // Esc asks the quit question here and cancels it there, so Esc alone goes back and forth
    // between the two.
    menu.EscapeLink = &QuitLink;

    TScreen& second = screens.Describe(gsSecondMenu);
    second.Background = menuPicture;
    second.DrawsBackground = true;
    // The modes add their ways in (TScreenTable::AddObject).
    second.Objects = {&menuRowdy_, &MenuRowdyEyes, GameTitle.get(), &Menu2BackLink};
    second.Objects.insert(second.Objects.begin(), &form_.Area<TSceneryArea>().MenuLeaves);
    second.EscapeLink = &Menu2BackLink;

    TScreen& quit = screens.Describe(gsQuitProgConfirm);
    quit.Panel = [] { return std::string(pic::QuitProgConfirm); };
    // The menu lies beneath the question, but only the two links below are among its objects, so
    // the menu's own links get no input meanwhile.
    quit.Beneath = [] { return gsMenu; };
    quit.PanelAt = SDL_Point{273, 306};
    quit.Objects = {&QuitProgOKLink, &QuitProgCancelLink};
    quit.EscapeLink = &QuitProgCancelLink;

    // No way leads to these two; they stay empty.
    screens.Describe(gsModeLockedInfo);
    screens.Describe(gsUnlockMessage);
}

}  // namespace sagerun
