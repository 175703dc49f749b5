#pragma once

#include "core/page/Records.h"
#include "engine/math/Geometry.h"
#include "framework/touch/ZQTouchEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Node;
struct Touch;
} // namespace engine
class LayoutParts;
class PBase;
class StepBook;
class Tool;
class ZQSprite;

/// What a game says of a tool as it adds it. Every field may be left out.
struct ToolFacts {
    int kind = 0;          ///< The game's own enumeration, as a number; `Tool::kind` gives it back.
    std::string_view step; ///< Its step in the book. Without one, its record is its own and counts nothing.
    /// Shown when its step is done. By default the tool's child tagged `kTickTag`, where it has one.
    engine::Node* tick = nullptr;
    bool isHinted = true;               ///< The idle hint may point the tool out while its step is unfinished.
    bool mayShake = true;               ///< And shake it.
    engine::Vec2 hintPoint;             ///< Where the hint's glove points for its step, in the layout.
    engine::Node* hintTarget = nullptr; ///< What the tool works on, for `pointAt`; the game may change it.
};

/// What a game's tools do. Each may be left out; `drag` answers whether the tool follows the finger this time.
struct ToolHandlers {
    /// Of a tool whose work is the game's own member functions, which take nothing; `nullptr` for what it does not do.
    ///
    ///     ToolHandlers::of(this, &P006_Heal::startShaver, &P006_Heal::moveShaver, &P006_Heal::releaseShaver)
    template <class Game, class PickUp, class Drag, class Release>
    static ToolHandlers of(Game* game, PickUp pickUp, Drag drag, Release release);

    std::function<void(Tool&, const engine::Touch&)> pickUp;
    std::function<bool(Tool&, ZQTouchEvent&)> drag;
    /// When the finger leaves a tool that it held, whether the tool moved or not (but see `releasesOnlyFromADrag`).
    std::function<void(Tool&, ZQTouchEvent&)> release;
    /// A tool sent home is back in the tray.
    std::function<void(Tool&)> landed;
};

template <class Game, class PickUp, class Drag, class Release>
ToolHandlers ToolHandlers::of(Game* game, PickUp pickUp, Drag drag, Release release)
{
    ToolHandlers handlers;
    if constexpr (!std::is_null_pointer_v<PickUp>)
        handlers.pickUp = [game, pickUp](Tool&, const engine::Touch&) { std::invoke(pickUp, game); };
    if constexpr (!std::is_null_pointer_v<Drag>)
        handlers.drag = [game, drag](Tool&, ZQTouchEvent&) { return std::invoke(drag, game); };
    if constexpr (!std::is_null_pointer_v<Release>)
        handlers.release = [game, release](Tool&, ZQTouchEvent&) { std::invoke(release, game); };
    return handlers;
}

/// What every tool of a game does first, before what it does of its own (its `ToolHandlers`). Each may be left out.
struct ToolRules {
    /// False: the touch does nothing more.
    std::function<bool(Tool&, const engine::Touch&)> pickUp;
    /// An answer ends the drag step there, and says whether the tool follows; without one, the tool's own drag answers.
    std::function<std::optional<bool>(Tool&, ZQTouchEvent&)> drag;
    /// False: the release does nothing more.
    std::function<bool(Tool&, ZQTouchEvent&)> release;
};

/// A tool of the game: a sprite of its layout with a kind, a step, a home, a tick and a hint target.
class Tool {
public:
    ZQSprite& sprite() const { return *m_sprite; }
    template <class Kind>
    Kind kind() const
    {
        return static_cast<Kind>(m_kind);
    }
    bool is(int kind) const { return m_kind == kind; }

    /// The step's record in the book, or the tool's own when it has no step.
    MedicalRecord& record() const { return *m_record; }
    bool isDone() const { return m_record->finished; }
    bool isUnderWay() const { return m_record->state == heal_state::UnderWay; }

    /// Where it rests in the tray, in its parent's space: its place when it was added, or when the game last saved it.
    engine::Vec2 home() const;
    engine::Node* tick() const { return m_tick; }
    engine::Node* hintTarget() const { return m_hintTarget; }
    void setHintTarget(engine::Node* target) { m_hintTarget = target; }

    /// Whether the game has locked it, which a flight home does not change.
    bool isLocked() const { return m_isLocked; }

private:
    friend class Toolbox;

    ZQSprite* m_sprite = nullptr;
    int m_kind = 0;
    MedicalRecord* m_record = nullptr;
    std::unique_ptr<MedicalRecord> m_ownRecord;
    engine::Node* m_tick = nullptr;
    engine::Node* m_hintTarget = nullptr;
    bool m_isLocked = false;
    ToolHandlers m_handlers;
};

