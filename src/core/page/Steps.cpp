#include "core/page/PBase.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/UserDefaults.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

void PBase::saveMedicalRecord(std::string_view name, int count, heal_state state)
{
    m_records.push_back({.name = std::string(name), .state = state, .count = count});
}

MedicalRecord* PBase::findMedicalRecord(std::string_view name)
{
    if (const auto record = std::ranges::find(m_records, name, &MedicalRecord::name); record != m_records.end())
        m_currentRecord = &*record;
    return m_currentRecord;
}

void PBase::oneStepFinished()
{
    if (m_healCount < 1)
        m_healCount = static_cast<int>(m_records.size());
    Common::sound.play("general:finish01");
    if (++m_finishedSteps != m_healCount)
        return resetToolSpriteGuide();
    // Too late: the timer ends the game as lost.
    if (!isInTime())
        return;

    celebrate();
    if (m_isMiniGame) {
        miniGameCompleted(true);
        completeGame();
    } else {
        allCureIsOK();
        storeResult(1);
    }
}

void PBase::celebrate()
{
    Common::sound.play("general:finish02");
    if (ParticleSystem* confetti = ParticleSystem::create("particles/donebig.plist")) {
        confetti->setPosition({m_winSize.width / 2, m_visibleOrigin.y});
        addChild(confetti, 103);
    }
    timers().scheduleOnce("completed", 1.f, [this](float) { onNotifyGameCompleted(); });
    Common::sound.play("game:gamewin_nurse");
}

void PBase::storeResult(int medals) const
{
    userDefaults().setInt(progress::kLastGameMedals, medals);
    userDefaults().setInt(progress::kLastGamePage, getPageNumber());
}
