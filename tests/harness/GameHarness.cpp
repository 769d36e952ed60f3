/*
 * Runs a whole game inside a test process and drives it by hand. The constructor starts SDL once
 * per process, prepares a game folder, creates the display and then the form, which is wired to
 * recorders owned by the harness. After that nothing moves by itself: time passes through Step,
 * and input is built as SDL events that all go through Route. Tests read the outcome from the
 * recorders, the form and the back surface. The destructor takes the form and display down before
 * deleting a private folder.
 */
#include "GameHarness.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "TopicFile.hpp"
#include "records/GameOptionsClass.hpp"
#include "records/NameListClass.hpp"
#include "shell/Display.hpp"
#include "shell/EventRouter.hpp"

namespace sagerun {

namespace fs = std::filesystem;

namespace {

// Recurses into folders and skips entries that are neither folder nor regular file. The target
// must not hold the files yet, since copy_file and create_symlink both fail on an existing name.
void CopyTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory()) {
            CopyTree(entry.path(), target);
        } else if (entry.is_regular_file()) {
            // The limit is 262144 bytes: a file of exactly that size is still copied, one byte
            // more makes it a link.
            const bool large = entry.file_size() > 256 * 1024;
            const bool picture = entry.path().extension() == ".dat" &&
                                 entry.path().parent_path().filename() == "DATA";
            // A link shares its content with the source folder, so tests must replace such a file
            // rather than write through it. The path is made absolute because a relative link
            // would be resolved from the link's own folder.
            if (large || picture)
                fs::create_symlink(fs::absolute(entry.path()), target);
            else
                fs::copy_file(entry.path(), target);
        }
    }
}

template <std::size_t N>
void WriteFile(const fs::path& file, const std::array<std::uint8_t, N>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(N));
}

// What a game played from the build's folder has written there (players,
// options, hall of fame, saves) stays out of the tests' folders.
void ForgetPlayedGames(const fs::path& folder) {
    std::error_code ec;
    for (const char* file : {"Names.dat", "Options.dat", "Career.hsd", "1Player.hsd", "VsComp.hsd"}) {
        fs::remove(folder / file, ec);
        fs::remove(folder / (std::string(file) + ".bad"), ec);
    }
    // Without a SAVE folder the iterator starts at its end and the loop does nothing, instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(folder / "SAVE", ec)) {
        const std::string name = entry.path().filename().string();
        const auto endsWith = [&name](std::string_view end) {
            // The size test comes first: for a name shorter than the ending the unsigned
            // subtraction would wrap and compare would throw.
            return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
        };
        if (endsWith(".sav") || endsWith(".bad") || endsWith(kRandomListSuffix))
            fs::remove(entry.path(), ec);
    }
}

// The flag is set last, so when SDL_Init throws, the next harness tries again. Driver names
// already in the environment are kept. Failure of the audio subsystem is not treated as an error.
void StartSdl() {
    static bool started = false;
    if (started) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    TTF_Init();
    started = true;
}

}  // namespace

fs::path MakePrivateGameFolder(const fs::path& source) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates harnesses
    // within one. A folder left by an earlier process with the same id is cleared first, as
    // CopyTree needs an empty target.
    const fs::path base = fs::temp_directory_path() /
                          ("sagerun-harness-" + std::to_string(getpid()) + "-" +
                           std::to_string(counter++));
    fs::remove_all(base);
    CopyTree(source, base);
    return base;
}

// options_ is declared before random_, so the seed is read from the member after the move, not
// from the emptied parameter.
GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)), random_(options_.Seed) {
    StartSdl();
    const fs::path source =
        options_.SourceFolder.empty() ? fs::path(SAGERUN_GAME_DIR) : options_.SourceFolder;
    if (options_.InPlace) {
        folder_ = source;
    } else {
        folder_ = MakePrivateGameFolder(source);
        // The splash pictures are distribution files; tests that want them add them.
        std::error_code ec;
        fs::remove(folder_ / "fsdata" / "splash1.jpg", ec);
        fs::remove(folder_ / "fsdata" / "splash2.jpg", ec);
        ForgetPlayedGames(folder_);
        // Runs after the clean-up and before the defaults, so an Options.dat or Names.dat placed
        // here survives and suppresses the default one.
        if (options_.Prepare) options_.Prepare(folder_);
        if (options_.Windowed && !fs::exists(folder_ / "Options.dat", ec)) {
            TGameOptions windowed;
            windowed.FullScreen = false;
            WriteFile(folder_ / "Options.dat", encodeOptions(windowed));
        }
        if (!options_.Players.empty() && !fs::exists(folder_ / "Names.dat", ec)) {
            TNameRecord names;
            // Stops at the shorter of the two lists: surplus players are dropped, and unfilled
            // slots keep their default.
            for (std::size_t k = 0; k < options_.Players.size() && k < names.Names.size(); ++k)
                names.Names[k] = options_.Players[k];
            WriteFile(folder_ / "Names.dat", encodeNameList(names));
        }
    }
    display_ = std::make_unique<Display>();
    MakeForm();
    // The result is not passed on; a test that expects a failed start looks at StartupError or the
    // recorded messages.
    if (options_.Boot) Boot();
}

// The host carries raw pointers and lambdas into this harness, so display_ must exist before the
// call and the harness must outlive the form.
void GameHarness::MakeForm() {
    FormHost host;
    host.Messages = &messages_;
    host.Music = &music_;
    host.Random = &random_;
    host.Screen = display_.get();
    host.RequestClose = [this] { quit_ = true; };
    host.Sounds = &sounds_;
    host.OpenURL = [this](const std::string& url) { urls_.push_back(url); };
    form_ = std::make_unique<TGame>(folder_, host);
}

