#pragma once

#include "engine/scene/Scene.h"
#include "framework/layout/ZQLayerJson.h"

class DressModel;
class VDModalDialog;
class VDToolbar;

/// The title screen: a short intro, which any touch completes, and then animals to tap and the play button.
class Welcome : public ZQLayer {
public:
    /// The toolbar's items, beside those that it defines itself.
    enum ButtonTag { kInfoTag = 126, kPrivacyTag = 132 };

    /// Autoreleased. Null when the title cannot be built: without its layout or its play button. Any other part that
    /// is missing or damaged is left out.
    static engine::Scene* scene();
    bool init() override;

    ZQLayerJson* getLayout() const { return m_layout; }

    /// Completes the intro.
    bool onTouchBegan(const engine::Touch& touch) override;

    /// For developers: adds buttons that lead straight into the games.
    void testGame();

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    /// The play button's tag once it has been brought in.
    static constexpr int kPlayTag = 0;

    // The animals and the play button (Welcome.cpp).
    void initAnimalSkeletons();
    void onAnimalClick(ZQSkeletonAnimation* animal);
    void onAnimalSkeletonCompleted(ZQSkeletonAnimation* animal, int track);
    void onClickPlayButton(engine::Node* button);
    void showWhetherItSaves();

    // The intro (Intro.cpp).
    void onShowLeafs();
    void onShowAnimals();
    void onShowAnimals2();
    void onShowHeadline();
    void onHeadlineSkeletonCompleted(ZQSkeletonAnimation* /*headline*/, int /*track*/) {}
    void onShowMonkey();
    void onMonkeyCompleted(ZQSkeletonAnimation* monkey, int track);
    void addNurse();
    void onShowNurse();
    void onShowNurse2();
    void onPlayNurseAni();
    void onPlayNurseTalkAni();
    void onPlayNurseIdle();
    void onNurseCompleted() {}
    void onShowPlayButton();
    static void onSetPlayEnable(ZQButton* button);
    void onShowButterfly();

    // The buttons for grown-ups (Toolbar.cpp).
    bool initToolBar();
    void initInfoDialog();
    void initParentsButton();
    std::vector<ZQSprite*> slidingItems() const;
    void restoreToolBarPosition();
    void onShowOtherButton();
    static void showMoreGameButton();
    void onButtonClick(engine::Node* item);
    void onClickParentsButton();
    void onInfoDialogClick(engine::Node* button);
    /// By its close button or the back key.
    void closeInfoDialog();

    engine::Size m_visibleSize;
    engine::Vec2 m_visibleOrigin;
    ZQLayerJson* m_layout = nullptr;
    VDToolbar* m_toolbar = nullptr;
    VDModalDialog* m_infoDialog = nullptr;
    DressModel* m_nurse = nullptr;
};
