#pragma once

#include "framework/touch/ZQTouchHandlers.h"

#include <any>
#include <array>
#include <string_view>
#include <vector>

enum class ZQInstanceType { None = -1, Sprite = 1, Layer = 2, Skeleton = 3 };

/// The touch and event mix-in of every framework node: it turns touches into clicks, drags and pinches. Its settings
/// are in ZQTouchFields.h and its handlers in ZQTouchHandlers.h. A node class gets it by deriving from `ZQNode`.
///
/// A node takes a touch when it is clickable or movable, enabled, visible with all its ancestors, and hit. The
/// framework follows one finger at a time; several nodes that do not swallow it may share that finger.
class ZQBase : public ZQTouchHandlers, public ZQTouchState {
public:
    ZQBase() = default;
    ~ZQBase() override;

    /// Null for null, and for a node that is not the framework's.
    static ZQBase* convertToZQBase(engine::Node* node) { return dynamic_cast<ZQBase*>(node); }
    static ZQInstanceType nodeZQInstanceType(engine::Node* node);
    virtual ZQInstanceType getZQInstanceType() const = 0;
    virtual engine::Node* nodeInstance() = 0;

    // Registration. With `autoRegisterTouchDelegate` it follows the node into and out of the running scene.

    /// Registers by the present settings, or updates the registration. Nothing for a node that wants no touches.
    virtual void addTouchDelegate();
    /// The node hears no more, even of the touch it follows, and other nodes can take a finger again.
    void removeTouchDelegate();
    bool isTouchRegistered() const;
    /// Also applies to a node that is already registered.
    void setNewTouchPriority(int priority);
    /// Makes the node swallow the touches that land on it, without a pressed look. Call it before the node registers.
    void blockTouches(int priority);
    void setAutoRegisterTouchDelegate(bool autoRegister, bool recursive = false);
    /// Forgets the touch that the node follows, and frees it for all.
    void resetVariable();
    /// The one touch that framework nodes follow now, or `kNoTouch`.
    static int globalMovingTouchId();

    /// A disabled node takes no new touch and is not clicked; a drag under way goes on.
    virtual void setEnabled(bool on, bool recursive = false);
    virtual bool isEnabled() const { return enabled; }

    // Hit area and dragging.

