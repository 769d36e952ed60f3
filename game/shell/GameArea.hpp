#pragma once
// A part of the game that brings its own screens: it owns the links and
// objects they show, wires what they do, and describes each of its screens
// once in the screen table. The main form creates the areas and knows none
// of their insides; a game mode is an area too (modes/ModeTable).

#include <string>

namespace sagerun {

class TScreenTable;

class TGameArea {
   public:
    virtual ~TGameArea() = default;
    // The area's part of the game state set at start-up.
    virtual void InitState() {}
    // Reads what the area keeps on disk, once at start-up, in the order the
    // areas were created (after InitState, before the options are applied).
    // Returns what the player must be told ("" for nothing); the form shows
    // the texts of all areas together in one message box.
    virtual std::string ReadFiles() { return {}; }
    // The splash has given way to the menu (the menu music follows).
    virtual void SplashEnded() {}
    // The game is closing (the quit link, the window's close, a logout or
    // SIGTERM): writes once more what the area keeps. Returns what could not
    // be written ("" when all went well).
    virtual std::string Closing() { return {}; }
    virtual void DescribeScreens(TScreenTable& screens) = 0;
};

}  // namespace sagerun
