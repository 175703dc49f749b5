/*
 * Opens and closes a close-up over a page, in one of two ways. `load` and `take` put a layout into
 * a modal dialog, while `adopt` uses a node of the page's own with a veil that blocks touches
 * around it. `m_own` decides which way `show` and `close` go, and both share `m_isOpen`. One of
 * these three has to come before showing or setting handlers, as handlers are bound to the layout
 * held at that moment.
 */
#include "games/common/CloseUp.h"

#include "core/page/Layouts.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "services/Common.h"

#include <limits>

using namespace engine;

namespace {

constexpr int kZOrder = 102;
constexpr std::uint8_t kVeilOpacity = 150;

/// Takes every touch in the window at that priority, and darkens it: its shade, twice the window, lies about the
/// window's middle in the veil's parent, however that is shrunk.
ZQLayer* makeVeil(int priority)
{
    const Size window = director().getWinSize();
    auto* veil = ZQLayer::create();
    veil->blockTouches(priority);
    veil->setCustomizeTouchRect(Rect::from({}, window), false);
    auto* shade = ColorLayer::create({0, 0, 0, kVeilOpacity}, window * 2);
    shade->setIgnoreAnchorPointForPosition(false);
    shade->setAnchorPoint({0.5f, 0.5f});
    shade->setPosition(window.at({0.5f, 0.5f}));
    veil->addChild(shade);
    return veil;
}

} // namespace

bool CloseUp::load(const std::string& layoutFile, std::optional<float> scale)
{
    // A failed load returns before `take`, so the close-up held until now stays as it was.
    ZQLayerJson* layout = createWindowLayout(layoutFile);
    if (!layout)
        return false;
    // The dialog opens its content at the scale that the content has when the dialog takes it.
    if (scale)
        layout->setScale(*scale);
    take(*layout);
    return true;
}

void CloseUp::take(ZQLayerJson& layout)
{
    // Must come first: it closes the former close-up through the members that are replaced below.
    close();
    m_own = nullptr;
    m_veil = nullptr;
    m_layout = &layout;
    m_dialog = VDModalDialog::create(&layout);
}

void CloseUp::adopt(Node& page, Node& closeUp, const Own& own)
{
    close();
    m_dialog = nullptr;
    m_layout = nullptr;
    m_own = &closeUp;
    m_ownLook = own;
    m_veil = makeVeil(own.veilPriority);
    if (own.veilZOrder) {
        m_veil->setVisible(false);
        page.addChild(m_veil, *own.veilZOrder);
    } else {
        // At the lowest z-order the veil lies behind the rest of the close-up, and it comes and
        // goes with it.
        closeUp.addChild(m_veil, std::numeric_limits<int>::min());
    }
}

void CloseUp::setOnClick(Node* node, std::function<void()> handler)
{
    ZQBase* button = ZQBase::convertToZQBase(node);
    if (!button)
        return;
    button->touchPriority = kTouchPriority;
    button->swallowTouches = true;
    // The handler remembers its layout and runs while that one is open. A button of a closed or
    // replaced layout does nothing, even if its node is still fading out.
    button->setOnClick([this, owner = m_layout, handler = std::move(handler)] {
        if (m_isOpen && m_layout == owner)
            handler();
    });
}

void CloseUp::setOnCloseButton(std::function<void()> handler)
{
    // The handler is copied here and moved away in the next line, so the two cannot change places.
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
    if (m_own)
        return showOwn(page);
    showSilently(page);
    Common::sound.play("general:open");
}

void CloseUp::showSilently(Node& page)
{
    m_isOpen = true;
    // A dialog that `addTo` has already put on the page keeps the z-order given there.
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

void CloseUp::showOwn(Node& page)
{
    m_isOpen = true;
    if (!m_own->getParent())
        page.addChild(m_own, m_ownLook.zOrder);
    m_veil->setVisible(true);
    m_own->setVisible(true);
    // With no growing time the node simply appears at the scale it has.
    if (m_ownLook.growSeconds > 0) {
        m_own->setScale(0);
        m_own->runAction(scaleTo(m_ownLook.growSeconds, 1));
    }
    Common::sound.play("general:open");
}

// Closes a close-up of the page's own. The open flag falls at once, so a second call does nothing
// and the buttons are dead while it shrinks. One that fades away is removed from its parent, and
// `showOwn` adds it again; the other kind stays there hidden.
void CloseUp::close(float wait)
{
    if (!m_own || !std::exchange(m_isOpen, false))
        return;
    const float seconds = m_ownLook.closeSeconds;
    if (m_ownLook.closing == Closing::FadesAway) {
        if (ZQBase* faded = ZQBase::convertToZQBase(m_own.get()))
            faded->runActionFadeOut(seconds, 0, false, 10, false);
        m_own->runAction(sequence(
            spawn(call([] { Common::sound.play("general:close"); }), eased(Ease::BackIn, scaleTo(seconds, 0.5f))),
            removeSelf()));
        return;
    }
    Common::sound.play("general:close");
    // The veil goes after the shrinking: with a wait of 0.5 and a closing time of 0.3 it still
    // takes touches for 0.8 s.
    m_own->runAction(sequence(wait > 0 ? delay(wait) : nullptr, scaleTo(seconds, 0),
                              call([veil = m_veil] { veil->setVisible(false); }), hide()));
}

void CloseUp::close()
{
    // The open flag is left for `close(float)` to clear; cleared here, it would make that call
    // return at once.
    if (m_own)
        return close(0);
    if (!std::exchange(m_isOpen, false))
        return;
    // A tool on its way home has disabled the whole page, and a disabled dialog takes itself for closed.
    m_layout->setEnabled(true);
    m_dialog->close(false);
}
