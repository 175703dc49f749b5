#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <string>

/// How a framework node answers touches. Screens write these fields directly.
struct ZQTouchSettings {
    /// As a suffix: swap to the file named for that look, and back to `normalFileName`.
    static constexpr const char* kNamedFile = "|";
    static constexpr engine::Color3 kPressedGrey{166, 166, 166};

    // Read when the node registers, which is when it enters the scene. A node that only becomes clickable or movable
    // later needs `touchAble` beforehand, or a call of `addTouchDelegate`.

    bool clickAble = false;
    bool moveAble = false;
    bool touchAble = false;  ///< Registers the node, which still takes no touch unless it is clickable or movable.
    bool scaleAble = false;  ///< A second finger pinches.
    bool rotateAble = false; ///< A second finger turns.
    int touchPriority = 0;   ///< Lower is served first.
    bool swallowTouches = false;
    bool autoRegisterTouchDelegate = true;

    // Read at each touch.

    bool enabled = true;
    bool invisibleTouchAble = false; ///< Takes touches while it or an ancestor is hidden.
    bool exclusiveTouch = true;      ///< Refuses a finger while any framework node follows another.
    bool customizeTouchRectEnabled = false;
    bool customizeTouchRectInNode = false; ///< The rectangle is in the node's own space, not in world space.
    engine::Rect customizeTouchRect;
    std::int64_t dblClickTime = 250; ///< Milliseconds.

    bool moveX = true; ///< With neither axis the node stays, and its moving handler gets the finger's position.
    bool moveY = true;
    bool relativeMove = false; ///< Each step is added to the present position, not the whole drag to the first.
    engine::Rect customizeMoveAbleRect; ///< Confines the position, in the parent's space; of no size, it does not.
    float minScale = 0.5f;
    float maxScale = 2.f;

    bool toggleAble = false;  ///< A click flips the selection; a drag selects.
    bool singleToggle = true; ///< Selecting this toggle deselects the one selected before.

    // The pressed look. Letting go restores full opacity and white, not what the node had before.

    bool clickEffect = true;
    bool moveEffect = true;
    bool opacityEffect = true;
    bool colorEffect = true;
    std::uint8_t pressedOpacity = 200;
    engine::Color3 pressedColor = kPressedGrey;
    bool selectedFrameEnabled = false;

    // Other pictures while pressed and while disabled; an empty suffix means none.

    std::string selectedSuffix;
    std::string selectedFileName;
    bool selectedAsync = false;
    std::string disabledSuffix;
    std::string disabledFileName;
    std::string normalFileName;
};

/// What a framework node knows of the touch that it follows, or followed last. Handlers may read it.
struct ZQTouchState {
    static constexpr int kNoTouch = -1;

    bool isTouching = false;
    bool maybeClick = false;     ///< The finger is within the click tolerance of where it came down.
    bool isPinching = false;     ///< A second finger is down now.
    bool isMultiTouched = false; ///< A second finger has been down during this touch.
    int movingTouchId = kNoTouch;
    int touchId = kNoTouch; ///< Kept after the touch has ended.

    std::int64_t touchBeganTime = 0;
    std::int64_t lastClickTime = 0;

    // In the parent's space.
    engine::Vec2 touchBeganNodePosition;
    engine::Vec2 touchBeganLocation;
    engine::Vec2 lastLocation;

    // In world space.
    engine::Vec2 touchBeganWorldLocation;
    engine::Vec2 lastWorldLocation;
    engine::Vec2 turnWorldLocation;
    engine::Vec2 maxWorldOffset;

    bool firstMove = false;
    bool movingRight = false;
    bool movingUp = false;

    double pinchLastDistance = 0; ///< 0 before the first step, as is the angle.
    double pinchLastAngle = 0;
};
