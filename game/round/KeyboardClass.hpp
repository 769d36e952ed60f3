#pragma once
// The on-screen alphabet below the shelf. A letter is picked by clicking its
// key or typing it; used letters are greyed out. The keyboard knows nothing
// of the phrase: the round marks keys used and switches it on and off.
//
// Keys move from free to used within a round (through pressed when clicked)
// and are freed only by ResetKeys. At most one pick is accepted per frame.

#include "AssetNames.hpp"
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TKeyboard : public TStageObject {
public:
    enum TKeyState : std::uint8_t {
        ksFree = 0,         // can be picked
        ksUsed = 1,         // picked or eliminated
        ksPressed = 2,      // a free key just clicked (it fired); until the button is released
        ksPressedUsed = 3,  // a used key just clicked (nothing fired); until release
    };
    static constexpr int kKeys = 26;
    static constexpr int kCoolDown = 30;  // ms of frames before the next input counts

    // 130 patterns: group * 26 + (letter index - 1); groups 0 free, 1 hovered,
    // 2 used, 3 pressed, 4 pressed-used.
    std::string KeyboardImg = img::Keys;
    std::string DisabledImg = img::KeyboardDisabled;
    int KeyWidth = 32, KeyHeight = 30;  // hit rectangle of a key, edges included
    int Left = 200, Top = 355;          // place of the disabled overlay only
    bool Enabled = true;                // input and hover only while true

    // An accepted pick; the letter is always a capital.
    std::function<void(TKeyboard&, char /*AKey*/)> OnNewKey;
    // HoverAt found an enabled key under the mouse: show the hand cursor.
    std::function<void(TKeyboard&)> OnHandCursor;

    // Cool-down step, then the 26 keys and, while disabled, the overlay.
    void Draw();
    void PressAt(int x, int y);
    void ReleaseKeys();
    void HoverAt(int x, int y);
    void TypeKey(char c);
    void MarkKeyUsed(char c);
    void MarkKeysUsed(const std::string& letters);
    void ResetKeys();
    std::string FreeKeys() const;

    TKeyState KeyState(char letter) const;  // ksUsed for a non-letter
    int HoveredKey() const { return hovered_; }  // 1..26, 0 for none
    bool OverKey() const { return overKey_; }
    int CoolDown() const { return coolDown_; }
    // Top-left corner of the key of a letter A..Z (index 1..26).
    static SDL_Point KeyPosition(int index);
    // Index 1..26 of the first key (A..Z) whose rectangle holds the point, 0 for none.
    int KeyAt(int x, int y) const;

private:
    bool Ready() const { return Enabled && coolDown_ >= kCoolDown; }

    TKeyState keys_[kKeys] = {};
    int hovered_ = 0;
    bool overKey_ = false;
    int coolDown_ = 0;
};

}  // namespace sagerun
