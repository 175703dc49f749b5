#pragma once

#include "engine/scene/Node.h"

// Steps for action sequences. Every `create` gives an autoreleased action.

/// Removes the node that runs it from its parent, with cleanup.
class ZQActionRemove : public engine::InstantAction {
public:
    static ZQActionRemove* create() { return engine::autoreleased<ZQActionRemove>(); }

private:
    void execute() override;
};

/// Shows or hides another node than the one that runs it. That node is borrowed: it must live until then.
template <bool kVisible>
class ZQActionSetVisible : public engine::InstantAction {
public:
    static ZQActionSetVisible* create(engine::Node* node) { return engine::autoreleased<ZQActionSetVisible>(node); }
    explicit ZQActionSetVisible(engine::Node* node) : m_node(node) {}

private:
    void execute() override
    {
        if (m_node)
            m_node->setVisible(kVisible);
    }

    engine::Node* m_node;
};

using ZQActionShow = ZQActionSetVisible<true>;
using ZQActionHide = ZQActionSetVisible<false>;

class ZQActionSetZOrder : public engine::InstantAction {
public:
    static ZQActionSetZOrder* create(int zOrder) { return engine::autoreleased<ZQActionSetZOrder>(zOrder); }
    explicit ZQActionSetZOrder(int zOrder) : m_zOrder(zOrder) {}

private:
    void execute() override;

    int m_zOrder;
};

/// Does nothing on a node that is not the framework's.
class ZQActionSetEnabled : public engine::InstantAction {
public:
    static ZQActionSetEnabled* create(bool enabled, bool recursive)
    {
        return engine::autoreleased<ZQActionSetEnabled>(enabled, recursive);
    }
    ZQActionSetEnabled(bool enabled, bool recursive) : m_enabled(enabled), m_recursive(recursive) {}

private:
    void execute() override;

    bool m_enabled;
    bool m_recursive;
};

/// Does nothing on a node that is not the framework's.
class ZQActionSetUserTag : public engine::InstantAction {
public:
    static ZQActionSetUserTag* create(float tag) { return engine::autoreleased<ZQActionSetUserTag>(tag); }
    explicit ZQActionSetUserTag(float tag) : m_userTag(tag) {}

private:
    void execute() override;

    float m_userTag;
};

class ZQActionStopEffect : public engine::InstantAction {
public:
    static ZQActionStopEffect* create(unsigned effectId) { return engine::autoreleased<ZQActionStopEffect>(effectId); }
    explicit ZQActionStopEffect(unsigned effectId) : m_effectId(effectId) {}

private:
    void execute() override;

    unsigned m_effectId;
};

/// Waits from `minDuration` to just under `maxDuration` seconds, drawn anew each time it starts.
class ZQActionDelayTimeRandom : public engine::Action {
public:
    static ZQActionDelayTimeRandom* create(float minDuration, float maxDuration)
    {
        return engine::autoreleased<ZQActionDelayTimeRandom>(minDuration, maxDuration);
    }
    ZQActionDelayTimeRandom(float minDuration, float maxDuration);

    float getNewDuration() const;

private:
    void onStart() override { setDuration(getNewDuration()); }

    float m_minDuration;
    float m_maxDuration;
};
