#pragma once

#include "engine/scene/Timers.h"

/// Runs the host's services for a new spell of play, two seconds into it.
class SessionTimer {
public:
    void sessionStart();
    void sessionResume();

private:
    static void onSessionStartTimer();
    static void onSessionResumeTimer();

    engine::Timers m_timers;
};
