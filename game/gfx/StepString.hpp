#pragma once
// Step strings: one character per frame step. A player keeps its position
// (0 before the first step, 1..length while playing).

#include <string>

namespace sagerun {

struct StepPlayer {
    std::string Steps;
    int Pos = 0;
    bool Looping = true;

    // Advances one step and returns the character now current ('\0' for an
    // empty string). Looping strings restart at step 1; one-shot strings
    // hold their last step.
    char Step() {
        if (Steps.empty()) return '\0';
        ++Pos;
        if (Pos > int(Steps.size())) Pos = Looping ? 1 : int(Steps.size());
        return Steps[Pos - 1];
    }
    bool AtEnd() const { return !Steps.empty() && Pos >= int(Steps.size()); }
    void Restart() { Pos = 0; }
};

// Frame of a frame sequence counted from 1: digit d draws frame d-1, '0'
// draws nothing (-1); 'A', 'B', 'C' stand for frames 9, 10, 11.
inline int FrameFromOne(char c) {
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'C') return 9 + (c - 'A');
    return -1;
}

// Frame of a sequence counted from 0: digit d draws frame d.
inline int FrameFromZero(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'C') return 10 + (c - 'A');
    return -1;
}

inline int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace sagerun
