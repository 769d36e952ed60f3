#include "modes/common/GameOverScreenClass.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TGameOverScreen::TGameOverScreen(TFormMain& form) {
    form.PlaceLink(ClickHereLink, img::ClickHereLink, 502, 427);
    form.PlaceLink(GameOverToMenuLink, img::LastBulletToMenuLink, 480, 400, false, true);
    form.PlaceLink(GameOverRestartLink, img::LastBulletRestartLink, 340, 400, false, true);
    ClickHereLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    GameOverToMenuLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
}

void TGameOverScreen::DescribeScreens(TScreenTable& screens) {
    TScreen& over = screens.Describe(gsGameOver);
    over.Background = [] { return std::string("GameOver.dat"); };
    over.Music = [] { return int(mkGameOver); };
    over.DrawsBackground = true;
    over.Objects = {&ClickHereLink, &GameOverToMenuLink, &GameOverRestartLink};
    over.KeyPress = [this](char c) {
        if (c == 27) (ClickHereLink.Visible() ? ClickHereLink : GameOverToMenuLink).Trigger();
    };
}

}  // namespace sagerun
