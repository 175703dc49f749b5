/*
 * Runs the medal shop, from loading its layout to storing one purchase. `init` reads the medal
 * count and the bought list before it builds the cards, which are drawn from both. The touch
 * handlers of a card share `m_isTap` to tell a tap from a scroll. A tap that can be paid for sets
 * `m_buying`; then the count rolls down, a medal flies to the card, `medalMoveDone` stores the
 * result and the dialog closes. `m_buying` is never cleared, so one dialog serves one purchase.
 */
#include "hub/dialogs/GameOrnament.h"

#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "framework/lists/ZQScrollLayer.h"
#include "framework/touch/ZQSprite.h"
#include "hub/stages/StageNames.h"
#include "services/Common.h"
#include "services/ui/NodeUtils.h"

using namespace engine;

namespace {

// Medals by decoration index, in the order of the bought list. That list's length sizes the array:
// a price too many does not compile, and one too few leaves a 0 at the end, a decoration that
// costs nothing.
constexpr std::array<int, progress::kDecorationsBought.length> kPrices{1,  5,  5,  10, 10, 15, 15, 20,
                                                                       20, 25, 30, 35, 40, 45, 50};
constexpr int kZOrder = 999;
constexpr int kListZOrder = 50;
constexpr float kItemWidth = 180.f;
constexpr float kTapTolerance = 2.f;
constexpr Color3 kTooDearColor{166, 166, 166};
constexpr std::string_view kRefusal = "P019:P019_nurse2";
constexpr const char* kBadge = "store/store_10.png";

} // namespace

int GameOrnament::priceOf(int index)
{
    return kPrices.at(index);
}

bool GameOrnament::init(Node* parent)
{
    if (!initFromJsonFile("game/json/Ornament_Main.json") || !findNodes())
        return false;
    Common::sound.preload("P019");
    initLayerJson();
    makeButton(*m_close, [this] { onCloseBtnClick(); });
    initModelCount();
    initOrnamentStatus();
    initSrollBar();
    show(parent, kZOrder);
    // The list takes no touches until the opening scroll in `onEnterTransitionDidFinish` is over.
    m_list->setEnabled(false, true);
    return true;
}

bool GameOrnament::findNodes()
{
    // The layout numbers its cards from 1 and `m_items` counts from 0, so "icon_03" belongs to
    // item 2. A single missing part of a card makes `init` fail.
    for (int number = 1; number <= std::ssize(kPrices); ++number) {
        const Item item{find<ZQLayer>(numbered("ornamentals", number)), find<ZQSprite>(numbered("icon_", number)),
                        find<ZQSprite>(numbered("medal_", number)), find<Label>(numbered("price_", number))};
        if (!item.layer || !item.icon || !item.medal || !item.price)
            return false;
        m_items.push_back(item);
    }
    m_close = find<ZQSprite>("close");
    m_countLabel = find<Label>("modelcount");
    m_shelf = find<ZQLayer>("ornamentalsLayer");
    m_window = find<ZQLayer>("restriction");
    m_flyingMedal = find<ZQSprite>("medal_icon");
    return m_close && m_countLabel && m_shelf && m_window && m_flyingMedal;
}

void GameOrnament::initModelCount()
{
    // Without a stored count this is -1, below every price, so nothing can be bought.
    m_shownCount = m_medalCount = userDefaults().getInt(progress::kMedalCount, -1);
    m_countLabel->setText(std::to_string(m_shownCount));
}

void GameOrnament::initOrnamentStatus()
{
    progress::kDecorationsBought.ensureStored();
    userDefaults().flush();
    // `initItem` indexes this list unchecked, so it must hold an entry for each card.
    m_bought = progress::kDecorationsBought.read();
}

void GameOrnament::initSrollBar()
{
    ZQScrollItems entries;
    for (int index = 0; index < std::ssize(m_items); ++index) {
        entries.push_back(ZQScrollItem::create(m_items[index].layer, kItemWidth, 0));
        m_items[index].layer->removeFromParent();
        initItem(index);
    }
    m_list = ZQHScrollLayer::create();
    m_list->setPosition({});
    m_list->initWithItems(std::move(entries), {.scrollRect = m_window->getBoundingBox(), .clip = true});
    m_list->pagingEnabled = false;
    m_list->setFirstPageLoaded(true);
    m_list->showLast(false, false);
    watchTouches(*m_list, kControlPriority);
    m_shelf->addChild(m_list, kListZOrder);
}

void GameOrnament::initItem(int index)
{
    const Item& item = m_items[index];
    watchTouches(*item.icon, kControlPriority);
    item.icon->setTag(index);
    item.icon->setOnTouchAble([this, index](const Touch& touch) { onOrnamentTouchable(index, touch); });
    item.icon->setOnWillMoveTo(this, &GameOrnament::onOrnamentWillMoveTo);
    item.icon->setOnTouchEnded([this, index] { onOrnamentTouchEnd(index); });

    // A price equal to the count can be paid. With 10 medals the cards at 3 and 4, which cost 10,
    // keep their colours, and the card at 5, which costs 15, turns gray. A bought card is never
    // grayed, however few medals are left.
    if (m_bought[index] == 1)
        showBought(item);
    else if (m_medalCount < kPrices[index])
        changeLayerToGray(item);
}

