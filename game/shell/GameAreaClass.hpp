#pragma once
// A part of the game that brings its own screens: it owns the links and
// objects they show, wires what they do, and describes each of its screens
// once in the screen table. The main form creates the areas and knows none
// of their insides; a game mode is an area too (modes/ModeTable).

namespace sagerun {

class TScreenTable;

class TGameArea {
   public:
    virtual ~TGameArea() = default;
    // The area's part of the game state set at start-up.
    virtual void InitState() {}
    // The splash has given way to the menu (the menu music follows).
    virtual void SplashEnded() {}
    virtual void DescribeScreens(TScreenTable& screens) = 0;
};

}  // namespace sagerun
