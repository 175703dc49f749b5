#pragma once

#include "core/page/PBase.h"

/// The base of a game whose tools lie in a tray and fly back to it. An untimed one completes by itself, three seconds
/// after its last step.
class TPBase : public PBase {
public:
    bool init() override;
    /// False when the layout cannot be loaded.
    virtual bool initSceneJson(const std::string& file);
    virtual void initMedicalRecord(std::string_view name, int count, heal_state state)
    {
        saveMedicalRecord(name, count, state);
    }
    void setNextSceneId(int page) { m_nextSceneId = page; }

    void oneStepFinished() override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    // Hooks for the games.

    virtual void gameFinished() {}
    /// A tool that carries a `MedicalRecord*` as its user data is back in the tray.
    virtual void onNotifyRestoreMyTool(ZQSprite* /*tool*/, MedicalRecord* /*record*/) {}
    virtual void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch);
    virtual void toolOnMoving(ZQSprite* /*tool*/, ZQTouchEvent& /*event*/) {}
    virtual void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event);

    /// The four hooks above as what a toolbox calls for each of its tools (`ToolHandlers`): the pick-up, the drag (the
    /// hook places the tool, which does not follow the finger by itself), the release and the landing in the tray.
    ///
    ///     m_tools.setHandlers(trayHandlers<ToolHandlers>());
    template <class Handlers>
    Handlers trayHandlers();

    // Tools.

    /// Routes the tool's touches to the three hooks, and disables it until it is opened.
    virtual void addListenerTo(ZQSprite* tool);
    /// Takes the tool's present place as its home, and enables it.
    virtual void openToolMoveAble(ZQSprite* tool);
    static void saveMyToolStatus(ZQSprite* tool) { saveToolStatus(tool); }
    /// Sends the tool home by `flyToolHome`. The page is disabled while the tool flies.
    void restoreMyToolStatus(ZQSprite* tool, float seconds, bool stopFirst);
    /// These two do nothing when the tool is that way now. Without a wait the change is made at once, so that nothing
    /// later in the same step can undo it; a wait runs on the tool.
    static void setMyToolMoveAble(ZQSprite* tool, bool movable, float wait);
    static void setMyToolVisible(engine::Node* tool, bool visible, float wait);
    static void openMoveAble(ZQBase* tool) { tool->moveAble = true; }
    static void closeMoveAble(ZQBase* tool) { tool->moveAble = false; }

    /// Puts a layout sprite on a bone of the animal, once, as a `BoneRider` (core/page/Bones.h) does in every step;
    /// nothing when either is missing. A game that keeps a node on a bone keeps a rider instead.
    void resetNodePoint(std::string_view sprite, std::string_view bone, engine::Vec2 offset, float degrees);
    static engine::Vec2 getNodeWorldPoint(const engine::Node* node) { return node->getWorldPosition(); }
    void resetPosInWindow(engine::Node* node) const;

    // Tips (TrayTips.cpp). Set the `m_tip` values first; stopping a tip clears the rotation.

    /// Drags from `m_tipFrom` to `m_tipTo`, after a moment.
    void startTipHand();
    void stopTipHand();
    /// Rubs to and fro between the two, at once.
    void startTipHand2();
    void stopTipHand2();
    /// Pulses at `m_tipFrom`, after a moment.
    void startTipArrow();
    void stopTipArrow();
    /// Aims the tip arrow at a point of the world, at that scale, and starts it.
    void pointTipArrowAt(engine::Vec2 at, float scale);
    static void tipHandAction(engine::Node* hand, engine::Vec2 from, engine::Vec2 to);
    void tipArrowAction(engine::Node* hand, engine::Vec2 at) const;

    ZQLayerJson* m_sceneJson = nullptr;  ///< The page's layout.
    AnimationObject* m_animal = nullptr; ///< The game sets it.
    std::int64_t m_lastActionMillis = 0; ///< Starts at `init`; the game spaces its own actions by it.
    engine::Vec2 m_touchBeganPoint;      ///< Of the latest touch, in the world.

    ZQSprite* m_tipHand = nullptr;
    ZQSprite* m_tipArrow = nullptr;
    engine::Vec2 m_tipFrom;
    engine::Vec2 m_tipTo;
    float m_tipRotation = 0;
    float m_tipScale = 1;

private:
    void addTipGloves();
    void restoreMyToolZOrder(ZQSprite* tool);
    void goNextScene() { completeGame(); }
    void tipHand();
    void tipArrow();

    int m_nextSceneId = 0;
};

template <class Handlers>
Handlers TPBase::trayHandlers()
{
    Handlers handlers;
    handlers.pickUp = [this](auto& tool, const engine::Touch& touch) { toolOnTouchAble(&tool.sprite(), touch); };
    handlers.drag = [this](auto& tool, ZQTouchEvent& event) {
        toolOnMoving(&tool.sprite(), event);
        return false;
    };
    handlers.release = [this](auto& tool, ZQTouchEvent& event) { toolOnMoveEnded(&tool.sprite(), event); };
    handlers.landed = [this](auto& tool) { onNotifyRestoreMyTool(&tool.sprite(), &tool.record()); };
    return handlers;
}
