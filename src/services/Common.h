#pragma once

#include "services/sound/SoundTemplate.h"
#include "services/sound/VDAudioControllerT.h"
#include "utils/CommonBase.h"

/// The small services that every screen uses.
class Common : public CommonBase {
public:
    /// Every effect is played through this: `Common::sound.play("general:button")`.
    static inline VDAudioControllerT<SoundTemplate> sound;

    /// Preloads the sound groups that the game needs from its launch.
    static void loadCommonEffect();
};
