// The scene-change handler and the frame of every scene, both read from the
// screen table: a screen is described once, by the area that owns it.

#include "audio/MusicPlayer.hpp"
#include "shell/Game.hpp"

namespace sagerun {

std::filesystem::path TGame::DataFile(const std::string& name) const {
    return Folders.data / name;
}

// A scene's background that cannot be loaded is told once; the scene still
// changes and is drawn on black.
void TGame::LoadBackground(const std::string& name) {
    const std::string fault =
        BackgroundPicture->LoadOrBlank(DataFile(name), kSurfaceWidth, kSurfaceHeight);
    if (!fault.empty()) Host.Messages->ShowError(fault);
}
void TGame::LoadSplash(const std::string& name) {
    BackgroundPicture->LoadFromFile(Folders.fsData / name);
}
// A panel that cannot be loaded is told once and left out; its links and
// the scene change work all the same.
void TGame::LoadPanel(const std::string& name) {
    const std::string fault = PanelPicture->LoadOrNothing(DataFile(name));
    if (!fault.empty()) Host.Messages->ShowError(fault);
}
void TGame::LoadSecondPanel(const std::string& name) {
    const std::string fault = SecondPanelPicture->LoadOrNothing(DataFile(name));
    if (!fault.empty()) Host.Messages->ShowError(fault);
}

// The picture helpers never stop a frame: a picture that cannot be drawn is
// simply not drawn.
void TGame::DrawBackground() {
    Surface->Draw(0, 0, *BackgroundPicture);
}
void TGame::DrawSplash() {
    Surface->StretchDraw(SDL_Rect{0, 0, kSurfaceWidth, kSurfaceHeight}, *BackgroundPicture);
}
void TGame::DrawPanel(int x, int y) {
    Surface->Draw(x, y, *PanelPicture);
}
void TGame::DrawSecondPanel(int x, int y) {
    Surface->Draw(x, y, *SecondPanelPicture);
}
void TGame::DrawImage(const std::string& name, int x, int y) {
    DrawFrame(Surface->Surface(), Images.FindImage(name), x, y, 0);
}

namespace {
std::string Picked(const std::function<std::string()>& picture) {
    return picture ? picture() : std::string();
}
}  // namespace

// Works on the new scene only; the scene holder still reads the old one.
void TGame::SceneChanged(TGameScene&, TGameSceneValues, TGameSceneValues scene) {
    const TScreen& screen = Screens[scene];
    // 1. Background and panels of the new scene.
    if (const std::string name = Picked(screen.Background); !name.empty()) LoadBackground(name);
    if (const std::string name = Picked(screen.Panel); !name.empty()) LoadPanel(name);
    if (const std::string name = Picked(screen.SecondPanel); !name.empty()) LoadSecondPanel(name);
    // 2, 3. What else the screen sets up on entering.
    if (screen.Enter) screen.Enter();
    // 4. The round's looping sounds never follow the player out of a round.
    if (!screen.RoundGoesOn) Round->StopRoundLoops();
    // 5. Music of the new scene.
    if (screen.Music) {
        const int kind = screen.Music();
        if (kind != kMusicUnchanged) Host.Music->PlayTrack(kind);
    }
}

// The screen back to front: the screen beneath a dialog, the background, the
// panels, the screen's own picture, then its objects.
void TGame::DrawScene(TGameSceneValues scene) {
    const TScreen& screen = Screens[scene];
    if (screen.Beneath)
        if (const auto beneath = screen.Beneath(); beneath && *beneath != scene)
            DrawScene(*beneath);
    if (screen.DrawsBackground) DrawBackground();
    if (screen.PanelAt) DrawPanel(screen.PanelAt->x, screen.PanelAt->y);
    if (screen.SecondPanelAt) DrawSecondPanel(screen.SecondPanelAt->x, screen.SecondPanelAt->y);
    if (screen.Frame) screen.Frame();
    ReleaseCanvas();
    for (TScreenObject* object : screen.Objects) object->Draw();
}

}  // namespace sagerun
