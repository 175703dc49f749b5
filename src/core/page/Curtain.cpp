/*
 * Changes scenes behind a loading page: switchScene shows it, and its callback then replaces the
 * scene.
 */
#include "core/page/PBase.h"
#include "core/router/GameMiddlePage.h"
#include "core/router/LoadingPage.h"
#include "engine/scene/Director.h"
#include "services/ui/NodeUtils.h"

void PBase::autoInitLoadingPage()
{
    m_loadingPage = LoadingPage::create();
    if (!m_loadingPage)
        return;
    m_loadingPage->setScale(TO_SCALE_HEIGHT);
    utils::centerAt(m_loadingPage, m_winSize.center());
    m_loadingPage->setOnShowed([this] { onLoadingShowed(); });
    addChild(m_loadingPage, 10000);
}

void PBase::switchScene(int page)
{
    // Stored because the scene is replaced only later, in onLoadingShowed, which takes no page
    // number.
    m_nextPage = page;
    if (m_loadingPage)
        m_loadingPage->show();
}

void PBase::onLoadingShowed()
{
    engine::director().replaceScene(GameMiddlePage::create(m_nextPage));
}
