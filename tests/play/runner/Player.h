#pragma once

#include "support/game/GameTest.h"

/// How a player plays: how fast its finger may move, and how long it waits between gestures.
struct Pace {
    /// Design units a step that no drag exceeds; a gesture's own speed when there is none.
    std::optional<float> fastest;
    /// Seconds between one gesture and the next.
    float pause = 0.2f;
    /// Whether the hand lets go too soon once in each step of a game, half a second into a gesture, and makes that
    /// gesture again.
    bool missesOnceAStep = false;

    /// A grown-up's brisk hand, the pace of every play-through unless a test asks for another.
    static Pace adult() { return {}; }
    /// A child of four: drags of about 200 units a second, and a look around of 1.25 s before each gesture.
    static Pace child() { return {200.f / engine::kStepsPerSecond, 1.25f}; }
    /// The same child, who misses once in each step.
    static Pace missingChild() { return {200.f / engine::kStepsPerSecond, 1.25f, true}; }
};

/// Plays one game by touch. It may read the scene, but keeps nothing in mind, so that it can take over from any state.
/// Points are in the world.
class Player {
public:
    /// Thrown through `doNextThing` when the runner lifts the finger early.
    struct LetGo {};

    virtual ~Player() = default;

    /// Looks at the screen and makes one gesture, or returns at once if there is only waiting to do. The runner lifts
    /// the finger afterwards, and lets a moment pass.
    virtual void doNextThing() = 0;

    void setPace(Pace pace) { m_pace = pace; }
    const Pace& pace() const { return m_pace; }

    /// The way, cut short to that length: one move of a finger that goes no faster.
    static engine::Vec2 atMost(engine::Vec2 way, float length);

protected:
    PBase& page() const { return *m_page; }
    /// A node of the page's layout; it throws when there is none.
    template <class T = ZQSprite>
    T& part(std::string_view name) const
    {
        return partOf<T>(*m_page->getLayout(), name);
    }
    template <class T = ZQSprite>
    static T& partOf(const ZQLayerJson& layout, std::string_view name)
    {
        if (T* node = layout.tryFind<T>(name))
            return *node;
        throw std::runtime_error("there is no node " + std::string(name));
    }
    /// The close-up from that file if it is on the screen, opening and closing included; else null.
    ZQLayerJson* closeUp(std::string_view file) const;
    bool isFinished(std::string_view step) const;
    /// The first of the parts "stem1" to "stemN" that passes the test; null when none does. Numbers may start at 0.
    ZQSprite* firstOf(std::string_view stem, int count, const std::function<bool(ZQSprite&)>& test,
                      int first = 1) const;
    static bool isShown(const engine::Node& node);
    static engine::Vec2 centerOf(const engine::Node& node) { return HeadlessTest::centerOf(node); }

    // Gestures. Only these can be cut short, so use them rather than a `Finger`.

    /// A little off the node's middle. False, and no touch, when that is hidden, off the screen or disabled, or while
    /// a locked tool flies home.
    bool press(engine::Node& node);
    void press(engine::Vec2 point);
    bool tap(engine::Node& node);
    /// No faster than the pace allows.
    void moveTo(engine::Vec2 point, float speed = Finger::kSpeed);
    void moveBy(engine::Vec2 offset, float speed = Finger::kSpeed) { moveTo(fingerPosition() + offset, speed); }
    /// Moves the finger until `tip`, which goes with it, lies on the target, or until `until` holds. It gives up on a
    /// tip that does not follow.
    void bring(const engine::Node& tip, engine::Vec2 target, const std::function<bool()>& until = nullptr);
    /// Takes the tool of the layout and brings it to the target, until it lies there or is hidden or locked. The
    /// finger stays down. False when the tool cannot be taken.
    bool carry(std::string_view tool, engine::Vec2 target);
    /// The same for a tool that works with one point of it, which the layout marks with the part `tip`, until `until`
    /// holds too.
    bool carry(std::string_view tool, std::string_view tip, engine::Vec2 target,
               const std::function<bool()>& until = nullptr);
    /// To and fro by `stroke` either side of the finger.
    void rubUntil(engine::Vec2 stroke, const std::function<bool()>& until, float limit = 10.f);
    /// With the finger as it is, down or up.
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& until, float limit = 10.f);
    void release();
    engine::Vec2 fingerPosition() const { return m_finger->position(); }

    /// In the clean run, saves the screen as build/screens/GAME-NN-NAME.png, the first time that the name is given.
    void picture(std::string_view name) const { m_takePicture(name); }

private:
    friend class Play;

    void spendStep();

    PBase* m_page = nullptr;
    Finger* m_finger = nullptr;
    std::function<void(std::string_view)> m_takePicture;
    std::optional<int> m_stepsUntilLetGo;
    /// The number of finished steps when the hand last missed.
    std::optional<int> m_missedAtStep;
    Pace m_pace;
};
