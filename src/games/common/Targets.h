#pragma once

#include "engine/system/Random.h"
#include "framework/touch/ZQSprite.h"

#include <algorithm>

/// The ailments that a tool has yet to treat, in order. It keeps them alive.
///
///     for (ZQSprite* blot : m_blots.all())
///         if (isWipedOff(blot))
///             m_blots.remove(blot);
class Targets {
public:
    /// Null is ignored.
    void add(ZQSprite* target)
    {
        if (target)
            m_targets.emplace_back(target);
    }
    void remove(const engine::Node* target)
    {
        std::erase_if(m_targets, [target](const auto& each) { return each.get() == target; });
    }

    /// A copy, so that the list may shrink while it is walked.
    std::vector<engine::Ref<ZQSprite>> all() const { return m_targets; }
    bool empty() const { return m_targets.empty(); }
    int size() const { return static_cast<int>(m_targets.size()); }

    // Each gives null when there is no such target.

    ZQSprite* at(int index) const { return index >= 0 && index < size() ? m_targets[index].get() : nullptr; }
    ZQSprite* last() const { return at(size() - 1); }
    ZQSprite* random() const { return at(engine::randomInt(size())); }
    ZQSprite* firstWhere(const std::function<bool(ZQSprite&)>& test) const
    {
        const auto found = std::ranges::find_if(m_targets, [&](const auto& each) { return test(*each); });
        return found == m_targets.end() ? nullptr : found->get();
    }
    /// The first whose rectangle meets that one, both in the world.
    ZQSprite* firstTouching(const engine::Rect& rect) const
    {
        return firstWhere([&](ZQSprite& each) { return each.getContentRectInWorld().intersects(rect); });
    }
    ZQSprite* lastVisible() const
    {
        const auto found = std::find_if(m_targets.rbegin(), m_targets.rend(), &isShown);
        return found == m_targets.rend() ? nullptr : found->get();
    }

private:
    static bool isShown(const engine::Ref<ZQSprite>& target) { return target->isVisible(); }

    std::vector<engine::Ref<ZQSprite>> m_targets;
};
