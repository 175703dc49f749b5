#pragma once

#include <functional>

namespace engine {
class Node;
}
class PBase;
struct MedicalRecord;

/// Marks the record done and finished, and calls `count` after `wait` seconds, or at once for 0. `count` shows the tick
/// and calls `oneStepFinished`. For a record that is finished already it does nothing and gives false.
///
/// The wait runs on the page: sending a tool home stops the tool's own actions, and the step would never count.
bool finishStep(PBase& page, MedicalRecord& record, float wait, std::function<void()> count);

/// The tag of the child that marks a tool's step as done.
constexpr int kTickTag = 100;

/// Whether the tool's tick child is shown.
bool isTicked(const engine::Node& tool);
