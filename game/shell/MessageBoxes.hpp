#pragma once
// The standard message and confirmation boxes. The game asks through this
// interface, so tests can answer and read what was shown.

#include <cstddef>
#include <string>

namespace sagerun {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void ShowError(const std::string& text) = 0;
    // Yes (true) or Cancel (false).
    virtual bool Confirm(const std::string& text) = 0;
};

class Display;

// The text broken into lines of at most `width` characters at its spaces (a
// longer word keeps its own line); the lines it had stay.
std::string WrapForBox(const std::string& text, std::size_t width = 64);

// Real boxes on the desktop; the game leaves full screen first so the box is
// never hidden behind the game. Every error is also written to standard error
// (escaped). Without a desktop (SDL's dummy or offscreen video) no box is
// shown and a confirmation is answered Cancel.
class SdlMessageBoxes : public MessageBoxes {
public:
    explicit SdlMessageBoxes(Display* display) : display_(display) {}
    void SetDisplay(Display* display) { display_ = display; }
    void ShowError(const std::string& text) override;
    bool Confirm(const std::string& text) override;

private:
    Display* display_;
};

}  // namespace sagerun
