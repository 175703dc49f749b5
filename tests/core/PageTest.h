#pragma once

#include "core/page/TPBase.h"
#include "core/router/Middle.h"
#include "core/router/SceneTable.h"
#include "engine/storage/UserDefaults.h"
#include "services/ui/VDPopupMenu.h"
#include "support/game/GameTest.h"

/// The smallest game: two tools, each of which finishes its step when it is let go over the sore.
template <class Base>
class TwoToolGame : public Base {
public:
    static constexpr engine::Vec2 kSore{800, 400};
    static constexpr std::array kSteps{"Soap", "Xray"};

    // The page number is set before the base's `init`, so that it is known there. If the base or
    // the layout fails, it returns before `m_jsonLayer` is used, which the tests of broken layouts
    // rely on.
    bool init() override
    {
        this->setPageNumber(GameConsole::shared()->getGameNo());
        if (!Base::init() || !loadLayout())
            return false;
        // The middle of the 1363 by 768 layout, behind the tools because of the -1.
        this->m_jsonLayer->addChild(at({681.5f, 384}, "game/background/Loading.jpg"), -1);
        for (int index = 0; index < 2; ++index) {
            // The tools stand at x 400 and 600.
            ZQSprite* tool = tools[index] = at({400.f + 200.f * index, 100}, "appIcon.png");
            this->m_jsonLayer->addChild(tool);
            this->m_jsonLayer->addSubNode(kSteps[index], tool);
            this->saveMedicalRecord(kSteps[index], 1, heal_state::NotBegun);
            // Comes after the tool has been placed, so that the status restored later is this
            // starting place.
            this->saveToolStatus(tool);
            this->registGuideToolSprite(kSteps[index], tool, true, kSore);
            tool->moveAble = true;
            // The record must have been saved above before it can be found. The tool carries a
            // pointer to it, which the handlers read, so `setUpTool` comes last.
            tool->setUserData(this->findMedicalRecord(kSteps[index]));
            setUpTool(tool);
        }
        return true;
    }

    std::array<ZQSprite*, 2> tools{};
    int starts = 0;

    using Base::m_elapsed;
    using Base::m_healGlove;
    using Base::m_popupMenu;
    using Base::m_snapshotLayer;

protected:
    static constexpr const char* kLayout = "test/empty.json";

    virtual bool loadLayout() = 0;
    virtual void setUpTool(ZQSprite* tool) = 0;

    void finishIfOnSore(ZQSprite* tool)
    {
        MedicalRecord* record = *tool->getUserData<MedicalRecord*>();
        // The flag is touched only if the tool is over the sore. `exchange` returns its old value:
        // the first drop gives false and finishes the step, a second gives true and does nothing,
        // so no step counts twice.
        if (this->isOneCollideWithOne(kSore, tool) && !std::exchange(record->finished, true))
            this->oneStepFinished();
    }

private:
    static ZQSprite* at(engine::Vec2 position, std::string_view picture)
    {
        ZQSprite* sprite = ZQSprite::create(picture);
        sprite->setPosition(position);
        return sprite;
    }
};

// A game on the plain page base, which wires each tool's touch handlers itself. It makes some of
// the base's protected members public for the tests.
class PlainGame : public TwoToolGame<PBase> {
public:
    using PBase::autoInitLoadingPage;
    using PBase::switchScene;

protected:
    bool loadLayout() override { return initSceneWithJson(kLayout); }

    void setUpTool(ZQSprite* tool) override
    {
        tool->setOnTouchAble([this, tool] {
            stopToolSpriteGuide();
            // The tool in hand is named before the listening for the heal guide begins, so that
            // the guide is for this tool.
            m_toolInHand = (*tool->getUserData<MedicalRecord*>())->name;
            beginHealGuideListening();
        });
        tool->setOnMoveEnded([this, tool] {
            stopHealSpriteGuide();
            // The collision is checked before the tool is sent back, while it is still where the
            // finger left it.
            finishIfOnSore(tool);
            restoreToolStatus(tool, 0.2f, true);
        });
    }

    void tipStart() override
    {
        // Lets tests tell a game that started once from one that did not start or started twice.
        ++starts;
        beginGuideListening();
    }

    // As the end of a looping animation would.
    void allCureIsOK() override { schedule(&PBase::completeGame, 1.f); }
};

/// Stands where the hub would, with the real page base.
class EmptyHub : public PBase {
public:
    bool init() override
    {
        setPageNumber(kHubPage);
        return PBase::init();
    }

    // Set when the base reports that the loading picture is gone, so a test can see that the hub
    // got that call.
    bool awardWasDue = false;

protected:
    void onNotifyLoadingHide() override { awardWasDue = true; }
};

class EmptyTitle : public ZQLayer {};

// Keeps its whole state in one `EntityInstance`, so saving is a plain copy and a patient made from
// a saved instance has the same values again.
class Patient : public WorldEntity {
public:
    static Patient* create(int entityId, int instanceId)
    {
        return create({.instanceId = instanceId, .entityId = entityId});
    }
    static Patient* create(const EntityInstance& instance)
    {
        auto* patient = engine::create<Patient>();
        patient->setContentSize({200, 100});
        patient->saved = instance;
        return patient;
    }

    int getInstanceID() const override { return saved.instanceId; }
    engine::Vec2 getOffset() const override { return saved.offset; }
    void setOffset(engine::Vec2 offset) override { saved.offset = offset; }
    void setEventLocation(engine::Vec2 location) override { saved.eventLocation = location; }
    void tick(float /*seconds*/) override {}
    EntityInstance save() const override { return saved; }

    EntityInstance saved;
};

/// The real application, with the small scenes above in place of the game's own, and one patient being visited.
class PageTest : public GameTest {
protected:
    PageTest()
    {
        writeAsset("test/empty.json",
                   R"({"widgetTree": {"classname": "Panel", "options": {"width": 1363, "height": 768}}})");
        // The layout is written before the launch, and the scene table is replaced after it,
        // before any test opens a page.
        launch();
        SceneTable& scenes = SceneTable::shared();
        scenes = {.title = sceneOf<EmptyTitle>, .hub = sceneOf<EmptyHub>};
        for (int number = 1001; number <= kDressUpPage; ++number)
            scenes.games[number] = sceneOf<PlainGame>;

        // The patient is put in and saved before being chosen as the current one. `patientState`
        // reads the current instance without a null check and depends on this.
        console().queryEntities() = {{1, Patient::create(1001, 1)}};
        console().saveInstances();
        console().setCurrentGameInstance(1);
    }

    static GameConsole& console() { return *GameConsole::shared(); }
    static int patientState() { return console().getCurrentGameInstance()->state; }
    static int saved(std::string_view key) { return engine::userDefaults().getInt(key); }

    /// Opens the page and gets past its introduction.
    template <class Game = PlainGame>
    Game& play(int number)
    {
        openPage(number);
        tapIntroductionAway();
        return waitFor<Game>();
    }

    void useTool(ZQSprite* tool)
    {
        finger.drag(centerOf(*tool), PlainGame::kSore, 100);
        // Longer than the 0.2 seconds in which a tool goes back, so it is home again for the next
        // use.
        run(0.3f);
    }
};
