/*
 * Hands each scene's description out by reference to be filled in, while objects from other areas
 * wait in a separate list until Finish appends them.
 */
#include "shell/Screen.hpp"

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

void TScreenTable::AddObject(TGameSceneValues scene, TScreenObject* object) {
    added_[scene].push_back(object);
}

void TScreenTable::Finish() {
    for (int scene = 0; scene < kSceneCount; ++scene) {
        std::vector<TScreenObject*>& objects = screens_[scene].Objects;
        // Joining only now keeps added objects behind the owner's, even those added before Objects
        // was filled.
        objects.insert(objects.end(), added_[scene].begin(), added_[scene].end());
        // Emptied so that another Finish would not append them twice.
        added_[scene].clear();
    }
}

}  // namespace sagerun
