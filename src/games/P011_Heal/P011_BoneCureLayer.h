#pragma once

#include "framework/layout/ZQLayerJson.h"
#include "games/P011_Heal/P011_Heal.h"

#include <array>

/// The vertebra close-up. For a bad vertebra the child turns two broken halves of a bone until each sits at its angle;
/// for a slipped one the child drags three loose vertebrae into their gaps. It reports once to the game it was given,
/// which closes it.
class P011_BoneCureLayer : public ZQLayer {
public:
    static constexpr const char* kLayout = "game/json/P011_BoneCureLayer.json";
    static constexpr int kFirstPieceTag = 110;
    static constexpr int kSecondPieceTag = 120;
    static constexpr int kPiecePriority = -100001;
    /// How near a loose piece must come to its place.
    static constexpr float kJoinDistance = 20;

    static P011_BoneCureLayer* create();
    ~P011_BoneCureLayer() override;
    bool init() override;

    /// Records the game to report to; the layer stays where it is. Null is ignored.
    void setParent(P011_Heal* game);
    void setCureStateType(int state);
    void cureOK();
    /// By the back key, as the game closes it: it reports nothing from now on.
    void leave() { m_hasReported = true; }
    bool hasReported() const { return m_hasReported; }

    ZQLayerJson* getLayout() const { return m_layout; }
    /// The angles at which the two turning pieces drop into place.
    float getFirstTarget() const { return m_firstTarget; }
    float getSecondTarget() const { return m_secondTarget; }
    static float GetDistance(const engine::Node* a, const engine::Node* b);

    /// Whether the angle of a turning piece snaps it into place.
    static bool snapsFirstPiece(float rotation) { return rotation >= 25 && rotation <= 31; }
    static bool snapsSecondPiece(float rotation) { return rotation + 360 >= 36 && rotation + 360 <= 42; }

private:
    void loadJsonFile();
    void initMoveBone();
    void initJoinBone();
    void registMoveBoneTouch(ZQSprite* piece);
    void registJoineBoneTouch(ZQSprite* piece);
    void onTouchMoveBoneBegin(ZQSprite* piece, const engine::Touch& touch);
    bool onTouchMoveBoneMoving(ZQSprite* piece, ZQTouchEvent& event);
    void onTouchMoveBoneEnd(ZQSprite* piece, ZQTouchEvent& event);
    void snap(ZQSprite* piece, float target);
    void onTouchJoinBoneBegin(ZQSprite* piece, const engine::Touch& touch);
    void onTouchJoinBoneMoving(ZQSprite* piece, ZQTouchEvent& event);
    void onTouchJoinBoneEnd(ZQSprite* piece, ZQTouchEvent& event);
    static void saveToolStatus(ZQSprite* piece);
    /// The layer ignores touches until the piece is back.
    void restoreToolStatus(ZQSprite* piece, float seconds, bool stopFirst);
    /// The piece is back: the layer takes touches again, and the piece its saved z order.
    void onPieceHome(ZQSprite* piece);

    engine::Size m_winSize;
    ZQLayerJson* m_layout = nullptr;
    ZQLayer* m_joinBoneLayer = nullptr;
    ZQLayer* m_badBoneLayer = nullptr;
    int m_cureState = 0;
    P011_Heal* m_game = nullptr;
    int m_turnedCount = 0;
    float m_firstTarget = 0;
    float m_secondTarget = 0;
    ZQSprite* m_firstPiece = nullptr;
    ZQSprite* m_secondPiece = nullptr;
    bool m_joinedThisTouch = false;
    int m_joinedCount = 0;
    std::vector<engine::Ref<ZQSprite>> m_loosePieces;
    std::vector<engine::Ref<ZQSprite>> m_places;
    bool m_isRestoring = false;
    bool m_hasReported = false;
};
