#pragma once
// The mouse cursor the game asks for: the arrow unless an object under the
// mouse wants the hand. The main form sets the arrow at the start of every
// mouse move, the objects of the scene may ask for the hand, and the form
// shows the result once the move has been routed. While an item takes aim
// the pointer is hidden (its own mark shows where it aims).

namespace sagerun {

struct TMouseCursor {
    bool Hand = false;
    bool Hidden = false;
    void SetArrow() { Hand = false; }
    void SetHand() { Hand = true; }
};

}  // namespace sagerun
