/*
 * Finishes a step through its record and shows or reads the tick on a tool, a child found by
 * kTickTag.
 */
#include "games/common/Steps.h"

#include "core/page/PBase.h"
#include "engine/actions/Actions.h"

using namespace engine;

bool finishStep(PBase& page, MedicalRecord& record, float wait, std::function<void()> count)
{
    // Set before the wait, so a repeated call cannot queue a second count.
    if (std::exchange(record.finished, true))
        return false;
    record.state = heal_state::Done;
    if (wait > 0)
        page.runAction(after(wait, std::move(count)));
    else
        count();
    return true;
}

void showTick(const Node& tool)
{
    if (Node* tick = tool.getChildByTag(kTickTag))
        tick->setVisible(true);
}

bool isTicked(const Node& tool)
{
    const Node* tick = tool.getChildByTag(kTickTag);
    return tick && tick->isVisible();
}
