/*
 * Shows how a lost game ended and offers the ways out. ShowResult stores the figures, the painter
 * result_ reads them whenever it draws, and DescribeScreens registers the painter and the links
 * for gsGameOver.
 */
#include "modes/common/GameOverScreenClass.hpp"

#include "AssetNames.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

// The painter's lambda reads GameOverScore and NewHallOfFame at drawing time, so a later
// ShowResult takes effect without registering anything again.
TGameOverScreen::TGameOverScreen(TFormMain& form)
    : form_(form), result_([this] {
          // The dollar sign is the figures' frame 10.
          DrawFrame(form_.DXDraw1->Surface(), form_.DXImageList1.FindImage(img::GameOverScore),
                    319, 283, 10);
          GameOverScore.Draw();
          if (NewHallOfFame) form_.DrawImage(img::NewHallOfFameText, 320, 325);
      }) {
    form.PlaceLink(ClickHereLink, img::ClickHereLink, 502, 427);
    form.PlaceLink(GameOverToMenuLink, img::LastBulletToMenuLink, 480, 400, false, true);
    form.PlaceLink(GameOverRestartLink, img::LastBulletRestartLink, 340, 400, false, true);
    // The handlers keep a reference to the form, which must therefore outlive these links.
    ClickHereLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    GameOverToMenuLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    GameOverScore.SetStage(form.Stage);
    GameOverScore.ImageName = img::GameOverScore;
    GameOverScore.Left = 382;
    GameOverScore.Top = 282;
}

void TGameOverScreen::ShowResult(std::int32_t money, bool newHallOfFame) {
    GameOverScore.SetValueNow(money);
    NewHallOfFame = newHallOfFame;
}

void TGameOverScreen::DescribeScreens(TScreenTable& screens) {
    TScreen& over = screens.Describe(gsGameOver);
    over.Background = [] { return std::string("GameOver.dat"); };
    over.Music = [] { return int(mkGameOver); };
    over.DrawsBackground = true;
    over.Objects = {&result_, &ClickHereLink, &GameOverToMenuLink, &GameOverRestartLink};
    over.KeyPress = [this](char c) {
        // 27 is Escape. It triggers whichever menu link is in use: ClickHereLink while that is
        // visible, otherwise GameOverToMenuLink.
        if (c == 27) (ClickHereLink.Visible() ? ClickHereLink : GameOverToMenuLink).Trigger();
    };
}

}  // namespace sagerun
