#pragma once

#include "core/page/Records.h"

#include <deque>
#include <functional>
#include <string_view>

class PBase;

/// The steps of a game. Each has its record among the page's, which the idle hints and the count read; a game that
/// keeps its own count of a step beside that one adds a record of its own of the same name. A name that the book does
/// not have is one logged error and null, never the record of another step.
///
///     m_steps.add(kCarTyre, kTyres);
///     --m_steps.record(kCarTyre)->count;
///     m_steps.finish(kCarTyre);
class StepBook {
public:
    explicit StepBook(PBase& page) : m_page(page) {}

    /// A step among the page's records, with the units of work it takes.
    MedicalRecord* add(std::string_view name, int count);
    /// The game's own record of a step, which `record` gives from then on; or of a count of its own that the page does
    /// not count.
    MedicalRecord* addOwn(std::string_view name, int count);

    /// The game's own record of the step if it has one, else the page's.
    MedicalRecord* record(std::string_view name) const;
    /// Only the page's. Neither makes it the page's current record.
    MedicalRecord* pageRecord(std::string_view name) const;

    bool isFinished(std::string_view name) const;
    /// Marks the step done in both records and counts it on the page after `wait` seconds, or at once for 0: `then`
    /// runs first (to show a tick, say), `oneStepFinished` after it, and `afterCount` last. The wait runs on the page,
    /// so that nothing a tool does can lose the count. A step counts once: false, and nothing done, when it was
    /// finished already.
    bool finish(std::string_view name, float wait = 0, std::function<void()> then = nullptr,
                std::function<void()> afterCount = nullptr);

private:
    MedicalRecord* find(const std::deque<MedicalRecord>& records, std::string_view name) const;

    PBase& m_page;
    std::deque<MedicalRecord> m_own;
};
