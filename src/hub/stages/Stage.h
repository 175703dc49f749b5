#pragma once

#include "engine/memory/Ref.h"

#include <string>

/// One state of a `StagePerformer`. An override runs the base version first.
class Stage : public engine::RefCounted {
public:
    virtual void onEnter() { m_existenceTime = 0; }
    virtual void onExit() {}
    virtual void onUpdate(float seconds) { m_existenceTime += seconds; }

    /// The seconds since it was last entered.
    float queryExistenceTime() const { return m_existenceTime; }
    /// The name of the stage that it took over from.
    const std::string& getLastStage() const { return m_lastStage; }
    void setLastStage(std::string name) { m_lastStage = std::move(name); }

private:
    float m_existenceTime = 0;
    std::string m_lastStage;
};
