#pragma once

#include "core/content/Design.h"
#include "core/content/PageFacts.h"
#include "core/page/Records.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/touch/ZQSprite.h"

#include <array>
#include <deque>
#include <map>

namespace engine {
struct Bone;
struct Slot;
class ProgressBar;
} // namespace engine

class AnimationObject;
class DressModel;
class LoadingPage;
class VDModalDialog;
class VDPopupMenu;
class VDSnapshotLayer;
enum class JumpType;

/// The base of every game and of the hub. Each group below has a source file of its own.
///
/// A game's `init` sets its page number, runs this `init`, loads its layout, registers its steps and builds its tools.
/// When the page has appeared the nurse introduces it; then `tipStart` opens the play. The game calls `oneStepFinished`
/// for each step, celebrates in `allCureIsOK`, and calls `completeGame` to go home.
class PBase : public ZQLayer {
public:
    /// While set, the next page that appears calls `onNotifyLoadingHide`. Every page sets it again.
    static inline bool s_needLoadingPage = true;
    /// How often a page has gone home.
    static inline int s_gameCompletedCount = 0;

    /// The tags of the menu's and the snapshot view's buttons, beside those that the two define themselves.
    enum ButtonTag {
        kMailTag = 102,
        kSocialTag = 104,
        kBackTag = 107,
        kCameraTag = 109,
        kAlbumTag = 110,
        kRateTag = 111,
        kMoreGamesTag = 125
    };

    static constexpr int kMillisecondsBetweenPhotos = 3000;

    // The page's life (PBase.cpp).

    PBase();
    bool init() override;
    /// False when the layout cannot be loaded: the game's `init` then fails too.
    bool initSceneWithJson(const std::string& file);
    /// Decodes side by side, before `init`, the pictures a game is about to build from: its layout's, those of the
    /// skeletons its code makes (each named by the path of its files without ".json" or ".atlas"), and the snapshot
    /// frame's. Otherwise what the code loads is decoded one picture after another.
    static void prefetchPictures(const std::string& layout, std::initializer_list<std::string_view> skeletons = {});
    ZQLayerJson* getLayout() const { return m_jsonLayer; }
    virtual int getPageNumber() const { return m_pageNumber; }
    virtual void setPageNumber(int number) { m_pageNumber = number; }

    /// Disables the page, marks the patient cured and, unless the page is timed, goes home in two seconds. Only the
    /// first call counts.
    void completeGame();
    /// Whether `completeGame` has counted: the patient is cured, or the timed game won in time.
    bool isCompleted() const { return m_isCompleted; }
    /// Leaves without a medal.
    void onClickGoBack();
    void keyBackClicked() override;

    // Steps (Steps.cpp). A record stays at its address for as long as the page lives.

    virtual void saveMedicalRecord(std::string_view name, int count, heal_state state);
    /// Makes the first record of that name the current one, and gives the current one even when none has the name.
    virtual MedicalRecord* findMedicalRecord(std::string_view name);
    virtual MedicalRecord* getCurrentMedicalRecord() const { return m_currentRecord; }
    const std::deque<MedicalRecord>& getRecords() const { return m_records; }
    /// The steps that finish the game; unless set, as many as there are records.
    void setHealCount(int count) { m_healCount = count; }
    int getFinishedSteps() const { return m_finishedSteps; }
    virtual void oneStepFinished();

    // Tools (Tools.cpp).

    static void saveToolStatus(engine::Node* tool);
    /// Sends the tool back to its saved place by `flyToolHome`. The page is disabled until `onNotifyOverToolRestored`.
    void restoreToolStatus(engine::Node* tool, float seconds, bool stopFirst);
    /// The one way home of a tool: back to its saved place, rotation and scale in `seconds`, shown. The arrival runs on
    /// the page, so that stopping the tool's actions cannot cancel it: the tool lands at home in its saved z order, and
    /// then `arrived` runs. A later flight of the same tool takes the place of this one's arrival, and a child who
    /// takes the tool again on its way ends the flight where it is. `locked` clears its draggable flag at once, for
    /// `arrived` to set again. A node that is no framework node logs an error and stays.
    void flyToolHome(engine::Node* tool, float seconds, bool stopFirst, std::function<void()> arrived = nullptr,
                     bool locked = false);
    bool isFlyingHome(const engine::Node* tool) const { return m_flightsHome.contains(tool); }
    bool isFlyingHomeLocked(const engine::Node* tool) const;
    /// Whether a locked tool is on its way home: a child waits for it to land before taking the next thing.
    bool isAnyToolFlyingHomeLocked() const;
    /// Into the layout when there is no parent.
    void addParticleEffect(std::string_view file, engine::Vec2 point, engine::Node* parent = nullptr);

