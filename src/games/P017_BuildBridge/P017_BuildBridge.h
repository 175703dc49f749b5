#pragma once

#include "core/page/TPBase.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"

#include <array>
#include <map>
#include <span>

class LayoutParts;

/// The timed bridge: piers, floor boards, ropes and nails from the tray rebuild the bridge over the river, in any
/// order.
class P017_BuildBridge : public TPBase {
public:
    static constexpr int kPage = 1017;
    static constexpr const char* kLayout = "game/json/P017_BuildBridge.json";

    static constexpr const char* kPier = "pier";
    static constexpr const char* kFloor = "floor";
    static constexpr const char* kRope = "rope";
    static constexpr const char* kNail = "nail";
    static constexpr const char* kHammer = "hammer";

    /// A dropped tool meets a place when its box meets the square of this half size about the place.
    static constexpr float kPlaceReach = 30;
    /// A rope is stretched from one of its guide's lower corners, when the touch begins this near it.
    static constexpr float kCornerReach = 150;
    /// A rope is complete when this little of it is left to stretch.
    static constexpr float kRopeSlack = 50;
    /// The guide's direction, kept in its user tag.
    static constexpr float kFromLeft = -100;
    static constexpr float kFromRight = 100;
    /// A tool let go above this height falls to it before it flies home.
    static constexpr float kFallFloor = 200;
    static constexpr float kFallSpeed = 500;
    static constexpr float kFlightSeconds = 0.3f;
    static constexpr float kHammerSeconds = 2.5f;

    bool init() override;

    /// The world x up to which the rope has been stretched; 0 before its direction is chosen and once it is complete.
    float stretchMark(int rope) const { return m_stretchMarks.at(rope - 1); }

protected:
    /// Tapping the introduction away starts no hint.
    void tipStart() override {}
    void gameFinished() override {}

private:
    enum class Kind { Pier = 1, Floor, Rope, Nail };

    // The scene and its records (P017_BuildBridge.cpp).

    void initRecords();
    bool initPlaces(LayoutParts& parts, std::string_view kind, int count);
    void flyButterflies(LayoutParts& parts);
    MedicalRecord& record(std::string_view step) const { return *m_steps.record(step); }
    /// Takes one unit off the step; true when that finished it.
    bool countOff(std::string_view step);

    // Taking, dropping and returning a tray tool (Tray.cpp).

    bool initTools(LayoutParts& parts);
    void buttonOnTouchAble(Tool& tool);
    void buttonOnMoveEnded2(Tool& tool);
    /// The first place of the kind that the tool meets, 0 when none.
    int placeUnder(const Tool& tool, std::string_view kind, int places, bool atSavedPosition) const;
    void placeTool(Tool& tool, std::string_view kind, int place);
    /// The faint outlines of the empty places of the kind glow while one of its parts is held, and rest again.
    void glowMarks(std::string_view kind, bool glows);
    void fallingButton(Tool& tool);
    void restoreButton(Tool& tool);

    // The ropes (Ropes.cpp).

    bool initRope(LayoutParts& parts);
    void dropRope(Tool& tool);
    void ropeOnTouchAble(ZQSprite* guide, const engine::Touch& touch);
    void ropeOnMoving(ZQSprite* guide, const ZQTouchEvent& event);
    void showRopePart(ZQSprite* rope, float from, float width);
    void completeRope(ZQSprite* guide, int number);
    void checkRopeTip();
    void ropeTipStart(std::span<const engine::Vec2> path);
    void ropeTipStop();

    // The nails and their hammers (Hammers.cpp).

    bool initHammers(LayoutParts& parts);
    void hammerOnClick(ZQSprite* hammer);
    static void playHammerSound();
    static void nailChange(ZQSprite* nail);
    void hammerEnd(ZQSprite* hammer);

    ZQSprite* place(std::string_view kind, int number, std::string_view suffix = "_point") const;

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};

    bool m_isHit = false;
    engine::Size m_ropeSize;
    /// Each rope keeps its own, so that finishing one leaves the other's stretching where it was.
    std::array<float, 2> m_stretchMarks{};
    ZQSprite* m_ropeGlove = nullptr;
    /// A tool's fall back to the tray, numbered, so that one who catches it on its way ends that fall.
    std::map<const Tool*, int> m_falls;
};
