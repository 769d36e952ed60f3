/*
 * Tracks the state of 26 letter keys and turns clicks and typed characters into picks reported
 * through OnNewKey. PressAt and TypeKey share one cool-down, which they reset and Draw refills, so
 * input depends on Draw being called regularly. Clicked keys stay pressed until ReleaseKeys, while
 * typed ones become used at once. Key indexes run from 1 to 26, with 0 for no key.
 */
#include "round/KeyboardClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// Three alphabetical rows of 9, 9 and 8 keys, 32 pixels apart, each nudged
// a pixel or two for a hand-made look.
constexpr SDL_Point kKeyPositions[TKeyboard::kKeys] = {
    {206, 380}, {238, 379}, {270, 380}, {302, 379}, {334, 378}, {366, 379}, {398, 380},
    {430, 379}, {462, 380},  // A..I
    {213, 410}, {245, 410}, {277, 411}, {309, 410}, {341, 409}, {373, 410}, {405, 411},
    {437, 410}, {469, 410},  // J..R
    {226, 441}, {258, 442}, {290, 442}, {322, 443}, {354, 440}, {386, 441}, {418, 442},
    {450, 441},  // S..Z
};

int LetterIndex(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0;
}

}  // namespace

SDL_Point TKeyboard::KeyPosition(int index) {
    if (index < 1 || index > kKeys) return {0, 0};
    return kKeyPositions[index - 1];
}

int TKeyboard::KeyAt(int x, int y) const {
    for (int i = 1; i <= kKeys; ++i) {
        const SDL_Point k = kKeyPositions[i - 1];
        // With edges included, neighbouring rectangles overlap. The point (238, 390) lies on both
        // A and B, and the scan order gives it to A.
        if (x >= k.x && x <= k.x + KeyWidth && y >= k.y && y <= k.y + KeyHeight) return i;
    }
    return 0;
}

void TKeyboard::PressAt(int x, int y) {
    if (!Ready()) return;
    // Reset before the hit test, so a click that misses every key also starts the wait.
    coolDown_ = 0;
    const int i = KeyAt(x, y);
    if (i == 0) return;
    TKeyState& key = keys_[i - 1];
    if (key == ksFree) {
        // The state changes before the callback, so a handler that asks for FreeKeys no longer
        // finds this letter.
        key = ksPressed;
        if (OnNewKey) OnNewKey(*this, char('A' + i - 1));
    } else if (key == ksUsed) {
        key = ksPressedUsed;
    }
}

void TKeyboard::ReleaseKeys() {
    for (TKeyState& key : keys_)
        if (key == ksPressed || key == ksPressedUsed) key = ksUsed;
}

void TKeyboard::HoverAt(int x, int y) {
    hovered_ = 0;
    // Set again below even while the keyboard is disabled, unlike hovered_, which needs Enabled.
    overKey_ = false;
    const int i = KeyAt(x, y);
    if (i == 0) return;
    overKey_ = true;
    if (!Enabled) return;
    hovered_ = i;
    if (OnHandCursor) OnHandCursor(*this);
}

void TKeyboard::TypeKey(char c) {
    if (!Ready()) return;
    coolDown_ = 0;
    const int i = LetterIndex(c);
    if (i == 0) return;
    // Only a free key picks. A key still held down after a click has already
    // fired, so typing its letter must not pick it a second time.
    TKeyState& key = keys_[i - 1];
    if (key != ksFree) return;
    // Typing has no release to wait for, so the pressed state is skipped.
    key = ksUsed;
    if (OnNewKey) OnNewKey(*this, char('A' + i - 1));
}

// Greys the key without raising OnNewKey, whatever its state was; non-letters are ignored.
void TKeyboard::MarkKeyUsed(char c) {
    const int i = LetterIndex(c);
    if (i != 0) keys_[i - 1] = ksUsed;
}

void TKeyboard::MarkKeysUsed(const std::string& letters) {
    for (char c : letters) MarkKeyUsed(c);
}

void TKeyboard::ResetKeys() {
    for (TKeyState& key : keys_) key = ksFree;
}

std::string TKeyboard::FreeKeys() const {
    std::string s;
    for (int i = 1; i <= kKeys; ++i)
        if (keys_[i - 1] == ksFree) s += char('A' + i - 1);
    return s;
}

TKeyboard::TKeyState TKeyboard::KeyState(char letter) const {
    const int i = LetterIndex(letter);
    return i == 0 ? ksUsed : keys_[i - 1];
}

void TKeyboard::Draw() {
    // Time accrues only while enabled and stops at the threshold. With a 10 ms interval, input is
    // accepted again after three frames.
    if (Enabled) coolDown_ = std::min(coolDown_ + DXTimerInterval, kCoolDown);
    if (!DXDraw || !DXImageList) return;
    SDL_Surface* dest = DXDraw->Surface();
    const ImageItem& keysImg = DXImageList->FindImage(KeyboardImg);
    for (int i = 1; i <= kKeys; ++i) {
        int group = 0;
        switch (keys_[i - 1]) {
            // Enabled is checked again because hovered_ keeps its value until the next HoverAt,
            // even if the keyboard was switched off meanwhile.
            case ksFree: group = (Enabled && hovered_ == i) ? 1 : 0; break;
            case ksUsed: group = 2; break;
            case ksPressed: group = 3; break;
            case ksPressedUsed: group = 4; break;
        }
        const SDL_Point k = kKeyPositions[i - 1];
        // A used C draws pattern 2 * 26 + 2 = 54.
        DrawFrame(dest, keysImg, k.x, k.y, group * kKeys + (i - 1));
    }
    if (!Enabled)
        DrawFrame(dest, DXImageList->FindImage(DisabledImg), Left + 140, Top + 15, 0);
}

}  // namespace sagerun
