#pragma once
// A link that stays pressed once clicked (frame 2 while Activated); two of
// them make a pair of radio buttons. Only the owner clears Activated.

#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TStillGameLink : public TGameLink {
public:
    bool Activated = false;

    int CurrentFrame() const override {
        if (!Visible()) return -1;
        return Activated ? 2 : TGameLink::CurrentFrame();
    }

protected:
    void BeforeClick() override { Activated = true; }
};

}  // namespace sagerun
