#pragma once
// The challenger chooser of the versus selection: the four challengers on
// the stage, the chosen one in the light. A click or the arrow keys choose.

#include "GeneralDataClass.hpp"
#include "modes/versus/FigureChooserClass.hpp"

namespace sagerun {

class TVSCompChallengers : public TFigureChooser {
   public:
    TVSCompChallengers();

    std::string MexicanImg = img::CharSelMexican, IndianImg = img::CharSelIndian;
    std::string OldmanImg = img::CharSelOldman, BossImg = img::CharSelBoss;
    bool MexicanEnabled = true, IndianEnabled = true, OldmanEnabled = true, BossEnabled = true;
    TBanditTypes CharType = TBanditTypes::bdOldman;  // the chosen challenger

    void Draw() override;
    void ClickAt(int x, int y) override;
    void SelectFirst();
    // The arrow keys: the next challenger to the left or right, round the
    // stage.
    void SelectLeft();
    void SelectRight();
    void EnableAll();
};

}  // namespace sagerun
