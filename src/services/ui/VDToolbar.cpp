/*
 * Builds a screen's buttons as items of one menu or as touch sprites beside it, and leads the
 * clicks of both through onMenuClick to the handler. The back key takes the same way with the item
 * that carries its tag. The music switch changes the sound settings and its own picture before the
 * click is reported.
 */
#include "services/ui/VDToolbar.h"

#include "utils/ZQUtils.h"

using namespace engine;

bool VDToolbar::init(ClickHandler onClick)
{
    if (!ZQLayer::init())
        return false;
    setKeypadEnabled(true);
    m_onClick = std::move(onClick);
    // Adding menu items and looking up tags use the menu unchecked, so init must have succeeded
    // before either.
    m_menu = Menu::create();
    addChild(m_menu, 1, kMenuTag);
    return true;
}

void VDToolbar::onEnter()
{
    ZQLayer::onEnter();
    // The mute setting lives outside the toolbar and may have changed since the picture was last
    // chosen.
    musicButtonStatus();
}

MenuItem* VDToolbar::addMenuItem(const ImageItem& item)
{
    // The call is virtual, so a derived toolbar's own onMenuClick gets these clicks too.
    MenuItem* added = createMenuItem(item, [this](MenuItem* clicked) { onMenuClick(clicked); });
    m_menu->addChild(added, item.zOrder);
    return added;
}

MenuItem* VDToolbar::createMenuItem(const ImageItem& item, MenuItem::Handler onClick)
{
    MenuItem* made = MenuItem::create(item.image, item.selectedImage, item.disabledImage, std::move(onClick));
    made->setScale(item.scale);
    made->setTag(item.tag);
    made->setPosition(item.position);
    return made;
}

ZQSprite* VDToolbar::addSpriteMenuItem(const SpriteItem& item)
{
    ZQSprite* sprite = ZQSprite::createOrBlank(item.image);
    sprite->setPosition(item.position);
    sprite->setScale(item.scale);
    sprite->setSelectedSpriteSuffix(item.pressedSuffix, item.pressedFileName);
    sprite->touchPriority = item.touchPriority;
    sprite->swallowTouches = true;
    sprite->setOnClick([this](Node* clicked) { onMenuClick(clicked); });
    addChild(sprite, item.zOrder, item.tag);
    return sprite;
}

void VDToolbar::addBackKeyItem()
{
    // Being hidden does not matter to keyBackClicked, which finds the item by tag and passes it on
    // itself.
    addMenuItem({.image = "base/none.png", .tag = kBackKeyTag})->setVisible(false);
}

Node* VDToolbar::getItemByTag(int tag) const
{
    // An item in the menu wins over a sprite with the same tag.
    Node* item = m_menu->getChildByTag(tag);
    return item ? item : getChildByTag(tag);
}

void VDToolbar::setMusicButtonFile(std::string_view onImage, std::string_view offImage)
{
    m_musicOnImage = onImage;
    m_musicOffImage = offImage;
}

void VDToolbar::musicButtonStatus()
{
    const bool muted = ZQUtils::getIsBGMusicMute();
    std::string image = muted ? m_musicOffImage : m_musicOnImage;
    // Each state falls back by itself, so a screen may name a picture for just one of them.
    if (image.empty())
        image = muted ? "button/music_def_off.png" : "button/music_def_on.png";

    Node* item = getItemByTag(kMusicTag);
    // Without a music switch both casts give null and nothing is changed.
    if (auto* sprite = dynamic_cast<ZQSprite*>(item))
        sprite->loadSpriteTexture(image);
    else if (auto* menuItem = dynamic_cast<MenuItem*>(item))
        menuItem->setNormalImage(Sprite::create(image));
}

void VDToolbar::onMenuClick(Node* item)
{
    if (item->getTag() == kMusicTag) {
        const bool mute = !ZQUtils::getIsBGMusicMute();
        ZQUtils::setIsBGMusicMute(mute);
        // Effects take the music's new state instead of flipping their own, so the two agree
        // afterwards even if they differed before.
        ZQUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    report(item);
}

void VDToolbar::report(Node* item) const
{
    if (m_onClick && item)
        m_onClick(item);
}

void VDToolbar::keyBackClicked()
{
    if (Node* item = getItemByTag(kBackKeyTag))
        onMenuClick(item);
}

void VDToolbar::keyMenuClicked()
{
    constexpr int kMillisecondsBetweenPresses = 999;
    ZQUtils::log("keyMenuClicked", "android on menu button click.");
    if (ZQUtils::canClick("keyMenuClicked", kMillisecondsBetweenPresses))
        ZQUtils::callaction_void(HostAction::Exit);
}
