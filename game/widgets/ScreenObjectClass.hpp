#pragma once
// Something a screen shows: it draws itself once per frame and may take the
// mouse. A screen lists its objects once, in the order they are drawn and
// handed the mouse; each object decides by itself whether a point concerns it.

namespace sagerun {

class TScreenObject {
   public:
    virtual ~TScreenObject() = default;
    virtual void Draw() {}
    virtual void MouseMove(int x, int y) {}
    virtual void MouseDown(int button, int x, int y) {}
    virtual void MouseUp(int button, int x, int y) {}
};

}  // namespace sagerun
