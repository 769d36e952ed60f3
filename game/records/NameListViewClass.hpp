#pragma once
// The player list as the selection dialog shows it: the six slots in Arial
// 11 bold, light beige, the selected one yellow inside a yellow frame. A left
// click on a line holding a name selects it (the list's own geometry decides).

#include <functional>

#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TNameList;

class TNameListView : public TStageObject, public TScreenObject {
   public:
    explicit TNameListView(TNameList& list) : list_(list) {}

    // A click changed the selection.
    std::function<void()> OnSelected;

    void Draw() override;
    void MouseDown(int button, int x, int y) override;

   private:
    TNameList& list_;
};

}  // namespace sagerun
