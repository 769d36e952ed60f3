/*
 * Hands out a scene's description by reference and marks it taken, so a second request for that
 * scene throws.
 */
#include "shell/ScreenClass.hpp"

#include <stdexcept>
#include <string>

namespace sagerun {

TScreen& TScreenTable::Describe(TGameSceneValues scene) {
    if (described_[scene])
        throw std::logic_error(std::string("the screen ") + SceneName(scene) +
                               " is described twice");
    described_[scene] = true;
    return screens_[scene];
}

}  // namespace sagerun
