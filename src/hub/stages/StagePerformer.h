#pragma once

#include "hub/stages/Stage.h"

#include <map>
#include <string_view>

/// Owns named stages and runs one at a time. A switch waits for the next update, so none happens in mid-frame.
class StagePerformer {
public:
    /// A name that is taken keeps its first stage.
    void regist(std::string_view name, engine::Ref<Stage> stage) { m_stages.emplace(name, std::move(stage)); }
    void unregist(std::string_view name) { m_stages.erase(std::string(name)); }
    /// No stage is told that it ends.
    void clear() { m_stages.clear(); }

    /// The last request of a frame wins. The current stage's own name leaves it and enters it again.
    void setNext(std::string_view name) { m_next = name; }
    void update(float seconds);

    std::string queryStage() const { return m_current; }
    /// Null while the current name is not registered.
    Stage* queryStagePtr() const;

private:
    void switchStage();

    std::map<std::string, engine::Ref<Stage>> m_stages;
    std::string m_next;
    std::string m_current;
};
