// The real `sagerun` on a bare X server (Xvfb, no window manager), wider than
// 4:3 so that the sides must stay black. The picture in a 640 x 480 window is
// the reference; the full screen and a window resized from outside must show
// the whole of it, scaled with its shape kept, the rest black. A zoomed crop
// (the renderer scaling for a size the window never got) differs from the
// reference far more than the menu's own animations make two moments differ.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace sagerun {
// From the harness (its header is not included: Xlib's macros clash with it).
std::filesystem::path MakePrivateGameFolder(const std::filesystem::path& source);
}  // namespace sagerun

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

constexpr int kScreenW = 1024, kScreenH = 600;

std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(at, end - at)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        at = end + 1;
    }
    return {};
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const fs::path& errFile) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// An Xvfb of its own for the test, on a display number it picks itself.
class BareXServer {
public:
    BareXServer() {
        const std::string xvfb = FindProgram("Xvfb");
        if (xvfb.empty()) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
        // A failed request fails the test's expectations, not the program.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    }
    ~BareXServer() {
        if (display_) XCloseDisplay(display_);
        Stop(pid_);
    }
    ::Display* X() const { return display_; }
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    ::Display* display_ = nullptr;
};

struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // 0xRRGGBB
    std::uint32_t At(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

Picture Capture(::Display* x, int left, int top, int w, int h) {
    Picture p;
    XImage* image = XGetImage(x, DefaultRootWindow(x), left, top, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) return p;
    p.w = w;
    p.h = h;
    p.px.resize(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) p.px[std::size_t(y) * w + xx] = XGetPixel(image, xx, y) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

// The game's top-level window, once it is mapped.
Window GameWindow(::Display* x) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable) found = children[i];
        }
        if (children) XFree(children);
    }
    return found;
}

Rect WindowRect(::Display* x, Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(x, w, &a);
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &rx, &ry, &child);
    return {rx, ry, a.width, a.height};
}

// Mean difference per colour channel between the reference and the part of
// the picture where it should be shown, sampled at the reference's pixels.
double Difference(const Picture& reference, const Picture& shot, const Rect& where) {
    double sum = 0;
    for (int y = 0; y < reference.h; ++y)
        for (int x = 0; x < reference.w; ++x) {
            const int sx = where.x + (2 * x + 1) * where.w / (2 * reference.w);
            const int sy = where.y + (2 * y + 1) * where.h / (2 * reference.h);
            const std::uint32_t a = reference.At(x, y), b = shot.At(sx, sy);
            for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        }
    return sum / (3.0 * reference.w * reference.h);
}

// Share of the pixels outside `where` that are not black.
double LitOutside(const Picture& shot, const Rect& where) {
    long lit = 0, all = 0;
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x) {
            if (x >= where.x && x < where.x + where.w && y >= where.y && y < where.y + where.h) continue;
            ++all;
            lit += shot.At(x, y) != 0;
        }
    return all ? double(lit) / double(all) : 0.0;
}

// Where a 640 x 480 picture letterboxed into w x h lies.
Rect Letterboxed(int w, int h) {
    const double scale = std::min(w / 640.0, h / 480.0);
    const int pw = int(std::floor(640 * scale)), ph = int(std::floor(480 * scale));
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

class RunningGame {
public:
    RunningGame(const BareXServer& x, const std::string& displayOption) {
        folder_ = sagerun::MakePrivateGameFolder(SAGERUN_GAME_DIR);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0) continue;
            env.push_back(v);
        }
        env.push_back("DISPLAY=" + x.Name());
        env.push_back("SDL_VIDEODRIVER=x11");
        env.push_back("SAGERUN_TRACE=1");
        err_ = folder_ / "stderr.txt";
        pid_ = Spawn({(folder_ / "sagerun").string(), displayOption}, env, err_);
    }
    ~RunningGame() {
        Stop(pid_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Waits for the first frame of the menu, then lets a few more be shown.
    bool ShowsTheMenu() {
        for (int i = 0; i < 600; ++i) {
            if (ReadText(err_).find("first menu frame") != std::string::npos) {
                std::this_thread::sleep_for(700ms);
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    std::string Said() const { return ReadText(err_); }

private:
    fs::path folder_, err_;
    pid_t pid_ = -1;
};

class BareDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FindProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_NE(x.X(), nullptr) << "Xvfb did not start";
    }
    BareXServer x;
};

TEST_F(BareDisplayTest, TheWholePictureShowsLetterboxedInFullScreenAndInAResizedWindow) {
    Picture reference;
    {
        RunningGame game(x, "--windowed");
        ASSERT_TRUE(game.ShowsTheMenu()) << game.Said();
        const Window w = GameWindow(x.X());
        ASSERT_NE(w, 0u);
        const Rect r = WindowRect(x.X(), w);
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kScreenW && r.y + r.h <= kScreenH)
            << r.x << "," << r.y << " " << r.w << "x" << r.h;
        ASSERT_EQ(r.w, 640);
        ASSERT_EQ(r.h, 480);
        reference = Capture(x.X(), r.x, r.y, r.w, r.h);
        ASSERT_EQ(reference.w, 640);

        // Someone else gives the window another size and place (a tiling
        // desktop would): the picture follows.
        const struct { int w, h; } sizes[] = {{900, 500}, {500, 580}, {640, 480}};
        for (const auto& size : sizes) {
            XMoveResizeWindow(x.X(), w, 0, 0, unsigned(size.w), unsigned(size.h));
            XSync(x.X(), False);
            std::this_thread::sleep_for(700ms);
            const Picture shot = Capture(x.X(), 0, 0, size.w, size.h);
            ASSERT_EQ(shot.w, size.w);
            const Rect where = Letterboxed(size.w, size.h);
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
            EXPECT_LT(Difference(reference, shot, where), 12.0);
            EXPECT_LT(LitOutside(shot, where), 0.01);  // a column of rounding at most
            // The bars are black right beside the picture.
            if (where.x >= 4) {
                EXPECT_EQ(shot.At(where.x - 3, size.h / 2), 0u);
            }
            if (where.y >= 4) {
                EXPECT_EQ(shot.At(size.w / 2, where.y - 3), 0u);
            }
        }
    }
    {
        RunningGame game(x, "--fullscreen");
        ASSERT_TRUE(game.ShowsTheMenu()) << game.Said();
        const Rect r = WindowRect(x.X(), GameWindow(x.X()));
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.w, kScreenW);
        EXPECT_EQ(r.h, kScreenH);
        const Picture shot = Capture(x.X(), 0, 0, kScreenW, kScreenH);
        ASSERT_EQ(shot.w, kScreenW);
        const Rect where = Letterboxed(kScreenW, kScreenH);
        EXPECT_EQ(where.x, 112);
        EXPECT_LT(Difference(reference, shot, where), 12.0);
        EXPECT_EQ(LitOutside(shot, where), 0.0);
        EXPECT_EQ(shot.At(where.x - 1, 300), 0u);
        EXPECT_NE(shot.At(where.x + 20, 300), 0u);  // the picture starts there
    }
}

}  // namespace
