/*
 * Keeps the scene tree: who owns whom, the drawing order, the life events and the actions of each
 * node. The public enter, finishEntering, startExiting and exit check the node's state and then
 * call the matching hook, whose base version passes the event to the children. Drawing takes the
 * same way down, with the transform multiplied at each level. Children stay sorted by z at every
 * insertion, which lookups and drawing rely on.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/memory/Shared.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<int> s_liveNodes = 0;

} // namespace

Node::Node()
{
    ++s_liveNodes;
    // A node starts out paused, so actions and timers given to it early wait until onEnter resumes
    // it.
    pause();
}

Node::~Node()
{
    --s_liveNodes;
    stopAllActions();
    // A child held by someone else outlives this node, and its plain parent pointer would dangle.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

int Node::liveCount()
{
    return s_liveNodes;
}

Node* Node::getChildAt(int index) const
{
    return index >= 0 && index < getChildrenCount() ? m_children[index].get() : nullptr;
}

Node* Node::getChildByTag(int tag) const
{
    const auto child = std::ranges::find(m_children, tag, &Node::m_tag);
    return child != m_children.end() ? child->get() : nullptr;
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    // Without cleanup, so a move to another parent keeps actions and timers. The old parent
    // autoreleases the child, which keeps it alive even if that parent held the last reference.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    insertInOrder(child);
    onChildAdded(*child);
    if (m_running) {
        child->enter();
        child->finishEntering();
    }
}

void Node::insertInOrder(Ref<Node> child)
{
    // The upper bound places a newcomer behind its equals: among z values 0, 0, 5 a new 0 goes to
    // index 2.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Callers remove a node from within its own handlers and go on using it.
    autorelease(child);
    // The exit hooks run while the child is still in the tree, so they can reach its parent.
    child->startExiting();
    child->exit();
    if (cleanup)
        child->cleanup();
    // A hook may itself have removed the child or moved it elsewhere; the rest is then already
    // done.
    if (child->m_parent != this)
        return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
    onChildRemoved(*child);
}

void Node::removeAllChildren(bool cleanup)
{
    for (Node* child : getChildren())
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::setZOrder(int zOrder)
{
    m_zOrder = zOrder;
    if (!m_parent)
        return;
    // Keeps the node alive between the erase, which drops the parent's reference, and the
    // insertion.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(std::move(self));
}

Action* Node::runAction(Ref<Action> action)
{
    if (!action)
        return nullptr;
    // Running an action again on the same node restarts it rather than listing it twice.
    stopAction(action);
    m_playbacks.push_back(std::make_shared<Playback>(Playback{this, action}));
    shared<ActionRunner>().add(m_playbacks.back());
    action->start(*this);
    return action;
}

void Node::stopAction(const Action* action)
{
    const auto playback = std::ranges::find_if(m_playbacks, [&](const auto& each) { return each->action == action; });
    if (playback == m_playbacks.end())
        return;
    (*playback)->node = nullptr;
    m_playbacks.erase(playback);
}

void Node::stopAllActions()
{
    // The list is emptied first; the null node then marks each playback as stopped for whoever
    // else holds it.
    for (const auto& playback : std::exchange(m_playbacks, {}))
        playback->node = nullptr;
}

Action* Node::getActionByTag(int tag) const
{
    const auto playback = std::ranges::find(m_playbacks, tag, [](const auto& each) { return each->action->getTag(); });
    return playback != m_playbacks.end() ? (*playback)->action.get() : nullptr;
}

void Node::scheduleUpdate()
{
    m_timers.scheduleUpdate("update", bind(&Node::update));
}

void Node::unscheduleUpdate()
{
    m_timers.unschedule("update");
}

void Node::enter()
{
    if (!m_running)
        onEnter();
}

void Node::finishEntering()
{
    // The flag lets the hook through once for each entry; exit() clears it for the next.
    if (m_running && !std::exchange(m_hasFinishedEntering, true))
        onEnterTransitionDidFinish();
}

void Node::startExiting()
{
    if (m_running)
        onExitTransitionDidStart();
}

void Node::exit()
{
    // m_running falls before the hook, so onExit already sees a node that is not running, and a
    // second exit does nothing. On the way in it rises only inside Node::onEnter: an override's
    // code ahead of the base call still sees false.
    if (!std::exchange(m_running, false))
        return;
    m_hasFinishedEntering = false;
    onExit();
}

void Node::cleanup()
{
    stopAllActions();
    m_timers.unscheduleAll();
    tellChildren(&Node::cleanup);
}

void Node::onEnter()
{
    m_running = true;
    resume();
    tellChildren(&Node::enter);
}

void Node::onEnterTransitionDidFinish()
{
    tellChildren(&Node::finishEntering);
}

void Node::onExitTransitionDidStart()
{
    tellChildren(&Node::startExiting);
}

void Node::onExit()
{
    pause();
    tellChildren(&Node::exit);
}

void Node::tellChildren(void (Node::*event)())
{
    // Walks a copy, since a handler may change the children. Those it removes are skipped by the
    // parent check; one it adds is not in the copy, but addChild enters it by itself if this node
    // is running.
    for (Node* child : getChildren()) {
        if (child->m_parent == this)
            (child->*event)();
    }
}

void Node::visit(Renderer& renderer, const Affine& parent)
{
    if (m_visible)
        drawWithChildren(renderer, parent * nodeToParent());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& world)
{
    // One index serves both loops. With z values -2, 0 and 3, the first loop draws -2, then the
    // node draws itself, and the second goes on with 0 and 3.
    std::size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit(renderer, world);
    draw(renderer, world);
    for (; next < m_children.size(); ++next)
        m_children[next]->visit(renderer, world);
}

} // namespace engine
