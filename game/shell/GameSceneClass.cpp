/*
 * Gives a scene's enumerator name as text.
 */
#include "shell/GameSceneClass.hpp"

namespace sagerun {

const char* SceneName(TGameSceneValues scene) {
#define SAGERUN_SCENE_NAME(name) #name,
    static const char* const names[] = {SAGERUN_SCENES(SAGERUN_SCENE_NAME)};
#undef SAGERUN_SCENE_NAME
    static_assert(sizeof(names) / sizeof(names[0]) == kSceneCount);
    // Values from kSceneCount upwards have no entry and give "?".
    return scene < kSceneCount ? names[scene] : "?";
}

}  // namespace sagerun