    // Geometry, in world coordinates (Geometry.cpp).

    static bool isOneCollideWithOne(engine::Vec2 a, engine::Vec2 b, float radius);
    /// Whether the boxes meet or, `byCentres`, whether their centres, each moved by its offset, are within 20 units.
    static bool isOneCollideWithOne(const engine::Node* a, const engine::Node* b, bool byCentres = false,
                                    engine::Vec2 offsetA = {}, engine::Vec2 offsetB = {});
    /// Whether the node's box holds the point or, with `useBox`, meets the box of these half sizes around it.
    static bool isOneCollideWithOne(engine::Vec2 point, const engine::Node* node, bool useBox = false,
                                    float halfWidth = 0, float halfHeight = 0);
    static bool isNodeInNode(const engine::Node*, const engine::Node*, bool) { return false; }
    static float GetDistance(const engine::Node* a, const engine::Node* b);
    /// Moves the node back inside what is visible of the window, by its anchor and its unscaled size. One larger than
    /// the window ends at its right and at its bottom. Nothing for null.
    void keepInWindow(engine::Node* node) const;
    /// The bone's place in the space of the holder's parent; the holder's own place for a missing bone.
    static engine::Vec2 getAnimationWorldPoint(const AnimationObject* holder, const engine::Bone* bone);
    static engine::Vec2 getAnimationWorldPoint(const AnimationObject* holder, std::string_view bone);
    /// What puts a sprite exactly over the slot's picture.
    static void getSlotInfo(ZQSkeletonAnimation* node, const engine::Slot* slot, engine::Vec2& anchor,
                            engine::Vec2& position, engine::Size& size, float& rotation);
    /// Lets the skeleton pop up at a new place every few seconds.
    void pumpSkAction(ZQSkeletonAnimation* node);

    // Eyes that follow the finger by up to `radius` (Eyes.cpp). Reset them when the animal has moved.

    void setLeftEye(ZQSkeletonAnimation* animal, float radius);
    void setRightEye(ZQSkeletonAnimation* animal, float radius);
    void setLeftEye(AnimationObject* animal, float radius);
    void setRightEye(AnimationObject* animal, float radius);
    void resetLeftEye(ZQSkeletonAnimation* animal);
    void resetRightEye(ZQSkeletonAnimation* animal);
    void resetLeftEye(AnimationObject* animal);
    void resetRightEye(AnimationObject* animal);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Hints (Hints.cpp).

    void registGuideToolSprite(std::string_view step, ZQSprite* tool, bool mayShake, engine::Vec2 healGlovePoint = {});
    void setToolSpriteShakeEnableTrue(std::string_view step);
    /// Picks the tool of an unfinished step, which starts to bob in three seconds. Changes the current record.
    void beginGuideListening();
    void resetToolSpriteGuide();
    void stopToolSpriteGuide();
    void stopToolSpriteGuideAndBeginHealListen() { stopToolSpriteGuide(); }
    /// A glove starts to blink in 1.5 s where `m_toolInHand` is to be used, or at the point.
    void beginHealGuideListening();
    void beginHealGuideLisiteningWithPosition(engine::Vec2 point);
    void stopHealSpriteGuide();
    void PromptFirstHealTool(engine::Node* tool);
    static void shakeNode(engine::Node* node);
    static void ShakeNodeWithOutDelay(engine::Node* node);
    static void ShakeNodeWithRotateBy(engine::Node* node);

