#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/entities/Entity.h"

using namespace engine;

void Entity::playAnimation(kAnimation role, bool loop, int track)
{
    m_currentSkin.clear();
    if (!m_skeleton)
        return;
    const std::vector<std::string> pieces = splitStringArrayToVector(queryAnmationName(role), ';');
    if (pieces.size() == 2) {
        m_currentSkin = pieces[1];
        m_skeleton->setSkin(m_currentSkin);
        m_skeleton->setSlotsToSetupPose();
    }
    m_skeleton->playAnimation(pieces[0], loop, track);
}

void Entity::onAnimationCompleted(Node* /*skeleton*/, int track)
{
    using enum kAnimation;
    const std::string name = m_skeleton->getAnimationName(track);
    // Where two roles share a name, the first of these counts.
    for (const kAnimation role : {Idle, Talk, Start, Ill, CarGo, CarTurn, CarOut, CarIn, CarStart, Spare}) {
        if (isEqualToAniName(name, queryAnmationName(role)))
            return onNotifyAnimationCompleted(role);
    }
    onNotifyAnimationCompleted(Talk);
}

std::string Entity::queryAnmationName(kAnimation role) const
{
    const EntityTemplate* row = EntityTemplate::findById(m_entityId);
    return row ? row->animationName(static_cast<int>(role)) : std::string();
}

bool Entity::isEqualToAniName(std::string_view name, std::string_view rowName) const
{
    const std::vector<std::string> pieces = splitStringArrayToVector(rowName, ';');
    return pieces[0] == name && (pieces.size() < 2 || pieces[1] == m_currentSkin);
}

std::vector<std::string> Entity::splitStringArrayToVector(std::string_view text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}
