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

/// Shows the tool's tick child, if it has one.
void showTick(const engine::Node& tool);
/// Whether the tool's tick child is shown.
bool isTicked(const engine::Node& tool);
