// Sagerun: the program entry. Opens the window, starts the main form and runs
// the message loop with the idle-driven frame timer (at most one frame every
// 33 ms, none while the game is not the active application).
//
// SAGERUN_EXIT_AT_MENU (any value) makes the game print "sagerun: menu
// reached" and end once the first frame of the main menu is drawn; tests use
// it to see that a game folder starts. SAGERUN_TRACE=1 prints the start-up's
// phases (shell/StartupTrace.hpp). The command line: shell/GameCommandLine.hpp.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GamePaths.hpp"
#include "RandomSource.hpp"
#include "audio/AudioDevice.hpp"
#include "audio/MusicBoxClass.hpp"
#include "shell/Display.hpp"
#include "shell/EventRouter.hpp"
#include "shell/GameCommandLine.hpp"
#include "shell/MessageBoxes.hpp"
#include "shell/StartupTrace.hpp"
#include "shell/Game.hpp"

using namespace sagerun;

namespace {

// Start-up and the message loop; returns the exit status. Throws when the
// game cannot start.
int RunGame(Display& display, MessageBoxes& messages, std::optional<bool> fullScreen) {
    // Without a sound device the game plays silently.
    AudioDevice audio;
    if (!audio.Open()) std::fprintf(stderr, "sagerun: no sound: %s\n", audio.Error().c_str());
    TracePhase("sound device");
    const GameFolders folders = gameFolders(executableFolder());
    TMusicBox music(audio, folders.music);
    TracePhase("music loaded");
    RandomSource random;
    LoopState loop;
    FormHost host;
    host.Messages = &messages;
    host.Music = &music;
    host.Random = &random;
    host.Screen = &display;
    host.RequestClose = [&loop] { loop.Quit = true; };
    host.Audio = &audio;
    host.FullScreenThisRun = fullScreen;
    TGame form(folders.game, host);
    form.Start();
    TracePhase("start-up done");

    const bool exitAtMenu = std::getenv("SAGERUN_EXIT_AT_MENU") != nullptr;
    SDL_StartTextInput();
    Uint64 lastFrame = SDL_GetTicks64(), lastTimers = lastFrame;
    bool firstFrame = true, menuShown = false;
    while (!loop.Quit) {
        const Uint64 now = SDL_GetTicks64();
        form.AdvanceTimers(int(now - lastTimers));
        lastTimers = now;
        SDL_Event event;
        if (loop.Active) {
            // The first frame is drawn at once; then one every 33 ms.
            const Uint64 due = firstFrame ? now : lastFrame + 33;
            const int wait = now >= due ? 0 : int(due - now);
            if (SDL_WaitEventTimeout(&event, wait)) {
                RouteEvent(event, form, &display, loop);
                while (!loop.Quit && SDL_PollEvent(&event)) RouteEvent(event, form, &display, loop);
            }
            if (!loop.Quit && loop.Active && (firstFrame || SDL_GetTicks64() >= lastFrame + 33)) {
                lastFrame = SDL_GetTicks64();
                form.FrameTick();
                if (firstFrame) TracePhase("first frame");
                firstFrame = false;
                // A first start asks for the player's name over the menu.
                const TGameSceneValues scene = form.GameScene.Value();
                if (!menuShown && (scene == gsMenu || scene == gsAddPlayer)) {
                    menuShown = true;
                    TracePhase("first menu frame");
                }
                if (exitAtMenu && (scene == gsMenu || scene == gsAddPlayer)) {
                    std::printf("sagerun: menu reached\n");
                    std::fflush(stdout);
                    loop.Quit = true;
                }
            }
        } else if (SDL_WaitEventTimeout(&event, 100)) {
            RouteEvent(event, form, &display, loop);
            lastFrame = SDL_GetTicks64();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const GameCommandLine line = ParseGameCommandLine(std::vector<std::string>(argv, argv + argc));
    if (line.action != GameCommandLine::Action::Play) {
        std::fprintf(line.action == GameCommandLine::Action::Wrong ? stderr : stdout, "%s\n",
                     line.text.c_str());
        return line.ExitStatus();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "sagerun: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    TracePhase("video started");
    SDL_InitSubSystem(SDL_INIT_AUDIO);  // without a sound device the game plays silently
    TracePhase("audio started");
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    TTF_Init();

    // The window outlives the game, so that a start-up error is shown over it
    // before the program ends.
    SdlMessageBoxes messages(nullptr);
    std::unique_ptr<Display> display;
    int exitCode = 0;
    try {
        display = std::make_unique<Display>();
        TracePhase("window and renderer");
        messages.SetDisplay(display.get());
        exitCode = RunGame(*display, messages, line.fullScreen);
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
        exitCode = 1;
    }
    messages.SetDisplay(nullptr);
    display.reset();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}
