/*
 * Preloads three sound groups, each named by the key's part before the colon.
 */
#include "services/Common.h"

void Common::loadCommonEffect()
{
    for (const std::string_view group : {"common", "general", "start"})
        sound.preload(group);
}
