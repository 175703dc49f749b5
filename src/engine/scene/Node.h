#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/memory/Ref.h"
#include "engine/scene/Timers.h"

#include <any>
#include <vector>

namespace engine {

class Renderer;
struct Playback;

/// A place in the scene. It owns its children; its own space starts at the bottom left of its content, with y up.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return autoreleased<Node>(); }

    Node();
    ~Node() override;

    /// How many nodes exist now, in a scene or not.
    static int liveCount();

    // Place. The position says where the anchor lies in the parent's space.

    Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    /// The point the node turns and scales about, in shares of its content size.
    Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const { return m_contentSize.at(m_anchor); }

    /// While set, the position places the unscaled bottom left corner; the anchor still is the pivot.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoresAnchorForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// Degrees, clockwise. Setting it sets both axis rotations.
    float getRotation() const { return m_rotation.x; }
    virtual void setRotation(float degrees);
    /// The x rotation turns the node's upright axis alone, the y rotation its level one: a y rotation of 180 mirrors.
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }
    void setRotationX(float degrees);
    void setRotationY(float degrees);

    const Affine& nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return nodeToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorld().inverse().apply(worldPoint); }
    /// The position in the world's space.
    Vec2 getWorldPosition() const { return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position; }
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    // Look. Hiding a node hides its children; opacity and colour are its own.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color) { m_color = color; }

    // Family. Children stand in drawing order: by z, then by arrival. Negative z draws behind the parent.

    Node* getParent() const { return m_parent; }
    /// A copy, so that the caller may add, remove and reorder while walking it.
    std::vector<Ref<Node>> getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child.
    Node* getChildAt(int index) const;
    /// The first direct child with that tag, or null.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Takes `child` over, from its present parent if it has one; null is ignored. In a running scene the child's
    /// subtree gets both entry hooks at once.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// A removed node stays alive until the step ends. With `cleanup` its subtree's actions and timers stop; without,
    /// they wait for the next entry.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    int getZOrder() const { return m_zOrder; }
    /// Also puts the node last among its equals.
    void setZOrder(int zOrder);

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void setUserData(std::any data) { m_userData = std::move(data); }
    /// Null unless the node carries a `T`.
    template <class T>
    T* getUserData()
    {
        return std::any_cast<T>(&m_userData);
    }

    // Actions and timers. They run only while the node is in the running scene; earlier ones wait for that.

    /// Starts `action` and returns it. Nothing of it happens before the next action step.
    Action* runAction(Ref<Action> action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    /// Leaves the timers alone.
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const { return static_cast<int>(m_playbacks.size()); }

    /// Has `update` called in every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// `schedule(&Page::check, 0.08f)`: the method takes the seconds since its last call, or nothing.
    template <class T, class... Seconds>
    void schedule(void (T::*method)(Seconds...), float interval = 0.f)
    {
        m_timers.schedule(method, interval, bind(method));
    }
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*method)(Seconds...), float delay)
    {
        m_timers.scheduleOnce(method, delay, bind(method));
    }
    void unschedule(const TimerKey& key) { m_timers.unschedule(key); }
    bool isScheduled(const TimerKey& key) const { return m_timers.isScheduled(key); }
    /// For timers that are lambdas, and to unschedule all.
    Timers& timers() { return m_timers; }

    /// Holds this node's actions and timers, not its children's.
    void pause() { m_timers.setPaused(true); }
    void resume() { m_timers.setPaused(false); }
    bool isPaused() const { return m_timers.isPaused(); }

    // Life in the running scene. Parents and the director call these; so does a node for one it keeps outside the tree.

    bool isRunning() const { return m_running; }
    void enter();
    void finishEntering();
    void startExiting();
    void exit();
    /// Stops the actions and timers of the whole subtree.
    virtual void cleanup();

    /// Draws the subtree. `parent` maps the parent's space to the target's.
    virtual void visit(Renderer& renderer, const Affine& parent);

protected:
    // An override calls its base, which passes the event on to the children.
    virtual void onEnter();
    /// Once for each entry: when the scene's transition is over, or at once when there is none.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();

    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}

    /// Draws this node alone. `world` maps its own space to the target's.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/) {}
    /// Draws the node among its children, for an override of `visit` that wraps them in some state.
    void drawWithChildren(Renderer& renderer, const Affine& world);

    /// The children without a copy, for a walk that changes none.
    const std::vector<Ref<Node>>& children() const { return m_children; }

private:
    template <class T>
    Timers::Callback bind(void (T::*method)(float))
    {
        return [self = static_cast<T*>(this), method](float seconds) { (self->*method)(seconds); };
    }
    template <class T>
    Timers::Callback bind(void (T::*method)())
    {
        return [self = static_cast<T*>(this), method](float) { (self->*method)(); };
    }

    void insertInOrder(Ref<Node> child);
    void tellChildren(void (Node::*event)());

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Size m_contentSize;
    mutable Affine m_transform;
    mutable bool m_transformIsStale = false;
    bool m_ignoresAnchorForPosition = false;

    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3 m_color;

    bool m_running = false;
    bool m_hasFinishedEntering = false;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::any m_userData;

    std::vector<std::shared_ptr<Playback>> m_playbacks;
    Timers m_timers{this};
};

} // namespace engine
