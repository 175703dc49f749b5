/*
 * Fills the bar with the five items of the chosen tab and gives that tab its pressed look. A tab's
 * category travels as its node tag into `loadItemSpriteTexture`, which throws out the old items
 * and builds new ones, whose user tag carries the category on to the wearing code. At the start
 * the masks are loaded, which matches the first tab.
 */
#include "core/nurse/DressModel.h"
#include "engine/system/Log.h"
#include "games/P018_Dress/P018_Dress.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kTabPriority = -50;
constexpr int kItemPriority = -128;

} // namespace

void P018_Dress::initBarLayer()
{
    showButtonClickEffect(m_tabs.front().button);
    loadItemSpriteTexture();
    // Saved before the shift, because the entrance brings the frame down to the saved position;
    // saved afterwards, it would rest one design height too high.
    m_frame->saveCurrentPosition();
    m_frame->setPosition(m_frame->getPosition() + Vec2{0, kDesignSize.height});
}

void P018_Dress::initButtons()
{
    for (int category = kMask; category <= kBackground; ++category) {
        ZQSprite* tab = m_tabs[category - kMask].button;
        tab->setTag(category);
        tab->swallowTouches = true;
        tab->touchPriority = kTabPriority;
        tab->setOnClick([this, tab] { onClickButton(tab); });
    }
}

void P018_Dress::onClickButton(const Node* tab)
{
    Common::sound.play("general:button_1");
    showButtonClickEffect(tab);
    loadItemSpriteTexture(tab);
}

void P018_Dress::showButtonClickEffect(const Node* pressed)
{
    for (const Tab& tab : m_tabs) {
        const std::string_view look = tab.button == pressed ? "2" : "1";
        tab.button->loadSpriteTexture(fmt::format("game/dress/clothes/button_{}.png", look));
        tab.background->loadSpriteTextureAddSuffix("_", look);
    }
}

void P018_Dress::loadItemSpriteTexture(const Node* tab)
{
    // The exchange empties the list at once, while the old references live until the loop ends, so
    // no item dies in the middle of its removal.
    for (ZQSprite* item : std::exchange(m_items, {}))
        item->removeFromParent();

    const int category = tab ? tab->getTag() : kMask;
    for (int number = 1; number <= kItemsInBar; ++number) {
        // Hat number 2 gives `game/dress/hat/hat02_1.png`.
        const std::string picture = fmt::format("game/dress/{0}/{0}{1:02}_1.png", dressKeys[category].name, number);
        ZQSprite* place = m_itemPlaces[number - 1];
        place->loadSpriteTexture(picture);
        place->setVisible(false);

        ZQSprite* item = createItem(picture, category);
        item->setPosition(place->getPosition());
        m_items.emplace_back(item);
        // `isWorn` compares this tag with the base plus the model's selected number, so the two
        // must be built alike.
        place->getParent()->addChild(item, place->getZOrder(), DressModel::kItemTagBase + number);
    }
}

ZQSprite* P018_Dress::createItem(const std::string& picture, int category)
{
    ZQSprite* item = ZQSprite::createOrBlank(picture);
    item->setUserTag(static_cast<float>(category));
    item->swallowTouches = true;
    item->touchPriority = kItemPriority;
    item->defaultClickMoveEffect();
    item->setOnTouchAble([this] { onItemTouchAble(); });
    item->setOnClick([this, item] { onItemClick(item); });
    item->setOnWillMoveTo([this, item](Node*, ZQTouchEvent& event) { return onItemWillMoveTo(item, event); });
    item->setOnMoveEnded([this, item] { onItemMoveEnded(item); });
    return item;
}
