/*
 * Builds a row of dots and moves one marker among them. Changing the pictures or the count throws
 * all children away and builds them anew, after which a selection has to be made again to show the
 * marker. A selection hides the chosen dot, puts the marker in its place and brings the previous
 * dot back.
 */
#include "framework/lists/ZQTrackBar.h"

#include "framework/touch/ZQSprite.h"

using namespace engine;

bool ZQTrackBar::init()
{
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    return ZQLayer::init();
}

void ZQTrackBar::setSpriteFile(std::string_view normalFile, std::string_view selectedFile, float dotScale,
                               float dotSpacing)
{
    m_normalFile = normalFile;
    m_selectedFile = selectedFile;
    m_dotScale = dotScale;
    m_dotSpacing = dotSpacing;
    recreateSprites();
}

void ZQTrackBar::setCount(int count)
{
    if (count < 1)
        return;
    m_count = count;
    recreateSprites();
    // Needed after the rebuild, which leaves the new marker hidden.
    setSelectIndex(1);
}

void ZQTrackBar::setSelectIndex(int index)
{
    // The range check also keeps the marker, whose tag is kNoTag, from being picked as a dot.
    Node* dot = index >= 0 && index < m_count ? getChildByTag(index) : nullptr;
    if (!dot || !m_marker)
        return;
    // Shown before the new dot is hidden, so selecting the same index twice still leaves that dot
    // hidden. After a rebuild with fewer dots the previous one may be gone.
    if (Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr)
        previous->setVisible(true);
    m_selectedIndex = index;
    m_marker->setPosition(dot->getPosition());
    m_marker->setVisible(true);
    dot->setVisible(false);
}

void ZQTrackBar::recreateSprites()
{
    removeAllChildren();
    m_marker = nullptr;
    if (m_count < 1 || m_normalFile.empty())
        return;

    // Lies above the dots at z-order 1.
    if (!m_selectedFile.empty())
        m_marker = addDot(m_selectedFile, 1, kNoTag);
    if (m_marker)
        m_marker->setVisible(false);

    for (int i = 0; i < m_count; ++i) {
        Node* dot = addDot(m_normalFile, 0, i);
        if (!dot)
            return;
        // The marker's size sets the pitch when there is one, so that it fits in every slot. With
        // a slot 20 wide and a spacing of 5, three dots stand at 0, 25 and 50, and the bar becomes
        // 70 wide, with no spacing after the last.
        const Size slot = (m_marker ? m_marker.get() : dot)->getBoundingBox().size();
        dot->setPositionX(static_cast<float>(i) * (slot.width + m_dotSpacing));
        setContentSize({dot->getPosition().x + slot.width, slot.height});
    }
}

Node* ZQTrackBar::addDot(std::string_view file, int zOrder, int tag)
{
    ZQSprite* dot = ZQSprite::create(file);
    if (dot) {
        dot->setScale(m_dotScale);
        // Dots and marker share this corner anchor, so copying a dot's position lines the marker
        // up with it.
        dot->setAnchorPoint({0, 0});
        addChild(dot, zOrder, tag);
    }
    return dot;
}

ZQTrackBar* ZQTrackBar::clone(bool /*copyEvents*/, bool /*deep*/)
{
    ZQTrackBar* copy = create();
    copyProperties(this, copy, true);
    // Set directly, not through setCount, which would select the second dot. It must precede
    // setSpriteFile, which builds nothing while the count is 0.
    copy->m_count = m_count;
    copy->setSpriteFile(m_normalFile, m_selectedFile, m_dotScale, m_dotSpacing);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}
