#pragma once

#include "games/common/Targets.h"
#include "games/common/Throttle.h"

#include <algorithm>

/// One stroke over a mark: its opacity sinks by `stroke`, to 0 at most. True when that leaves it at `gone` or less.
inline bool fadeByRubbing(engine::Node& mark, int stroke, int gone)
{
    const int left = std::max(mark.getOpacity() - stroke, 0);
    mark.setOpacity(static_cast<std::uint8_t>(left));
    return left <= gone;
}

/// A set of marks that a tool rubs away: each stroke fades those it meets, an effect (a sound, dust) plays for them at
/// most so often, and the marks that are gone leave the set and are counted.
///
///     m_blots = RubAway(parts.numbered("blot0", 4), {.stroke = 8, .gone = 6});
///     for (ZQSprite* gone : m_blots.rub(hanky->getContentRectInWorld(), [this](ZQSprite& blot) { dust(blot); }))
///         gone->setVisible(false);
///     if (m_blots.isDone()) ...
class RubAway {
public:
    struct Rules {
        int stroke = 10;                 ///< Opacity that one stroke takes.
        int gone = 20;                   ///< Opacity at which a mark counts as gone.
        std::int64_t effectMillis = 300; ///< The least time between two effects.
    };

    RubAway() = default;
    RubAway(Targets marks, Rules rules) : m_marks(std::move(marks)), m_rules(rules), m_total(m_marks.size()) {}

    /// One stroke over a rectangle in the world. `effect` gets the first mark met, when the last effect is long
    /// enough ago. Gives the marks that this stroke rubbed away.
    std::vector<ZQSprite*> rub(const engine::Rect& area, const std::function<void(ZQSprite&)>& effect = nullptr)
    {
        std::vector<ZQSprite*> gone;
        bool isEffectDue = static_cast<bool>(effect);
        for (const engine::Ref<ZQSprite>& mark : m_marks.all()) {
            if (!mark->isVisible() || !mark->getContentRectInWorld().intersects(area))
                continue;
            if (isEffectDue && m_effects.allows(m_rules.effectMillis))
                effect(*mark);
            isEffectDue = false;
            if (fadeByRubbing(*mark, m_rules.stroke, m_rules.gone)) {
                m_marks.remove(mark.get());
                gone.push_back(mark.get());
            }
        }
        return gone;
    }

    const Targets& marks() const { return m_marks; }
    int rubbedAway() const { return m_total - m_marks.size(); }
    int left() const { return m_marks.size(); }
    bool isDone() const { return m_marks.empty(); }

private:
    Targets m_marks;
    Rules m_rules;
    int m_total = 0;
    Throttle m_effects;
};
