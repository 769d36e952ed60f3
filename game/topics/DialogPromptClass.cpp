/*
 * Shows a small board with either a notice and one button or a question with two. Inform and Ask
 * store the callback and then call Show, which places the board and rebuilds the buttons. Clicks
 * and keys both end in Answer, which closes the prompt and runs the callback for a yes to a
 * question. The second button counts only while question_ is set, since a notice leaves it as it
 * was.
 */
#include "topics/DialogPromptClass.hpp"

#include <sstream>

#include "gfx/BackSurface.hpp"
#include "topics/DialogPalette.hpp"

namespace sagerun {

namespace {

constexpr int kBoardWidth = 330, kBoardHeight = 130;
constexpr int kLineHeight = 16;

CanvasFont PromptFont() {
    return CanvasFont{"MS Sans Serif", 10, fsNone, dialog_palette::kInk};
}

// The text in lines no wider than `width`, split at spaces (a word that is
// wider on its own stands on its own line).
std::vector<std::string> Wrap(BackSurface& canvas, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    // Reading by words drops the original spacing: line breaks and double spaces in the text
    // become single spaces.
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // The test for an empty line lets an over-wide word through on its own and avoids adding
        // an empty line before it.
        if (!line.empty() && canvas.TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void TDialogPrompt::Show(const std::string& text, SDL_Rect area, bool question) {
    shown_ = true;
    question_ = question;
    text_ = text;
    // In an area of 640 x 480 at 0, 0 the board stands at 155, 175 and the buttons at y 265.
    board_ = {area.x + (area.w - kBoardWidth) / 2, area.y + (area.h - kBoardHeight) / 2,
              kBoardWidth, kBoardHeight};
    const int by = board_.y + kBoardHeight - 40;
    if (question) {
        // The two buttons lie 20 pixels apart around the board's middle: with the board at x 155
        // they span 230 to 310 and 330 to 410.
        yes_ = TDialogButton({board_.x + kBoardWidth / 2 - 90, by, 80, 26}, "Yes", 0, true);
        no_ = TDialogButton({board_.x + kBoardWidth / 2 + 10, by, 80, 26}, "No", 0);
    } else {
        yes_ = TDialogButton({board_.x + (kBoardWidth - 80) / 2, by, 80, 26}, "OK", -1, true);
    }
    // Set after the buttons are built, because assigning a new button replaces its OnClick too.
    yes_.OnClick = [this] { Answer(true); };
    no_.OnClick = [this] { Answer(false); };
}

void TDialogPrompt::Inform(const std::string& text, SDL_Rect area) {
    // Drops the callback of a question that was still open.
    onYes_ = nullptr;
    Show(text, area, false);
}

void TDialogPrompt::Ask(const std::string& text, SDL_Rect area, std::function<void()> onYes) {
    onYes_ = std::move(onYes);
    Show(text, area, true);
}

void TDialogPrompt::Answer(bool yes) {
    shown_ = false;
    // Moved out and cleared before the call, so that a callback which asks the next question does
    // not have its new callback wiped.
    auto onYes = std::move(onYes_);
    onYes_ = nullptr;
    if (yes && question_ && onYes) onYes();
}

bool TDialogPrompt::MouseMove(int x, int y) {
    const bool overYes = yes_.MouseMove(x, y);
    // Both buttons are updated before the results are joined; a short-circuit would leave the
    // second one lit after the mouse moved to the first.
    const bool overNo = question_ && no_.MouseMove(x, y);
    return overYes || overNo;
}

void TDialogPrompt::MouseDown(int x, int y) {
    yes_.MouseDown(x, y);
    if (question_) no_.MouseDown(x, y);
}

void TDialogPrompt::MouseUp(int x, int y) {
    yes_.MouseUp(x, y);
    // The first button's click may just have closed the prompt, so shown_ is read again.
    if (shown_ && question_) no_.MouseUp(x, y);
}

void TDialogPrompt::KeyDown(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        // On a notice the yes and no keys do the same: Answer closes it, and question_ keeps the
        // callback from running.
        case SDLK_y: Answer(true); break;
        case SDLK_ESCAPE:
        case SDLK_n: Answer(false); break;
        default: break;
    }
}

void TDialogPrompt::Draw(BackSurface& canvas) {
    using namespace dialog_palette;
    if (!shown_) return;
    const int x1 = board_.x, y1 = board_.y, x2 = x1 + board_.w, y2 = y1 + board_.h;
    // A wooden board with a parchment note pinned on it.
    canvas.FillRect(x1 + 4, y1 + 4, x2 + 4, y2 + 4, kShadow);
    canvas.FillRect(x1, y1, x2, y2, kInk);
    canvas.FillRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, kWoodDark);
    canvas.FillRect(x1 + 2, y1 + 2, x2 - 2, y1 + 4, kWood);
    canvas.FillRect(x1 + 8, y1 + 8, x2 - 8, y2 - 8, kInk);
    canvas.FillRect(x1 + 9, y1 + 9, x2 - 9, y2 - 9, kParchment);
    // Must come before the wrapping, which measures words in the canvas's current font.
    canvas.Font = PromptFont();
    const std::vector<std::string> lines = Wrap(canvas, text_, board_.w - 40);
    const int textHeight = int(lines.size()) * kLineHeight;
    // Keeps 60 pixels free for the margin and the buttons: two lines (32) start at 12 + (130 - 60
    // - 32) / 2 = 31 below the board's top. From five lines on the difference is negative and the
    // text starts at 12.
    int y = y1 + 12 + std::max(0, (board_.h - 60 - textHeight) / 2);
    for (const std::string& line : lines) {
        canvas.TextOut(x1 + (board_.w - canvas.TextWidth(line)) / 2, y, line);
        y += kLineHeight;
    }
    yes_.Draw(canvas);
    if (question_) no_.Draw(canvas);
}

}  // namespace sagerun
