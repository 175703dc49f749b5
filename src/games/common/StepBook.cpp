/*
 * Finds step records by name in two lists, the page's and the game's own, and finishes a step in
 * both while counting it once on the page. Lookups go through find, which gives the first record
 * of that name or null.
 */
#include "games/common/StepBook.h"

#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/system/Log.h"

#include <algorithm>

using namespace engine;

MedicalRecord* StepBook::add(std::string_view name, int count)
{
    m_page.saveMedicalRecord(name, count, heal_state::NotBegun);
    return &const_cast<MedicalRecord&>(m_page.getRecords().back());
}

MedicalRecord* StepBook::addOwn(std::string_view name, int count)
{
    // A deque leaves its elements in place when it grows at the end, so pointers given out earlier
    // stay valid.
    return &m_own.emplace_back(MedicalRecord{.name = std::string(name), .count = count});
}

MedicalRecord* StepBook::find(const std::deque<MedicalRecord>& records, std::string_view name) const
{
    const auto found = std::ranges::find(records, name, &MedicalRecord::name);
    // The page hands its records out to be changed; it keeps them at their addresses.
    return found == records.end() ? nullptr : const_cast<MedicalRecord*>(&*found);
}

MedicalRecord* StepBook::pageRecord(std::string_view name) const
{
    MedicalRecord* found = find(m_page.getRecords(), name);
    if (!found)
        log::error("there is no step \"{}\"", name);
    return found;
}

MedicalRecord* StepBook::record(std::string_view name) const
{
    // The own record hides the page's of the same name.
    if (MedicalRecord* own = find(m_own, name))
        return own;
    return pageRecord(name);
}

bool StepBook::isFinished(std::string_view name) const
{
    const MedicalRecord* found = pageRecord(name);
    return found && found->finished;
}

bool StepBook::finish(std::string_view name, float wait, std::function<void()> then, std::function<void()> afterCount)
{
    MedicalRecord* counted = pageRecord(name);
    // The flag is set before any wait, so a second call during the wait is turned away.
    if (!counted || std::exchange(counted->finished, true))
        return false;
    counted->state = heal_state::Done;
    // An own record is optional; the page's alone decides whether the step counts.
    if (MedicalRecord* own = find(m_own, name)) {
        own->finished = true;
        own->state = heal_state::Done;
    }
    // The callbacks are moved in because the count may run after finish has returned.
    auto count = [this, then = std::move(then), afterCount = std::move(afterCount)] {
        if (then)
            then();
        m_page.oneStepFinished();
        if (afterCount)
            afterCount();
    };
    if (wait > 0)
        m_page.runAction(after(wait, std::move(count)));
    else
        count();
    return true;
}
