#pragma once

#include "services/sound/SoundTemplate.h"
#include "services/sound/VDAudioControllerT.h"
#include "utils/CommonBase.h"

namespace engine {
class Node;
}
class ZQBase;

/// The small services that every screen uses.
class Common : public CommonBase {
public:
    /// Every effect is played through this: `Common::sound.play("general:button")`.
    static inline VDAudioControllerT<SoundTemplate> sound;

    /// Preloads the sound groups that the game needs from its launch.
    static void loadCommonEffect();

    /// A number kept in a node's user data, or in a framework node's second one; 0 when it carries none.
    static int getUserDataAsInt(engine::Node* node);
    static void setUserDataAsInt(engine::Node* node, int value);
    static int getUserData2AsInt(ZQBase* node);
    static void setUserData2AsInt(ZQBase* node, int value);
};
