/*
 * Shows the achievement panel and plays the award of new achievements one after another. In the
 * award mode m_current holds the achievement being congratulated on, and a chain of timed actions
 * runs from createAchievement through the flight of the big icon to AchievementMovedDone, which
 * stores the award and starts over with the next one. While m_current is set, taps on the icons
 * and the close button do nothing. Otherwise the panel is for browsing: a tap on an icon shows its
 * title and illustration.
 */
#include "hub/dialogs/GameAchievement.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQSprite.h"
#include "hub/MainScene.h"
#include "services/Common.h"
#include "services/ui/NodeUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kZOrder = 9999;
constexpr int kPulseTag = 10001;
constexpr float kEarnedScale = 0.28f;

constexpr std::string_view kEarnedIcons = "congratulations/icon";
constexpr std::string_view kUnearnedIcons = "achievement02icon";
constexpr std::string_view kTitles = "congratulations/font";
constexpr std::string_view kIllustrations = "illustration";

void showPicture(ZQSprite& sprite, std::string_view folder, int index)
{
    sprite.loadSpriteTexture("game/achievement/" + std::string(folder) + "/" + std::to_string(index + 1) + ".png");
}

} // namespace

bool GameAchievement::init(Node* parent, bool newOnly)
{
    if (!initFromJsonFile("game/json/Achievement_Main.json") || !findNodes())
        return false;
    m_isFromHub = dynamic_cast<MainScene*>(parent) != nullptr;
    // Comes before checkAchievement, which judges by these statistics.
    initStatisticalData();
    if (newOnly) {
        m_current = checkAchievement();
        // Nothing to award is still a success, because a null from create stands for a damaged
        // layout. The panel is then never shown.
        if (m_current == kNone)
            return true;
    }

    initLayerJson();
    m_panel->setVisible(true);
    makeButton(*m_close, [this] { onCloseBtnClick(); });
    initPanelIcon();
    initAchievement();
    show(parent, kZOrder);
    // True only with newOnly, as m_current otherwise keeps its initial kNone.
    if (isBusy())
        runAction(after(0.5f, [this] { createAchievement(); }));
    return true;
}

bool GameAchievement::findNodes()
{
    m_panel = find<ZQLayer>("mainlayer");
    m_close = find<ZQSprite>("close");
    m_illustration = find<ZQSprite>("font");
    m_title = find<ZQSprite>("font_title");
    m_congratulation = find<ZQLayer>("sublayer");
    m_bigIcon = find<ZQSprite>("icon_big");
    m_caption = find<ZQSprite>("font01_up");
    m_cheer = find<ZQSkeletonAnimation>("font02_down");
    for (int index = 0; index < kCount; ++index)
        m_icons[index] = find<ZQSprite>(numbered("icon_", index + 1));
    return m_panel && m_close && m_illustration && m_title && m_congratulation && m_bigIcon && m_caption && m_cheer &&
           std::ranges::count(m_icons, nullptr) == 0;
}

void GameAchievement::initPanelIcon()
{
    for (int index = 0; index < kCount; ++index) {
        ZQSprite& icon = *m_icons[index];
        if (kEarned.at(index) == 1)
            showEarned(index);
        else
            showPicture(icon, kUnearnedIcons, index);
        makeButton(icon, [this, index] { onIconBtnClick(index); });
        // An unearned icon keeps the scale of the layout, which the pulse needs as its base.
        icon.saveCurrentScale();
        icon.setTag(index);
    }
    m_illustration->setVisible(false);
    m_title->setVisible(false);
}

void GameAchievement::initAchievement()
{
    m_congratulation->setVisible(false);
    utils::centerAt(m_congratulation, getContentSize().center());
    m_bigIcon->saveCurrentPosition();
    m_bigIcon->saveCurrentScale();
}

void GameAchievement::showEarned(int index)
{
    ZQSprite& icon = *m_icons[index];
    showPicture(icon, kEarnedIcons, index);
    // The big icon shrinks to this same scale on its flight, so the picture does not jump in size
    // when the panel's icon takes over.
    icon.setScale(kEarnedScale);
    icon.saveCurrentScale();
}