void GameOrnament::showBought(const Item& item)
{
    item.medal->setVisible(false);
    item.price->setVisible(false);
    ZQSprite* badge = ZQSprite::createOrBlank(kBadge);
    badge->setPosition({64, 30});
    badge->setScale(0.7f);
    item.layer->addChild(badge, 1);
}

void GameOrnament::changeLayerToGray(const Item& item)
{
    for (Node* child : item.layer->getChildren())
        utils::changeNodeToGray(child);
    item.price->setColor(kTooDearColor);
}

void GameOrnament::onEnterTransitionDidFinish()
{
    HubDialog::onEnterTransitionDidFinish();
    Common::sound.play("P019:P019_nurse1");
    m_list->runAction(sequence(delay(1.f), moveTo(1.f, {}), call([this] { m_list->setEnabled(isOpen(), true); })));
}

void GameOrnament::onOrnamentTouchable(int index, const Touch& touch)
{
    // Items that have scrolled out of the window are unseen, but still there.
    const bool isInSight = m_window->getBoundingBox().contains(m_shelf->convertToNodeSpace(touch.location));
    m_isTap = isInSight && m_bought[index] != 1;
}

bool GameOrnament::onOrnamentWillMoveTo(ZQTouchEvent& drag)
{
    // Once dropped, the tap stays dropped until the next touch begins, even if the finger comes
    // back.
    if (hasMoved(drag, kTapTolerance))
        m_isTap = false;
    return false;
}

void GameOrnament::onOrnamentTouchEnd(int index)
{
    if (!std::exchange(m_isTap, false))
        return;
    if (m_medalCount < kPrices[index]) {
        Common::sound.play("MainScene:more");
        // Stopped first, so that a second tap starts the line again instead of letting it speak
        // over itself.
        Common::sound.stop(kRefusal);
        Common::sound.play(kRefusal);
        return;
    }
    Common::sound.play("MainScene:buy");
    m_buying = index;
    schedule(&GameOrnament::scheduleMedalRoll);
    m_list->pauseScroll();
    m_list->setEnabled(false, true);
}

void GameOrnament::scheduleMedalRoll()
{
    // Each call takes one medal off the label. With 12 medals and a price of 5 the label goes from
    // 12 to 7 in five calls, and the sixth ends the roll. `m_medalCount` must keep its old value
    // until then, because the target is worked out from it every time.
    if (m_shownCount > m_medalCount - kPrices[*m_buying]) {
        m_countLabel->setText(std::to_string(--m_shownCount));
        return;
    }
    m_medalCount = m_shownCount;
    unschedule(&GameOrnament::scheduleMedalRoll);
    flyMedal();
}

void GameOrnament::flyMedal()
{
    const auto showPurchase = [this] {
        closeDialog();
        setHubStage(stage::kShopPurchaseSucceeded);
        GameConsole::shared()->setunlockOrnamentalID(entity::kFirstDecoration + *m_buying);
    };
    const Vec2 priceTag = getNodePosInThis(*m_items[*m_buying].medal);
    // Half a second to the middle, half a second of rest and half a second to the card bring
    // `medalMoveDone` 1.5 seconds in. It has to come before `showPurchase`, which closes the
    // dialog and tells the hub what was bought.
    m_flyingMedal->runAction(sequence(spawn(moveTo(0.5f, getContentSize().center()), scaleTo(0.5f, 1.5f)), delay(0.5f),
                                      spawn(moveTo(0.5f, priceTag), scaleTo(0.5f, 0.7f)),
                                      call([this] { medalMoveDone(); }), after(0.5f, showPurchase), removeSelf()));
}

void GameOrnament::medalMoveDone()
{
    Common::sound.play("P019:P019_nurse3");
    // Only here are the new count and the decoration stored, one after the other. If the dialog
    // goes away during the roll or the flight, the child keeps the medals and the decoration stays
    // unbought.
    userDefaults().setInt("currentBuyId", *m_buying);
    userDefaults().setInt(progress::kMedalCount, m_medalCount);
    updateOrnamentDataByKey(*m_buying);
    utils::restoreNodeFromGray(m_items[*m_buying].layer);
    // It is the child's now: its card shows so at once, as it will whenever the shop opens again, and takes the medal.
    showBought(m_items[*m_buying]);
    m_flyingMedal->setVisible(false);
}

void GameOrnament::updateOrnamentDataByKey(int index)
{
    progress::kDecorationsBought.set(index, 1);
}

void GameOrnament::onCloseBtnClick()
{
    // A purchase under way is seen through, and closes the shop itself.
    if (m_buying)
        return;
    Common::sound.play("general:close");
    setHubStage(stage::kRoam);
    closeDialog();
}
