#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <functional>

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine
class ZQSkeletonAnimation;

/// The elephant who showers what he is pointed at, for as long as the child holds him. A press makes him draw breath;
/// the water comes 0.7 s later, and a second after that `soak` runs in every step until he is let go. A short press
/// still gives a wash of one second.
///
///     if (!m_shower.build(*m_jsonLayer, {.position = area->getPosition() + Vec2{100, 40}}))
///         return false;
///     area->setOnTouchAble([this] { m_shower.press([this] { rinse(); }); });
///     area->setOnMoveEnded([this] { m_shower.release(); });
///
/// Or paced by his animations (`Pace::ByAnimation`), as by the hippo in the mud.
class ElephantShower {
public:
    static constexpr const char* kSkeleton = "game/skeleton/elephant/elephant";
    static constexpr const char* kWater = "particles/shower.plist";

    /// When a press gives water.
    enum class Pace {
        /// By the clock, as above.
        Timed,
        /// He draws breath for the whole of "aniWater01". Held at its end, he showers in "aniWater02" until he is let
        /// go, and `soak` runs once as the water starts; let go before, he ends with a splash of 0.1 s, no more than
        /// one in 300 ms. A press while he draws breath only holds him again; any other press starts him afresh.
        ByAnimation,
    };

    struct Look {
        engine::Vec2 position; ///< Of the elephant, in the parent.
        float scale = 0.5f;
        bool facesLeft = true;
        engine::Vec2 trunkTip{473, 569}; ///< Where the water comes from, in the parent.
        float angle = 338;
        float speed = 420;
        float waterScale = 1.3f;
        const char* sound = "P010:shower_10";
        int elephantZOrder = 0;
        int waterZOrder = 100;
        Pace pace = Pace::Timed;
        engine::Node* waterParent = nullptr; ///< The water's, when it is not the elephant's parent.
        /// Gives the water `trunkTip`, `angle`, `speed` and `waterScale`; without, it keeps its file's, and the game
        /// places it.
        bool aimsWater = true;
        /// Also told of each pass of an animation that he completes (`Pace::ByAnimation`), after he has answered it.
        std::function<void(int track)> completed;
    };

    /// False, with a logged error, when the skeleton or the water cannot be made.
    bool build(engine::Node& parent, const Look& look);
    ZQSkeletonAnimation* elephant() const { return m_elephant; }
    engine::ParticleSystem* water() const { return m_water; }

    /// False, and nothing done, while he is still busy with a press before, so that its stop runs (`Pace::Timed`).
    bool press(std::function<void()> soak);
    void release();
    /// The water and its sound stop at once; he goes on as he was.
    void stopWater();
    bool isHeld() const { return m_isHeld; }

private:
    void startWater();
    bool pressByAnimation();
    void releaseByAnimation();
    void completeByAnimation(int track);

    ZQSkeletonAnimation* m_elephant = nullptr;
    engine::ParticleSystem* m_water = nullptr;
    const char* m_sound = nullptr;
    std::function<void()> m_soak;
    std::int64_t m_pressMillis = 0;
    std::int64_t m_splashMillis = 0;
    Pace m_pace = Pace::Timed;
    std::function<void(int track)> m_completed;
    bool m_isHeld = false;
};
