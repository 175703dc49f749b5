#include "games/common/CloseUp.h"

#include "core/page/Layouts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kZOrder = 102;

} // namespace

bool CloseUp::load(const std::string& layoutFile)
{
    ZQLayerJson* layout = createWindowLayout(layoutFile);
    if (!layout)
        return false;
    take(*layout);
    return true;
}

bool CloseUp::load(const std::string& layoutFile, float scale)
{
    ZQLayerJson* layout = createWindowLayout(layoutFile);
    if (!layout)
        return false;
    // The dialog opens its content at the scale that the content has when the dialog takes it.
    layout->setScale(scale);
    take(*layout);
    return true;
}

void CloseUp::take(ZQLayerJson& layout)
{
    close();
    m_layout = &layout;
    m_dialog = VDModalDialog::create(&layout);
}

void CloseUp::setOnClick(Node* node, std::function<void()> handler)
{
    ZQBase* button = ZQBase::convertToZQBase(node);
    if (!button)
        return;
    button->touchPriority = kTouchPriority;
    button->swallowTouches = true;
    button->setOnClick([this, owner = m_layout, handler = std::move(handler)] {
        if (m_isOpen && m_layout == owner)
            handler();
    });
}

void CloseUp::setOnCloseButton(std::function<void()> handler)
{
    setOnBackKey(handler);
    setOnClick(m_layout->find("close"), std::move(handler));
}

void CloseUp::setOnBackKey(std::function<void()> handler)
{
    m_dialog->setOnBackKey([this, owner = m_layout, handler = std::move(handler)] {
        if (m_isOpen && m_layout == owner)
            handler();
    });
}

void CloseUp::show(Node& page)
{
    showSilently(page);
    Common::sound.play("general:open");
}

void CloseUp::showSilently(Node& page)
{
    m_isOpen = true;
    if (!m_dialog->getParent())
        page.addChild(m_dialog, kZOrder);
    // Still fading out, it would not open.
    m_dialog->stopAllActions();
    m_dialog->setVisible(false);
    m_dialog->show(VDModalDialogAnimationType::EaseBack);
}

void CloseUp::addTo(Node& page, int zOrder)
{
    if (!m_dialog->getParent())
        page.addChild(m_dialog, zOrder);
}

void CloseUp::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    // A tool on its way home has disabled the whole page, and a disabled dialog takes itself for closed.
    m_layout->setEnabled(true);
    m_dialog->close(false);
}
