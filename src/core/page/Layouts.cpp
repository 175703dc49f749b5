#include "core/page/Layouts.h"

#include "core/content/Design.h"
#include "engine/scene/Director.h"
#include "engine/system/Log.h"
#include "services/ui/NodeUtils.h"

ZQLayerJson* createWindowLayout(const std::string& path)
{
    ZQLayerJson* layout = ZQLayerJson::create(path);
    if (!layout)
        return nullptr;
    // Read with defaults in place of what it holds, a screen would not be as it was drawn: its parts could lie in a
    // heap, hide what must be tapped, or take no room at all. It is refused, as a layout that cannot be read is.
    if (layout->hasValuesOfTheWrongKind()) {
        engine::log::error("{}: the layout holds values of the wrong kind and is not shown", path);
        return nullptr;
    }
    layout->setScale(TO_SCALE_HEIGHT);
    utils::centerAt(layout, engine::director().getWinSize().center());
    return layout;
}