/// The tools of one game, on `PBase` or on `TPBase`. It routes each tool's pick-up, drag and release to what the game
/// said the tool does, and is the one way that tools are locked and sent home: a tool is locked by its draggable flag
/// alone, at once, and the page is never disabled for it.
///
///     m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch&) { pointAt(tool.hintTarget()); },
///                          .drag = [this](Tool& tool, ZQTouchEvent&) { return moveTool(tool); },
///                          .release = [this](Tool& tool, ZQTouchEvent&) { m_tools.sendHome(tool); }});
///     m_forceps = m_tools.add(parts, "forceps", {.kind = kForceps, .step = steps::kToothForceps});
///
/// Or each tool says what it does, after rules that all of them follow:
///
///     m_tools.setRules({.pickUp = [this](Tool& tool, const Touch&) { return isMouthOpen(); }});
///     m_tools.add(parts, "forceps", {.step = steps::kToothForceps},
///                 {.pickUp = [this](Tool&, const Touch&) { pointAt(m_tooth); },
///                  .drag = [this](Tool&, ZQTouchEvent&) { return moveForceps(); }});
class Toolbox {
public:
    static constexpr float kFlightSeconds = 0.3f;

    /// How the tools take touches; set it before the first is added.
    struct Touching {
        std::optional<int> priority = 0;      ///< `std::nullopt` keeps the layout's.
        std::optional<bool> swallows = false; ///< `std::nullopt` keeps the layout's.
        /// Each step of the finger moves the tool by as much, rather than the whole drag from where it began.
        bool isRelative = true;
        /// Each pick-up plays "general:sfx_03" and stops the idle hint.
        bool isAnnounced = true;
        /// A release counts only when the game has not locked the tool meanwhile, and it was not merely tapped.
        bool releasesOnlyFromADrag = false;
    };

    Toolbox(PBase& page, StepBook& steps) : m_page(page), m_steps(steps) {}
    Toolbox(const Toolbox&) = delete;
    Toolbox& operator=(const Toolbox&) = delete;

    void setTouching(const Touching& touching) { m_touching = touching; }
    /// What a tool does for each event that it has no handler of its own for.
    void setHandlers(ToolHandlers handlers) { m_handlers = std::move(handlers); }
    /// What every tool does before its handlers.
    void setRules(ToolRules rules) { m_rules = std::move(rules); }

    /// Makes the sprite a tool, movable, at home where it is now, and with the page's idle hint when it has a step.
    /// Null, with one logged error, for a null sprite or a step that the book does not have.
    Tool* add(ZQSprite* sprite, const ToolFacts& facts, ToolHandlers handlers = {});
    /// The layout's sprite of that name; a missing one counts in `parts`.
    Tool* add(LayoutParts& parts, std::string_view name, const ToolFacts& facts, ToolHandlers handlers = {});

    /// The tool of that sprite; null, with one logged error, for a sprite that is no tool of this box.
    Tool* of(const engine::Node* sprite) const;
    /// In the order they were added.
    std::vector<Tool*> all() const;

    /// Flies the tool home in `seconds`, its actions stopped first. It is locked at once and, on landing in its saved z
    /// order, unlocked again unless the game has locked it meanwhile; then `landed` runs. A tool that
    /// `mayBeTakenOnItsWay` keeps its lock as it is, and a child who takes it ends the flight where it is: its moves
    /// stop, and it does not land. A tool that is only put back in its place, and was never let go there, lands
    /// without `landed` when it is not `announcesLanding`.
    void sendHome(Tool& tool, float seconds = kFlightSeconds, bool mayBeTakenOnItsWay = false,
                  bool announcesLanding = true);
    bool isFlyingHome(const Tool& tool) const;
    /// At once. A tool on its way home takes the lock when it lands.
    void lock(Tool& tool, bool locked);
    /// Takes the tool's present place, rotation, scale and z order as its home.
    static void saveHome(Tool& tool);

    /// Counts the tool's step once (see `StepBook::finish`) and locks the tool at once, for good; its tick shows when
    /// the step counts.
    bool finish(Tool& tool, float wait = 0);
    /// Shows the tick now, or after `wait` seconds on the page.
    void showTick(const Tool& tool, float wait = 0) const;

    /// Takes every tool but `except` out of play, or puts back those whose steps are unfinished. Their locks stay as
    /// they are.
    void setToolsEnabled(bool enabled, const Tool* except = nullptr);
    /// The same, and every tool but `except` is locked while it is out of play and unlocked while it is in it, whatever
    /// locked it before (see `lock`). The finished ones stay out of play, and locked.
    void setToolsUsable(bool usable, const Tool* except = nullptr);

private:
    void listen(Tool& tool);
    /// The tool's own, or else the one that every tool has.
    template <class Handler>
    const Handler& handler(const Tool& tool, Handler ToolHandlers::*event) const
    {
        return tool.m_handlers.*event ? tool.m_handlers.*event : m_handlers.*event;
    }

    PBase& m_page;
    StepBook& m_steps;
    Touching m_touching;
    ToolHandlers m_handlers;
    ToolRules m_rules;
    std::vector<std::unique_ptr<Tool>> m_tools;
};
