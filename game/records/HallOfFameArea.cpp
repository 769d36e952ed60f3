/*
 * Shows one hall of fame table at a time and ties the tables' loading and saving to the game's
 * start and end. The menu's link resets the shown table and switches the scene; the links here
 * step through the tables or lead back to the menu. HallOfFameTable is the shared state: the links
 * change it and DrawTable reads it at each drawing.
 */
#include "records/HallOfFameArea.hpp"

#include "AssetNames.hpp"
#include "GamePaths.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

THallOfFameArea::THallOfFameArea(TGame& form)
    : form_(form), table_([this] { DrawTable(); }) {
    form.PlaceLink(HOFClickHereLink, img::ClickHereLink, 500, 422);
    form.PlaceLink(HOFNextModeLink, img::HOFNextModeLink, 365, 400);

    // The handler sits on the menu's link but captures this area, so the area must live as long as
    // that link can be clicked.
    form.Area<TMenuArea>().HallOfFameLink.OnClick = [this, &form](TGameLink&) {
        HallOfFameTable = 0;
        // Set before the scene changes, because the Music callback below reads it to choose the
        // menu's music.
        HallOfFameCaller = 1;
        form.GameScene.SetValue(gsHallOfFame);
    };
    HOFClickHereLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    // Steps 0, 1, 2 and back to 0.
    HOFNextModeLink.OnClick = [this](TGameLink&) { HallOfFameTable = (HallOfFameTable + 1) % 3; };
}

std::string THallOfFameArea::ReadFiles() {
    const auto& game = form_.Folders.game;
    // The paths must be set before LoadTables, which would otherwise use the bare default file
    // names.
    HighScores.CareerModeFileName = writablePath(game, "Career.hsd");
    HighScores.SinglePlayerModeFileName = writablePath(game, "1Player.hsd");
    HighScores.VsCompModeFileName = writablePath(game, "VsComp.hsd");
    return HighScores.LoadTables().Message;
}

std::string THallOfFameArea::Closing() {
    return HighScores.SaveTables().Message;
}

// Each row twice, white and then dark brown one pixel down and right: the
// brown lettering with a light rim above and to the left.
void THallOfFameArea::DrawTable() {
    BackSurface& canvas = *form_.Surface;
    DrawFrame(canvas.Surface(), form_.Images.FindImage(img::HOFTitles), 212, 135,
              HallOfFameTable);
    for (int k = 1; k <= kHallOfFameEntries; ++k) {
        const std::string row = HighScores.RowText(HallOfFameTable, k);
        // The whole font is set again for each row, since the second pass leaves the colour brown.
        canvas.Font = CanvasFont{"Arial", 9, fsBold | fsItalic, {255, 255, 255, 255}};
        canvas.TextOut(219, 150 + 24 * k, row);
        canvas.Font.colour = SDL_Color{23, 12, 0, 255};
        canvas.TextOut(220, 151 + 24 * k, row);
    }
    canvas.ReleaseCanvas();
}

void THallOfFameArea::DescribeScreens(TScreenTable& screens) {
    TScreen& hall = screens.Describe(gsHallOfFame);
    hall.Background = [] { return std::string(pic::HallOfFame); };
    hall.Music = [this] { return HallOfFameCaller == 1 ? int(mkMenu) : kMusicUnchanged; };
    hall.DrawsBackground = true;
    hall.Objects = {&table_, &HOFClickHereLink, &HOFNextModeLink};
    hall.EscapeLink = &HOFClickHereLink;
}

}  // namespace sagerun