    // The timed mode (TimedMode.cpp, EndDialog.cpp).

    bool isMiniGameCompleted() const { return m_miniGameCompleted; }
    /// A timed game takes no more input then.
    bool isTimeOver() const { return m_isMiniGame && m_elapsed > m_totalTime; }

    // The menu, the camera and the banner (Menu.cpp, Screenshot.cpp, Banner.cpp).

    void onClickButton(engine::Node* item);
    /// With an overlay, the picture is what that covers.
    void screenShot(std::string_view overlay = {});
    /// Keeps the top controls clear of the host's banner.
    void checkAdsVisible();

protected:
    // Hooks for the games.

    /// The introduction is over, and in a timed game the countdown too.
    virtual void tipStart() {}
    /// The last step of an untimed page is done.
    virtual void allCureIsOK() {}
    /// One second after the last step.
    virtual void onNotifyGameCompleted() {}
    /// Routes to the hub. A page does that once.
    virtual void onNotifyGohome();
    virtual void onNotifyLoadingHide() {}
    /// An override that does not call this one must enable the page itself, by `enableAfterToolRestored` say.
    virtual void onNotifyOverToolRestored(engine::Node* tool);
    /// What ends a flight by `restoreToolStatus`, without its sound: the page in play again, the tool in its z order.
    void enableAfterToolRestored(engine::Node* tool);
    virtual void onNotifyOpenPopupMenu();
    virtual void onNotifyClosePopupMenu();
    virtual void onNotifyScreenShotBegin();
    virtual void onNotifyScreenShotEnd();
    /// For a game to hand to its skeletons.
    virtual void onAnimationCompleted(engine::Node* /*skeleton*/, int /*track*/) {}
    /// Page 1004 hides here what must not be in a photo.
    virtual void hideP004Node() {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    PageFacts facts() const { return PageFacts::of(getPageNumber()); }
    bool isHub() const { return getPageNumber() == kHubPage; }
    /// The page has asked for the next scene.
    bool isLeaving() const { return m_isLeaving; }
    /// Routes away from the page, unless it is leaving already.
    void leaveFor(JumpType jump);
    void autoAddEffectSound();
    void autoPlayBackgroundMusic();

    // The loading curtain (Curtain.cpp).

    void autoInitLoadingPage();
    void switchScene(int page);
    void onLoadingShowed();
    void onLoadingHided() { onNotifyLoadingHide(); }

    // The introduction (Introduction.cpp).

    void autoInitTalking();
    void initMiniGameTalking(std::string_view sentence, std::string_view pictureName);
    /// Shrinks a window away, and fades its mask.
    static void onClickTipsWindow(engine::Node* window, engine::Node* mask);

    void initMiniGameForGeneral();
    void setMiniGameTotalTime();
    void setMiniGameTimeRange(float threeMedals, float twoMedals)
    {
        setMiniGameTimeRange(threeMedals, twoMedals, m_totalTime);
    }
    void setMiniGameTimeRange(float threeMedals, float twoMedals, float oneMedal);
    void miniGameCompleted(bool done);
    /// Shows the end dialog, once.
    void miniGameEnd();

    void autoInitPopupMenu() { generatePopupMenuHere(); }
    void generatePopupMenuHere();
    void autoInitGoBackButton() {}
    void generateGoBackButtonHere();
    void autoInitSnapShotLayer();
    void hideElement();
    void showElement();

    // The window as it was at construction.
    engine::Size m_winSize;
    engine::Size m_visibleSize;
    engine::Vec2 m_visibleOrigin;
    engine::Vec2 m_visibleCenter;
    engine::Vec2 m_offscreenPoint;

    ZQLayerJson* m_jsonLayer = nullptr;
    int m_finishedSteps = 0;
    int m_healCount = 0;

    std::string m_toolInHand;     ///< The step of the tool that the child holds; the game sets it.
    bool m_healGloveFlag = false; ///< Free for the game's own use of the heal glove.
    ZQSprite* m_healGlove = nullptr;
    ZQSprite* m_firstToolGlove = nullptr;

    bool m_isMiniGame = false;
    bool m_timerStarted = false;
    float m_elapsed = 0;
    float m_totalTime = 0;
    VDModalDialog* m_endDialog = nullptr;

    VDPopupMenu* m_popupMenu = nullptr;
    VDSnapshotLayer* m_snapshotLayer = nullptr;
    ZQSprite* m_goBackButton = nullptr;
    engine::Size m_bannerSize;
    bool m_bannerShown = false;
    engine::Node* m_bannerStrip = nullptr;
    /// The hub's medal counter, which makes way for a banner along with the menu.
    engine::Node* m_medalIcon = nullptr;
    engine::Node* m_medalLabel = nullptr;

private:
    struct Eye {
        engine::Bone* bone = nullptr;
        engine::Vec2 rest;
        engine::Vec2 world;
        float radius = 0;

        static Eye of(ZQSkeletonAnimation& animal, std::string_view name, float radius);
        void lookAt(engine::Vec2 point) const;
        void moveTo(engine::Vec2 position) const;
    };

    void celebrate();
    void storeResult(int medals) const;
    bool isInTime() const;

    void shakePromptTool();
    void shakePromptHeal();

    void addTalkingNurse();
    void onPlayNurseIdle();
    void openMiniGameTalking();
    void miniGameTalkOnClick();
    void miniGamePlayStartAni();
    void miniGamePlaySound();
    void miniGameStart();

    void addTimeBar();
    void addEndDialog();
    void miniGameTimer(float seconds);
    void stopMiniGameTimer();
    void setTimeBarPercentage();
    void changeMiniGameStar();
    /// False when it was grey already.
    bool greyMedalMarker(float mark);
    int medalsEarned() const;
    /// Saves a won site game: its stars, and its medals when they are pending.
    void saveWin() const;
    void showWin();
    void showTimeOver();
    bool isOnOk(const engine::Touch& touch) const;
    void showOkPressed(bool pressed);
    void closeMiniGame(ZQTouchEvent& release);
    /// As the end dialog's OK button, or the back key while the dialog is open.
    void confirmMiniGameEnd();
    void leaveMiniGame();

    ZQSprite* addMenuButton(std::string_view image, int tag, engine::Vec2 position = {});
    void addMenuCover();
    void onTouchPopupMenuLayer();
    void foldMenu();
    void notifyOperatePopupMenu();
    void onClickSnapshotButton(int tag);
    void setControlsVisible(bool visible);
    void shiftTopControls(float down);

    int m_pageNumber = 0;
    bool m_isCompleted = false;
    bool m_isLeaving = false;
    std::deque<MedicalRecord> m_records;
    MedicalRecord* m_currentRecord = nullptr;
    LoadingPage* m_loadingPage = nullptr;
    int m_nextPage = 0;
    Eye m_leftEye;
    Eye m_rightEye;

    struct FlightHome {
        int number = 0;
        bool isLocked = false;
    };
    /// Each tool on its way home, with its latest flight.
    std::map<const engine::Node*, FlightHome> m_flightsHome;
    int m_flightsStarted = 0;

    std::vector<GuideRecord> m_guides;
    engine::Ref<ZQSprite> m_shakingTool;
    engine::Vec2 m_shakingToolHome;

    ZQLayerJson* m_talkLayout = nullptr;
    DressModel* m_nurse = nullptr; ///< Lives in the introduction.
    ZQSkeletonAnimation* m_countdown = nullptr;

    engine::Node* m_timeBarFrame = nullptr;
    engine::ProgressBar* m_timeBar = nullptr;
    std::array<float, 3> m_medalMarks{};
    std::int64_t m_startMillis = 0;
    std::int64_t m_lastTickMillis = 0;
    bool m_isHurrying = false;
    bool m_miniGameCompleted = false;
    ZQLayerJson* m_endLayout = nullptr;
    bool m_endWasShown = false;
    bool m_okIsPressed = false;
};

/// Where the slot's bone lies in the slot's picture, in shares of the picture's size.
void GetSlotAnc(const engine::Slot* slot, engine::Vec2& anchor);
