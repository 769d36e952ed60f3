#pragma once
// The gunslinger chooser of a match between two players: player 1 moves his
// choice with the arrow keys, player 2 clicks his gunslinger. Each choice
// wears its player's tag and name; the two players never share a gunslinger.

#include "GeneralDataClass.hpp"
#include "modes/versus/FigureChooserClass.hpp"

namespace sagerun {

class TVSHumanCharacters : public TFigureChooser {
   public:
    TVSHumanCharacters();

    std::string SelectErrorSound = snd::CharSelectError;
    std::string RowdyImg = img::CharSelRowdy, MexicanImg = img::CharSelMexican;
    std::string IndianImg = img::CharSelIndian, OldmanImg = img::CharSelOldman;
    std::string BossImg = img::CharSelBoss;
    std::string ControlIconImg = img::VsControlIcons;  // 0 player 1, 1 player 2
    std::string CharNamesImg = img::VsCharNames;       // by character
    bool RowdyEnabled = true, MexicanEnabled = true, IndianEnabled = true, OldmanEnabled = true,
         BossEnabled = true;
    TVersusCharTypes Player1CharType = TVersusCharTypes::chMexican;
    TVersusCharTypes Player2CharType = TVersusCharTypes::chRowdy;
    int NameAdjustX = -9, NameAdjustY = 33;

    void Draw() override;
    // Player 2's click.
    void ClickAt(int x, int y) override;
    void ResetChoice();
    // Player 1's arrow keys.
    void SelectLeft();
    void SelectRight();
    void EnableAll();

   private:
    void SelectPlayer1(const std::vector<int>& order);
};

}  // namespace sagerun
