/*
 * Applies a waiting switch first and then runs the current stage, so a stage gets its first
 * onUpdate in the same call as its onEnter.
 */
#include "hub/stages/StagePerformer.h"

void StagePerformer::update(float seconds)
{
    if (!m_next.empty())
        switchStage();
    if (Stage* stage = queryStagePtr())
        stage->onUpdate(seconds);
}

void StagePerformer::switchStage()
{
    if (Stage* old = queryStagePtr())
        old->onExit();
    // Empties m_next before onEnter runs, so a stage requested from within onEnter is kept for the
    // next update.
    const std::string last = std::exchange(m_current, std::exchange(m_next, {}));
    if (Stage* stage = queryStagePtr()) {
        stage->setLastStage(last);
        stage->onEnter();
    }
}

Stage* StagePerformer::queryStagePtr() const
{
    const auto found = m_stages.find(m_current);
    return found != m_stages.end() ? found->second.get() : nullptr;
}