// The old form goes first, while the objects it points to are still intact. The folder, display,
// opened addresses and the random generator's current state carry over to the new game.
bool GameHarness::Restart() {
    form_.reset();
    messages_ = RecordingMessageBoxes{};
    music_ = SilentMusicBox{};
    sounds_.Forget();
    quit_ = false;
    MakeForm();
    return Boot();
}

GameHarness::~GameHarness() {
    form_.reset();
    display_.reset();
    std::error_code ec;
    // Removing the tree deletes links themselves, not the source files they point to. A game run
    // in place keeps its folder.
    if (!options_.InPlace) fs::remove_all(folder_, ec);
}

bool GameHarness::Boot() {
    try {
        form_->Start();
        return true;
    } catch (const std::exception& e) {
        startupError_ = e.what();
        messages_.ShowError(e.what());
        return false;
    }
}

// Timers advance before the frame is drawn up, so a frame sees timers that fell due in it. Thirty
// frames make 990 ms of game time, however long they really take.
void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        form_->AdvanceTimers(33);
        form_->FrameTick();
    }
}

// Looks before each step and once more after the last, so a scene already showing costs no frame
// and one reached on the final step still counts.
bool GameHarness::RunUntilScene(TGameSceneValues scene, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Scene() == scene) return true;
        Step();
    }
    return Scene() == scene;
}

void GameHarness::StartRound(const RoundSetup& setup, bool skipIntro) {
    TGame& f = *form_;
    TRound& r = *f.Round;
    f.GameMode = setup.Mode;
    f.Area<TCareerArea>().CurrentSubMode = setup.SubMode;
    TLevelPlan plan;
    plan.Topic.Type = TTopicTypes::tpDefault;
    plan.Topic.Name = fs::path(setup.Topic).stem().string();
    plan.Topic.FileName = f.Folders.defTopics / setup.Topic;
    // One filled row is enough to switch from the named topic to a single-phrase file, which is
    // written before the plan refers to it.
    if (!setup.PhraseUp.empty() || !setup.PhraseLow.empty()) {
        const std::pair<std::string, std::string> rows[] = {{setup.PhraseUp, setup.PhraseLow}};
        plan.Topic.Name = "One Phrase";
        plan.Topic.FileName = writeTopicFile(f.Folders.defTopics / "One Phrase.lsd",
                                             entriesFromRows(rows));
    }
    plan.Place = setup.Place;
    plan.Bullets = setup.Bullets;
    plan.FuseTime = setup.FuseTime;
    // The mode's rules hide what it never shows.
    plan.GuessNowShown = true;
    plan.FirstTurn = setup.Turn;
    r.StartLevel(plan);
    r.WordList->LoadTopic(r.RoundTopic.FileName);
    f.GameScene.SetValue(gsMainGame);
    r.StartRound();
    if (skipIntro) RunUntilLive();
}

bool GameHarness::RunUntilLive(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (form_->Round->RoundState() == TRoundState::rsLive) return true;
        Step();
    }
    return form_->Round->RoundState() == TRoundState::rsLive;
}

// Collects from the upper row first and ignores anything outside A to Z. Rows "BAR" and "BEE" give
// "BARE".
std::string GameHarness::PhraseLetters() const {
    std::string letters;
    for (const std::string& row : {form_->Round->Bottles->AssignedWordUp(), form_->Round->Bottles->AssignedWordBottom()})
        for (char c : row)
            if (c >= 'A' && c <= 'Z' && letters.find(c) == std::string::npos) letters += c;
    return letters;
}

// nth counts from zero and drops only on letters absent from the phrase. For "ZOO", 0 gives Y and
// 1 gives X; when too few letters are missing the result is 0.
char GameHarness::MissingLetter(int nth) const {
    const std::string letters = PhraseLetters();
    for (char c = 'Z'; c >= 'A'; --c)
        if (letters.find(c) == std::string::npos && nth-- == 0) return c;
    return 0;
}

// Each event gets a fresh LoopState, so a quit is latched in quit_ here; Restart clears it.
void GameHarness::Route(const SDL_Event& e) {
    LoopState loop;
    // Surface coordinates are passed straight through (no window scaling).
    RouteEvent(e, *form_, nullptr, loop);
    if (loop.Quit) quit_ = true;
}

void GameHarness::MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Route(e);
}

void GameHarness::MouseDown(int x, int y, int button) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = Uint8(button);
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = 1;
    Route(e);
}

void GameHarness::MouseUp(int x, int y, int button) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = Uint8(button);
    e.button.x = x;
    e.button.y = y;
    Route(e);
}

// The move comes first so that the game sees the pointer at the spot before the button goes down
// there.
void GameHarness::Click(int x, int y, int button) {
    MouseMove(x, y);
    MouseDown(x, y, button);
    MouseUp(x, y, button);
}

void GameHarness::Wheel(int x, int y, int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    Route(e);
}

void GameHarness::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = modifiers;
    Route(e);
}

void GameHarness::Type(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event's text field holds 32 bytes with the terminator, so longer text is cut; send it in
    // several calls.
    SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
    Route(e);
}

void GameHarness::FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Route(e);
}

void GameHarness::FocusGained() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Route(e);
}

SDL_Surface* GameHarness::BackSurface() const { return form_->Surface->Surface(); }

// The coordinates must lie inside the surface, as nothing checks them. Rows are stepped in bytes
// by pitch, which may exceed the width times four; the mask drops the unused top byte so colours
// compare as plain RGB.
Uint32 GameHarness::PixelAt(int x, int y) const {
    SDL_Surface* s = BackSurface();
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0x00FFFFFF;
}

bool GameHarness::SaveFrame(const fs::path& png) const {
    return IMG_SavePNG(BackSurface(), png.c_str()) == 0;
}

}  // namespace sagerun
