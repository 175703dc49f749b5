#pragma once

#include "core/page/TPBase.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"

#include <array>

/// The timed tent: a parrot brings the pieces one by one. The child slides in two poles, swipes the tent up from its
/// bundle, hammers in four pegs and lays the sleeping bag inside. Each group below has a source file of its own.
class P016_PitchTent : public TPBase {
public:
    static constexpr int kPage = 1016;
    static constexpr const char* kLayout = "game/json/P016_PitchTent.json";

    static constexpr const char* kPoles = "first";
    static constexpr const char* kTentUp = "second";
    static constexpr const char* kPegs = "third";
    static constexpr const char* kSleepingBag = "fourth";

    /// What a draggable piece is, as its tool's kind; its number is its node's second user data.
    enum class Piece { Material, Pole, Cushion, Hammer, Bag };
    /// The parrot brings them in this order: two poles, four pegs, the sleeping bag.
    enum Delivery { kFirstPole = 1, kSecondPole = 2, kFirstPeg = 3, kLastPeg = 6, kBag = 7 };

    static constexpr int kPoleCount = 2;
    static constexpr int kPegCount = 4;

    bool init() override;

protected:
    void tipStart() override { addTipListen(); }
    void gameFinished() override {}

private:
    // The page, its steps and its hints (P016_PitchTent.cpp).

    void initRecords();
    /// Every piece follows the finger from where the drag began, and then does what it does there.
    void initToolbox();
    /// Null, with one logged error, for a missing sprite.
    Tool* addPiece(ZQSprite* sprite, Piece piece, std::string_view step, int number = 0);
    /// Counts a job of the step; the last one finishes it.
    bool countDown(std::string_view step);
    void celebrateStep();
    void addTipListen();
    void addTip();
    void addTipLater(float seconds);
    void cancelTip();
    void buttonOnTouchAble(const Tool& piece);
    void buttonOnMoving(Tool& piece, ZQTouchEvent& event);
    void buttonOnMoveEnded(Tool& piece);
    /// It lands with "general:sfx_04".
    void restoreButton(Tool& piece) { m_tools.sendHome(piece); }
    static int numberOf(const Tool& piece);

    // The poles (Poles.cpp).

    bool initStuddle();
    Tool& pole(int number) const { return *m_poles.at(number - 1); }
    void movePole(Tool& pole, int number);
    void poleIsIn(Tool& pole, int number);
    void showMask(ZQSprite* mask, int number, float share);

    // The tent and the sleeping bag (Tent.cpp).

    void initCamp();
    void initSleepBag();
    void touchCushion();
    void moveCushion(const engine::Touch& touch);
    void raiseTent();
    void releaseCushion();
    void moveBag();
    void releaseBag();

    // The pegs and the mallet (Nails.cpp).

    bool initNail();
    ZQSprite* peg(int number) const { return m_pegs.at(number - 1); }
    ZQSprite* firstHiddenPeg() const;
    void moveHammer();
    void hitPeg(int number);
    void nailChange(ZQSprite* peg);
    void hammerEnd(ZQSprite* swing);
    void playHammerSound();

    // The parrot and what it brings (Parrot.cpp).

    bool initParrot();
    void touchMaterial();
    void moveMaterial();
    void deliverMaterial();
    /// Each delivery first takes the material back to the parrot and counts it.
    void takeMaterialBack();
    void studdleStart(int pole);
    void nailStart(int peg);
    void bagStart();
    /// What the parrot fetches next.
    enum class Look { Pole, Peg, Bag };
    void parrotFlyAway(Look next);

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};

    float m_cushionReferenceHeight = 0;
    int m_nailChanges = 0;
    std::array<engine::Size, kPoleCount> m_maskSizes{};
    ZQSprite* m_tipGlove = nullptr;

    std::array<Tool*, kPoleCount> m_poles{};
    std::array<ZQSprite*, kPoleCount> m_masks{};
    std::array<ZQSprite*, kPoleCount> m_standingPoles{};
    Tool* m_cushion = nullptr;
    ZQSprite* m_tent = nullptr;
    ZQSprite* m_bagInTent = nullptr;
    Tool* m_bag = nullptr;
    std::array<ZQSprite*, kPegCount> m_pegs{};
    std::array<ZQSprite*, kPegCount> m_swings{};
    Tool* m_hammer = nullptr;
    ZQSprite* m_parrot = nullptr;
    Tool* m_material = nullptr;
};
