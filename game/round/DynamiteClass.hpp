#pragma once
// The dynamite item: the player aims a cursor over the shelf, the hero throws
// the stick, it flies from the hero's hand (at (388, 162) where he stands in
// the ordinary bar; the round moves Start with him) straight to the target
// and explodes there. The wick sound loops while aiming and flying.
//
// Every Draw is one frame, drawn in this order: the aiming cursor, the flying
// stick, the explosion.

#include "AssetNames.hpp"
#include <SDL.h>

#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TDynamite : public TStageObject {
   public:
    static constexpr SDL_Point kStart{388, 162};  // the hand in the ordinary bar
    // The hand of the hero throwing the stick, relative to his corner.
    static constexpr SDL_Point kHand{38, -2};

    TDynamite() = default;

    std::string DynamiteImg = img::Dynamite;  // spin "1234" in flight
    std::string ExplosionImg = img::RowdyExplosion;
    std::string AimingCursorImg = img::AimingCursor;  // "12345432", blended 220
    std::string ExplodeSound = snd::Explode;
    std::string DynamiteWickSound = snd::DynamiteWick;
    int MaxExplosionAnimPos = 10;
    int ExplosionAdjustX = -48, ExplosionAdjustY = -48;
    int MoveStep = 22;  // pixels per frame along the longer axis
    int CursorLimitX1 = 20, CursorLimitX2 = 605;
    int CursorLimitY1 = 30, CursorLimitY2 = 333;
    int CursorWidth = 40, CursorHeight = 40;
    SDL_Point Start = kStart;  // where every flight starts

    std::function<void(TDynamite&)> OnTargetConfirmed;
    std::function<void(TDynamite&, SDL_Point /*ExplosionPos*/)> OnExplode;

    // Switching aiming on starts the looped wick sound; switching it off
    // leaves the sound alone (the stick may be on its way).
    void SetAiming(bool on);
    // The cursor follows the mouse inside the limits.
    void MoveCursor(int x, int y);
    // Left button while aiming: the cursor position becomes the target.
    void ClickAt(int x, int y, int button);
    // The stick leaves the hero's hand towards the target.
    void Launch();
    void StopWick();
    // Back to idle without a sound (mode preparations).
    void Reset();

    void Draw();

    // Inspection.
    bool Aiming() const { return aiming_; }
    bool Flying() const { return flying_; }
    bool Exploding() const { return exploding_; }
    SDL_Point Cursor() const { return cursor_; }
    SDL_Point Target() const { return target_; }
    double FlightX() const { return x_; }
    double FlightY() const { return y_; }
    double StepX() const { return stepX_; }
    double StepY() const { return stepY_; }
    int ExplosionFrame() const { return explosionFrame_; }
    // Pattern of the stick and of the cursor drawn in the last frame (-1: none).
    int StickPattern() const { return stickPattern_; }
    int CursorPattern() const { return cursorPattern_; }

   private:
    void Put(const std::string& image, int x, int y, int pattern);

    bool aiming_ = false;
    SDL_Point cursor_{0, 0};
    int cursorStep_ = 0;
    bool flying_ = false;
    double x_ = kStart.x, y_ = kStart.y;
    double stepX_ = 10.0, stepY_ = 10.0;
    int flightStep_ = 0;
    SDL_Point target_{0, 0};
    bool exploding_ = false;
    int explosionFrame_ = 0;
    int stickPattern_ = -1;
    int cursorPattern_ = -1;
};

}  // namespace sagerun