Vec2 GameAchievement::getNodePosInJson(const Node& node) const
{
    // Before the panel is attached there is no parent to convert to, and the answer is in world
    // coordinates.
    return getParent() ? getNodePosInNode(node, *getParent()->getParent()) : node.getWorldPosition();
}

void GameAchievement::onIconBtnClick(int index)
{
    // An icon that already pulses is left alone, so a second tap does not restart its beat.
    if (isBusy() || m_icons[index]->getActionByTag(kPulseTag))
        return;
    for (ZQSprite* icon : m_icons)
        icon->stopAllActions();
    QbombAction(*m_icons[index]);
    Common::sound.play("general:button_1");
    showPicture(*m_illustration, kIllustrations, index);
    showPicture(*m_title, kTitles, index);
    m_illustration->setVisible(true);
    m_title->setVisible(true);
}

void GameAchievement::QbombAction(ZQSprite& icon)
{
    std::vector<ActionRef> beats;
    // The factors apply to the saved scale, not the current one, so the pulse does not drift. An
    // earned icon at 0.28 swells to 0.336 first and is back at 0.28 on every second beat. One
    // round takes 6 * 0.2 = 1.2 seconds.
    for (const float factor : {1.2f, 1.f, 1.15f, 1.f, 1.1f, 1.f})
        beats.push_back(scaleTo(0.2f, icon.getSavedScale() * factor));
    icon.runAction(tagged(kPulseTag, forever(sequence(std::move(beats)))));
}

void GameAchievement::onCloseBtnClick()
{
    if (isBusy())
        return;
    if (m_isFromHub)
        setHubStage(stage::kRoam);
    Common::sound.play("general:close");
    closeDialog();
}

void GameAchievement::createAchievement()
{
    showPicture(*m_caption, kTitles, m_current);
    showPicture(*m_bigIcon, kEarnedIcons, m_current);
    m_bigIcon->setUserTag(static_cast<float>(m_current));
    m_congratulation->setScale(0.5f);
    // The group is still hidden here and appears after one second. It has grown to full size at
    // 1.5 seconds, the cheer starts at 2 and the flight is prepared at 3. The qualified
    // engine::show is the action; the plain name would find the dialog's own show.
    m_congratulation->runAction(sequence(delay(1.f), engine::show(), eased(Ease::BackOut, scaleTo(0.5f, 1.f)),
                                         after(0.5f, [this] { congratulationsAction(); }),
                                         after(1.f, [this] { AchievementIntoSceneDone(); })));
}

void GameAchievement::congratulationsAction()
{
    Common::sound.play("MainScene:congratulations");
    m_cheer->playAnimation("aniTalk", false);
}

void GameAchievement::AchievementIntoSceneDone()
{
    // The caption and the cheer are gone after 0.1 + 0.5 seconds, just when the big icon's delay
    // of 0.6 ends and it sets off.
    m_caption->runAction(sequence(delay(0.1f), fadeOut(0.5f)));
    m_cheer->clearAllAnimation();
    m_cheer->runAction(sequence(delay(0.1f), fadeOut(0.5f)));

    // Measured only now that the group has its full scale: at the starting scale of 0.5 the same
    // slot would have other coordinates in it.
    const Vec2 slot = getNodePosInNode(*m_icons[m_current], *m_congratulation);
    m_bigIcon->runAction(sequence(delay(0.6f),
                                  eased(Ease::ExpoIn, spawn(moveTo(0.5f, slot), scaleTo(0.5f, kEarnedScale))),
                                  call([this] { AchievementMovedDone(); })));
}

void GameAchievement::AchievementMovedDone()
{
    Common::sound.play("MainScene:bang");
    showEarned(m_current);
    // The fades, the move and the shrinking are undone, since the next award uses the same nodes.
    m_caption->setOpacity(255);
    m_cheer->setOpacity(255);
    m_bigIcon->restoreSavedPosition();
    m_bigIcon->restoreSavedScale();
    m_congratulation->setVisible(false);

    // Must come before checkAchievement, which would otherwise return the same achievement again.
    // When none is left, m_current becomes kNone and the panel takes taps.
    updateAchievementDataByKey(m_current);
    m_current = checkAchievement();
    if (isBusy())
        createAchievement();
}
