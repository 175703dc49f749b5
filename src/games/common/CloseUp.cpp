#include "games/common/CloseUp.h"

#include "core/page/Layouts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kZOrder = 102;

} // namespace

bool CloseUp::load(const std::string& layoutFile)
{
    return adopt(createWindowLayout(layoutFile));
}

bool CloseUp::adopt(ZQLayerJson* layout)
{
    if (!layout)
        return false;
    close();
    m_layout = layout;
    m_dialog = VDModalDialog::create(layout);
    return true;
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
    m_isOpen = true;
    if (!m_dialog->getParent())
        page.addChild(m_dialog, kZOrder);
    // Still fading out, it would not open.
    m_dialog->stopAllActions();
    m_dialog->setVisible(false);
    m_dialog->show(VDModalDialogAnimationType::EaseBack);
    Common::sound.play("general:open");
}

void CloseUp::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    // A tool on its way home has disabled the whole page, and a disabled dialog takes itself for closed.
    m_layout->setEnabled(true);
    m_dialog->close(false);
}
