#include "core/page/Layouts.h"

#include "core/content/Design.h"
#include "engine/scene/Director.h"
#include "services/ui/NodeUtils.h"

ZQLayerJson* createWindowLayout(const std::string& path)
{
    ZQLayerJson* layout = ZQLayerJson::create(path);
    if (!layout)
        return nullptr;
    layout->setScale(TO_SCALE_HEIGHT);
    utils::centerAt(layout, engine::director().getWinSize().center());
    return layout;
}
