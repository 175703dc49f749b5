/*
 * Slides a curtain and a submarine from right to left, once to cover the screen and once to
 * uncover it. Both show and hide go through slide, which differs only in the curtain's start and
 * in the method called at the end; that method passes the event on to the handler set from
 * outside. A separate blocker layer holds back touches, since setEnabled does nothing on this
 * class.
 */
#include "core/router/LoadingPage.h"

#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQSprite.h"
#include "services/ui/NodeUtils.h"

using namespace engine;

bool LoadingPage::init()
{
    ZQLayerJson* layout = ZQLayerJson::create("game/json/GameLoadingPage.json");
    if (!layout || !ZQLayer::init())
        return false;
    setContentSize(layout->getContentSize());
    utils::centerAt(layout, director().getWinSize().center());
    addChild(layout);

    m_curtain = layout->find<ZQSprite>("BG");
    m_submarine = AnimationObject::create(layout, "avatar", "game/skeleton/entities/submarine");
    if (!m_curtain || !m_submarine)
        return false;
    m_submarine->querySkeleton()->playAnimation("aniGo", true);
    m_submarine->setScaleX(-1);
    placeCurtain(0);

    m_blocker = ZQLayer::create();
    m_blocker->blockTouches(-100000);
    m_blocker->setEnabled(false, true);
    addChild(m_blocker);
    setVisible(false);
    return true;
}

void LoadingPage::placeCurtain(float x)
{
    // The submarine's start is the same for both trips: its own width beyond the curtain's width.
    m_curtain->setPositionX(x);
    m_submarine->setPositionX(m_curtain->getContentSize().width + m_submarine->getContentSize().width);
}

void LoadingPage::show()
{
    slide(m_curtain->getContentSize().width, &LoadingPage::onShowed);
}

void LoadingPage::hide()
{
    slide(0, &LoadingPage::onHided);
}

// The curtain travels one width to the left in either case. With a width of 1000, show moves it
// from 1000 to 0 and hide from 0 to -1000.
void LoadingPage::slide(float fromX, void (LoadingPage::*done)())
{
    setVisible(true);
    placeCurtain(fromX);
    m_blocker->setEnabled(true, true);

    const float width = m_curtain->getContentSize().width;
    const float y = m_submarine->getPosition().y;
    m_submarine->runAction(sequence(moveTo(0.25f, {width, y}), moveTo(1.f, {0, y}),
                                    moveTo(0.25f, {-m_submarine->getContentSize().width, y}),
                                    call([this, done] { (this->*done)(); })));
    // The delay equals the submarine's first leg, so that both then cover one curtain width in the
    // same second. Change the two timings together.
    m_curtain->runAction(sequence(delay(0.25f), moveTo(1.f, {fromX - width, 0})));
}

void LoadingPage::onShowed()
{
    if (m_onShowed)
        m_onShowed();
}

void LoadingPage::onHided()
{
    // The handler runs while the page is still visible and blocking. Members are used after it
    // returns, so the page must outlive the call.
    if (m_onHided)
        m_onHided();
    m_blocker->setEnabled(false, true);
    setVisible(false);
}
