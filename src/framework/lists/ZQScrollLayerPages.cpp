#include "framework/lists/ZQScrollLayer.h"

#include "framework/lists/ZQTrackBar.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kPageTurnSeconds = 0.3f;

} // namespace

float ZQScrollLayer::getCurrentPage() const
{
    return pagingEnabled ? m_currentPage : getPageFromPosition(position());
}

float ZQScrollLayer::getPageFromPosition(float position) const
{
    const float page = viewLength() > 0 ? (position - m_axis.along(origin)) * m_axis.forward() / viewLength() : 0;
    return page >= m_pageCount ? m_pageCount - 1 : page;
}

ZQScrollLayer::PageItems ZQScrollLayer::getPageItems(float page) const
{
    const float pageStart = viewLength() * page;
    const float pageEnd = pageStart + viewLength() - 1;

    PageItems found;
    float start = 0;
    float startWithoutGaps = 0;
    for (const ZQScrollItem* item : m_items) {
        ++found.last;
        const float extent = m_axis.along(item->size());
        if (found.first < 0 && startWithoutGaps + extent / 2 > pageStart) {
            found.first = found.last;
            found.position = m_axis.along(origin) + m_axis.forward() * start;
        }
        start += extent + m_spacing;
        startWithoutGaps += extent;
        if (start >= pageEnd)
            break;
    }
    return found;
}

float ZQScrollLayer::pageInRange(float page) const
{
    const float lastPage = m_pageCount - 1;
    if (page < 0)
        return stopsAtEnds() ? std::min(0.f, lastPage) : lastPage;
    if (page >= m_pageCount)
        return stopsAtEnds() ? lastPage : 0;
    return page;
}

float ZQScrollLayer::showPage(float page, bool asyncLoad, bool animated)
{
    m_currentPage = pageInRange(page);
    const PageItems items = getPageItems(m_currentPage);
    const float to = items.first >= 0 ? items.position : position();
    if (m_lazyLoad)
        lazyLoadPage(m_currentPage, asyncLoad);

    if (animated && m_isPageScrollAni) {
        runScroll(moveAlong(kPageTurnSeconds, to));
    } else {
        jumpTo(to);
        doEventScrollStoped(this);
    }
    if (isVisible())
        scrollButtonVisible(to);

    m_firstPageLoaded = true;
    const float oldPage = std::exchange(m_previousPage, m_currentPage);
    if (m_currentPage != oldPage) {
        if (m_trackbar)
            m_trackbar->setSelectIndex(static_cast<int>(m_currentPage));
        m_onPageChange.call(m_target, this, static_cast<int>(m_currentPage), static_cast<int>(oldPage));
    }
    return m_currentPage;
}

void ZQScrollLayer::showLast(bool asyncLoad, bool animated)
{
    if (pagingEnabled) {
        showPage(m_pageCount - 1, asyncLoad, animated);
    } else {
        jumpTo(endPosition());
        updateScrollPosition(0, 0);
    }
}

void ZQScrollLayer::showPageAndHideOther(float page)
{
    const PageItems shown = getPageItems(showPage(page, m_lazyLoad, false));
    for (int i = 0; i < getItemCount(); ++i)
        if (Node* node = m_items[i]->getContentNode(); node && (i < shown.first || i > shown.last))
            node->setVisible(false);
}

void ZQScrollLayer::loadFirstPageOnce(bool asyncLoad, bool animated)
{
    if (!m_firstPageLoaded)
        showPage(m_currentPage, asyncLoad, animated);
}

void ZQScrollLayer::lazyLoadPage(float page, bool asyncLoad)
{
    const int first = getPageItems(std::max(page - 1, 0.f)).first;
    const int last = getPageItems(page == m_pageCount - 1 ? page : page + 1).last;
    for (int i = 0; i < getItemCount(); ++i) {
        ZQBase* content = contentAt(i);
        if (!content)
            continue;
        const bool isNear = i >= first && i <= last;
        if (isNear)
            content->loadSpriteTexture(asyncLoad);
        content->nodeInstance()->setVisible(isNear);
    }
}

void ZQScrollLayer::setPageChangedTrackbar(ZQTrackBar* trackbar)
{
    m_trackbar = trackbar;
    if (!trackbar)
        return;
    trackbar->setCount(static_cast<int>(m_pageCount));
    trackbar->setSelectIndex(static_cast<int>(getCurrentPage()));
    trackbar->setVisible(m_pageCount > 1);
}
