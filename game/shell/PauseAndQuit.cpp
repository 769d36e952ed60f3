// The pause, the round's panel menu and the way out of the game to the
// Quillbox topic writer: operations of the main form that several screens
// share.

#include <system_error>

#include "AssetNames.hpp"
#include "shell/DistributionHooks.hpp"
#include "shell/PauseArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

void TGame::PauseGame() {
    Host.Music->PauseMusic();
    Round->StopRoundLoops();
    Round->Paused = true;
    GameScene.SetValue(gsPaused);
}

void TGame::ResumeGame() {
    Host.Music->ResumeMusic();
    Round->Paused = false;
    GameScene.SetValue(gsMainGame);
}

// The frozen round: a black panel over the shelf, the pause sign, the frame
// of the round and its controls (the panel-menu link is the pause screen's).
void TGame::DrawPausedFrame() {
    DrawPanel(13, 30);
    ReleaseCanvas();
    DrawImage(img::GamePaused, 268, 165);
    Round->DrawFrozenControls();
}

void TGame::OpenPanelMenu() {
    PausedBeforePanel = Round->Paused;
    const bool fromPause = GameScene.Value() == gsPaused;
    PauseGame();
    Area<TPauseArea>().ShowPanelMenu(fromPause);
}

void TGame::PanelBack() {
    if (PausedBeforePanel)
        PauseGame();
    else
        ResumeGame();
}

void TGame::StartQuillbox() {
    if (!Host.Messages->Confirm("Quit this game and run the Quillbox program?")) return;
    std::error_code ec;
    const auto program = std::filesystem::absolute(Folders.game / "TOPIC" / "Quillbox", ec);
    std::string why;
    if (ec || !SpawnProgram(program, &why)) {
        Host.Messages->ShowError("Cannot start " + program.string() + ": " +
                                 (ec ? ec.message() : why));
        return;
    }
    CloseGame();
}

}  // namespace sagerun
