/*
 * Ends a mini game: miniGameEnd saves a win, fills the dialog for a win or a loss and shows it,
 * and the ok button or the back key then leads to leaveMiniGame. m_miniGameCompleted decides
 * between win and loss at each stage. addEndDialog has to run beforehand for a dialog to appear;
 * otherwise the game is left at once.
 */
#include "core/page/Layouts.h"
#include "core/page/PBase.h"
#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Log.h"
#include "services/Common.h"
#include "services/ui/VDModalDialog.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kDialogPriority = -130;

void showPicture(ZQLayerJson& dialog, std::string_view sprite, std::string_view picture)
{
    if (auto* found = dialog.find<ZQSprite>(sprite))
        found->loadSpriteTexture(fmt::format("game/commond/Progressbar/{}.png", picture));
}

void setShown(ZQLayerJson& dialog, std::string_view name, bool shown)
{
    if (Node* node = dialog.find(name))
        node->setVisible(shown);
}

} // namespace

void PBase::addEndDialog()
{
    m_endLayout = createWindowLayout("game/json/MiniGameComplete.json");
    // m_endDialog then stays null, which miniGameEnd takes as the sign to leave without a dialog.
    if (!m_endLayout)
        return;
    m_endDialog = VDModalDialog::create(m_endLayout);
    m_endDialog->touchPriority = kDialogPriority;
    m_endDialog->setOnBackKey([this] { confirmMiniGameEnd(); });
    m_endDialog->setAnchorPoint({});
    addChild(m_endDialog, 1000);

    showOkPressed(false);
    m_endLayout->setOnTouchAble([this](const Touch& touch) { showOkPressed(isOnOk(touch)); });
    m_endLayout->setOnTouchEnded(this, &PBase::closeMiniGame);
}

void PBase::miniGameEnd()
{
    // Only the first call counts; a second would save the win and its medals again.
    if (std::exchange(m_endWasShown, true))
        return;
    // Saving comes before the check for a dialog, so a win counts even when none can be shown.
    if (m_miniGameCompleted)
        saveWin();
    if (!m_endDialog)
        return leaveMiniGame();

    if (m_miniGameCompleted)
        showWin();
    else
        showTimeOver();
    Common::sound.play("general:open");
    m_endDialog->show(VDModalDialogAnimationType::Pop);
}

// The stars and the medals reach the disk in one write, so that a game stopped on its way home keeps both or neither.
void PBase::saveWin() const
{
    const int medals = medalsEarned();
    storeResult(medals);
    progress::kSiteStars.setWithoutFlush(entity::siteIndex(getPageNumber()), medals);
    GameConsole& console = *GameConsole::shared();
    if (console.getisTakeMedal()) {
        console.setPendingMedalsCounted();
        console.setmedalCount(progress::added(console.getmedalCount(), medals));
    } else {
        // No medals are added in this case, so the stars set above still need a flush.
        userDefaults().flush();
    }
}

// The marks must ascend. With marks of 30 and 60, 30.4 seconds round to 30 and earn three medals,
// 30.6 round to 31 and earn two, and 61 earn one. A win never earns zero.
int PBase::medalsEarned() const
{
    const float seconds = std::round(m_elapsed);
    return seconds <= m_medalMarks[0] ? 3 : seconds <= m_medalMarks[1] ? 2 : 1;
}

void PBase::showWin()
{
    showPicture(*m_endLayout, "star", fmt::format("star{:02}", medalsEarned()));
    for (const char* name : {"time_0", "time_0_s"}) {
        if (auto* label = m_endLayout->find<Label>(name))
            label->setText(fmt::format("{:.0f}", m_elapsed));
    }
}

void PBase::showTimeOver()
{
    for (const float mark : m_medalMarks)
        greyMedalMarker(mark);
    for (const char* name : {"time_0", "time_0_s", "time_1", "time_1_s", "star"})
        setShown(*m_endLayout, name, false);
    setShown(*m_endLayout, "lose", true);
}

bool PBase::isOnOk(const Touch& touch) const
{
    const Node* ok = m_endLayout->find("ok");
    // In a layout without an ok button every touch counts as being on it, so the dialog can still
    // be closed.
    return !ok || isOneCollideWithOne(touch.location, ok);
}

void PBase::showOkPressed(bool pressed)
{
    m_okIsPressed = pressed;
    showPicture(*m_endLayout, "ok", pressed ? "ok2" : "ok1");
}

void PBase::closeMiniGame(ZQTouchEvent& release)
{
    // Has to be worked out before showOkPressed(false), which clears the flag. A release away from
    // the button does not confirm.
    const bool clicked = m_okIsPressed && isOnOk(release.touch);
    showOkPressed(false);
    if (clicked)
        confirmMiniGameEnd();
}

// The back key comes here directly, without a touch or a pressed button.
void PBase::confirmMiniGameEnd()
{
    m_endDialog->close(false);
    Common::sound.play("general:button_1");
    leaveMiniGame();
}

void PBase::leaveMiniGame()
{
    if (m_miniGameCompleted)
        onNotifyGohome();
    else
        onClickGoBack();
}