    virtual bool containsTouchLocation(const engine::Touch& touch);
    void setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace);
    engine::Rect getCustomizeTouchRect() const { return customizeTouchRect; }
    void cancelCustomizeTouchRect() { customizeTouchRectEnabled = false; }
    void setCustomizeMoveAbleRect(const engine::Rect& rect) { customizeMoveAbleRect = rect; }
    engine::Rect getCustomizeMoveAbleRect() const { return customizeMoveAbleRect; }
    void setRelativeMove(bool relative) { relativeMove = relative; }
    void setInvisibleTouchAble(bool on) { invisibleTouchAble = on; }
    bool isMaybeClick() const { return maybeClick; }
    /// The finger in the parent's space; for a node without a parent, where it last was.
    engine::Vec2 locationInParent(const engine::Touch& touch);

    // Pressed look and selection.

    void setEffect(bool on);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    /// An empty `fileName` keeps the one stored.
    void setSelectedSpriteSuffix(std::string_view suffix, std::string_view fileName = {}, bool async = false);
    void setDisabledSpriteSuffix(std::string_view suffix, std::string_view fileName = {});
    void setNormalFileName(std::string_view file) { normalFileName = file; }
    void setSelectedFileName(std::string_view file) { setSelectedSpriteSuffix(kNamedFile, file); }
    void setDisabledFileName(std::string_view file) { setDisabledSpriteSuffix(kNamedFile, file); }
    void showSelectedFrame(bool shown);
    void resetSelectedFramePos();
    void setIsSelected(bool selected);
    bool getIsSelected() const { return isSelected; }
    /// The single toggle that was selected last, while it lives.
    static ZQBase* getToggleSelectedObj();

    // Saved values. A restore takes `duration` seconds, or happens at once for 0.

    void saveCurrentPosition();
    engine::Vec2& getSavedPosition() { return savedPosition; }
    void setSavedPosition(engine::Vec2 position) { savedPosition = position; }
    void restoreSavedPosition(float duration = 0.f);
    void saveCurrentScale();
    float getSavedScale() const { return savedScaleX; }
    float getSavedScaleX() const { return savedScaleX; }
    float getSavedScaleY() const { return savedScaleY; }
    void restoreSavedScale(float duration = 0.f);
    void saveCurrentRotate();
    float getSavedRotate() const { return savedRotate; }
    void restoreSavedRotate(float duration = 0.f);
    void saveCurrentZOrder();
    int getSavedZOrder() const { return savedZOrder; }
    void restoreSavedZOrder();
    void saveCurrentEnabled(bool recursive = false);
    /// Restores the flag alone: no picture is swapped.
    void restoreSavedEnabled(bool recursive = false);

    // Free for the screen's use.

    void setUserTag(float tag) { userTag = tag; }
    float getUserTag() const { return userTag; }
    void setUserData2(std::any data) { userData2 = std::move(data); }
    /// Null unless the node carries a `T`.
    template <class T>
    T* getUserData2()
    {
        return std::any_cast<T>(&userData2);
    }

    // Common actions. `wait` is the seconds before they start.

    void runActionRotateForever(float duration);
    void runActionScaleTo(float duration, float scale);
    void runActionScaleTo(float duration, float scaleX, float scaleY);
    void runActionMoveTo(float duration, engine::Vec2 position, float wait = 0.f);
    void runActionMoveTo(float duration, float x, float y, float wait);
    /// Appears at `offset` from where it is, and moves back there.
    void runActionMoveIn(float duration, engine::Vec2 offset, float wait = 0.f);
    /// Moves off by `offset`, hides, and is put back.
    void runActionMoveOut(float duration, engine::Vec2 offset, float wait = 0.f);
    void runActionDelayRemove(float wait);

    // What each kind of node does in its own way.

    /// `changeVisible` lets the fade show or hide the node, and its children `depth` levels down. `stopActions` first
    /// stops the actions and timers of the whole subtree.
    virtual void runActionFadeIn(float duration, float wait, bool changeVisible, int depth, bool stopActions) = 0;
    virtual void runActionFadeOut(float duration, float wait, bool changeVisible, int depth, bool stopActions) = 0;
    virtual void runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions) = 0;
    virtual void setOpacity2(std::uint8_t opacity) = 0;
    virtual void setColor2(engine::Color3 color) = 0;
    virtual engine::Color3 getColor2() = 0;

    /// The default hit area, in the node's own space.
    virtual engine::Rect getContentRectNotTransform() = 0;
    virtual engine::Rect getContentRectInWorld() = 0;
    virtual engine::Size getContentScaleSize() = 0;

    // These do nothing for a node without a picture of its own.
    virtual void loadSpriteTexture(bool /*async*/) {}
    virtual void unloadSpriteTexture() {}
    virtual void loadSpriteTextureAddSuffix(std::string_view /*suffix*/, std::string_view /*fileName*/, bool /*async*/)
    {}
    virtual void loadSpriteTextureRemoveSuffix(std::string_view /*suffix*/, bool /*async*/) {}

    /// An autoreleased copy without a parent; null when it cannot be made.
    virtual ZQBase* clone(bool copyEvents, bool deep) = 0;
    /// The placement and the settings, for `clone`; with `copyEvents` also the handlers and what makes it touchable.
    static void copyProperties(ZQBase* from, ZQBase* to, bool copyEvents);

    // From the dispatcher: the followed finger, then every finger, for pinching.

    virtual bool touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch& touch);
    virtual void touchEnded(const engine::Touch& touch);
    virtual void touchCancelled(const engine::Touch& touch);
    virtual void touchesBegan(const engine::Touch& touch);
    virtual void touchesMoved(const engine::Touch& touch);
    virtual void touchesEnded(const engine::Touch& touch);
    virtual void touchesCancelled(const engine::Touch& touch);
    virtual ZQTouchEvent newTouchEndedEvent(const engine::Touch& touch);

    bool isSelected = false;
    float userTag = -1.f;
    std::any userData2;
    engine::Vec2 savedPosition;
    float savedScaleX = 1.f;
    float savedScaleY = 1.f;
    float savedRotate = 0.f;
    int savedZOrder = 0;
    bool savedEnabled = true;

protected:
    virtual void doOnEnter() {}
    virtual void doOnExit();

    /// Visits the direct children that are framework nodes; the visitor may add and remove children.
    void forEachFrameworkChild(const std::function<void(ZQBase&)>& visitor);

private:
    /// A registration with the dispatcher, which passes on what it hears and keeps the node alive meanwhile.
    class Listener : public engine::TouchDelegate {
    public:
        Listener(ZQBase& owner, engine::TouchOptions::Mode mode) : m_owner(owner), m_options{.mode = mode} {}

        void listen(int priority, bool swallows);
        void changePriority(int priority);

        bool onTouchBegan(const engine::Touch& touch) override;
        void onTouchMoved(const engine::Touch& touch) override;
        void onTouchEnded(const engine::Touch& touch) override;
        void onTouchCancelled(const engine::Touch& touch) override;

    private:
        using Receiver = void (ZQBase::*)(const engine::Touch&);

        void pass(const engine::Touch& touch, Receiver ofFollowedFinger, Receiver ofEveryFinger);

        ZQBase& m_owner;
        engine::TouchOptions m_options;
    };

    bool acceptsTouch(const engine::Touch& touch);
    bool hasPressedLook() const;
    void drag(const engine::Touch& touch, engine::Vec2 location);
    void trackDirection(engine::Vec2 step);
    engine::Vec2 proposedPosition(engine::Vec2 location);
    void click(const engine::Touch& touch);
    void releaseTouch();
    void abandonTouch();
    void leaveToggleGroup();
    void endPinch();
    void scaleByPinch(double spread);
    void rotateByPinch(engine::Vec2 toSecondFinger);

    Listener m_followedFinger{*this, engine::TouchOptions::Mode::Targeted};
    Listener m_everyFinger{*this, engine::TouchOptions::Mode::Standard};
    std::array<engine::Ref<engine::Node>, 4> m_selectedFrames;
};
