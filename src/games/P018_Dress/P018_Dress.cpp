/*
 * Builds the dressing screen from its layout and runs its entrance, corner buttons and way out.
 * `init` first loads the layout and collects its parts, then hands them to the steps that set up
 * the buttons, the bar and the model. The frame waits above the screen until the page transition
 * is over and then drops into place. From then on a scheduled check keeps the corner buttons clear
 * of the banner.
 */
#include "games/P018_Dress/P018_Dress.h"

#include "core/nurse/DressModel.h"
#include "core/page/Layouts.h"
#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 100;
constexpr int kLayoutPriority = -100;
constexpr int kButtonPriority = -50;
constexpr Vec2 kCornerMargin{15, 15};
constexpr float kCameraBelowBack = 110;
constexpr Vec2 kFrameBounce{0, 60};

} // namespace

bool P018_Dress::init()
{
    ZQUtils::randomize();
    setPageNumber(kPage);
    // The tent builds none of the page's menu, frame or touch handling: it takes the layer's own steps.
    if (!ZQLayer::init()) // NOLINT(bugprone-parent-virtual-call)
        return false;
    setKeypadEnabled(true);
    // The steps below use the parts without checking them, so a missing layout or part has to end
    // `init` here.
    if (!initSceneWithJson("game/json/P018_Dress.json") || !fetchParts())
        return false;
    initTopButton();
    initBarLayer();
    initButtons();
    initDressModel();
    // Comes after the buttons are pinned, since it moves them from where they are: they are pinned
    // as if there were no banner, and move down now if one is already shown.
    checkAdsVisible();
    schedule(&P018_Dress::checkAdsVisible);
    return true;
}

bool P018_Dress::initSceneWithJson(const std::string& file)
{
    m_jsonLayer = createWindowLayout(file);
    if (!m_jsonLayer)
        return false;
    m_jsonLayer->noClickMoveEffect();
    m_jsonLayer->touchPriority = kLayoutPriority;
    // The layout hears taps anywhere on the screen without keeping them, so they can still reach
    // the tabs and items.
    m_jsonLayer->swallowTouches = false;
    m_jsonLayer->setOnClick([this] { onSceneClick(); });
    addChild(m_jsonLayer, kLayoutZ);
    return true;
}

bool P018_Dress::fetchParts()
{
    LayoutParts parts(*m_jsonLayer);
    const auto numbered = [&](std::string_view stem, int number) {
        return parts.sprite(ZQUtils::stringAddInt(stem, number, 2));
    };
    // The layout counts from 1 and the arrays from 0, so category `kHat`, which is 3, has its tab
    // at index 2.
    for (int i = 0; i < kCategories; ++i)
        m_tabs[i] = {numbered("btn", i + 1), numbered("btnbg", i + 1)};
    for (int i = 0; i < kItemsInBar; ++i)
        m_itemPlaces[i] = numbered("item", i + 1);
    m_barLayer = parts.node("barLayer");
    m_dressLayer = parts.node("dressLayer");
    m_frame = parts.sprite("frame");
    m_frameArea = parts.node<ZQLayer>("frameArea");
    m_frameBackground = parts.sprite("framebg");
    m_modelPlace = parts.node("modelpos");
    m_back = parts.sprite("back");
    m_camera = parts.sprite("camera");
    // Asked once, after all the lookups, so one answer covers every part.
    return parts.areAllThere();
}

void P018_Dress::initTopButton()
{
    m_back->setOnClick([this] { onBackClick(); });
    pinToCorner(m_back, 0);
    m_camera->setOnClick([this] { onCameraClick(); });
    pinToCorner(m_camera, kCameraBelowBack);
    initSnapshotLayer();
}

void P018_Dress::pinToCorner(ZQSprite* button, float below)
{
    button->swallowTouches = true;
    button->touchPriority = kButtonPriority;
    button->defaultClickMoveEffect();
    button->setAnchorPoint({1, 1});
    button->setIgnoreAnchorPointForPosition(false);
    button->setScale(TO_SCALE_HEIGHT);
    // The top right corner of the button is what gets placed, 15 in from the right edge. The back
    // button has its top 15 below the screen's top, the camera 15 + 110 = 125.
    button->setPosition(m_visibleOrigin + m_visibleSize.at({1, 1}) - kCornerMargin - Vec2{0, below});
    addChild(button, kLayoutZ);
}

void P018_Dress::initDressModel()
{
    m_model = DressModel::create();
    // The layout's placeholder decides where the nurse stands: she takes its position, parent and
    // z-order.
    m_model->setPosition(m_modelPlace->getPosition());
    m_model->setDressUpMode(true);
    m_modelPlace->getParent()->addChild(m_model, m_modelPlace->getZOrder());
}

void P018_Dress::onEnter()
{
    ZQLayer::onEnter(); // NOLINT(bugprone-parent-virtual-call)
    ZQUtils::hideMoreGameButton();
}

void P018_Dress::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    Common::sound.play("P018:P018_nurse1");
    // The position saved by `initBarLayer`. The frame waits 0.3 s, drops in 0.6 s to 60 above its
    // rest and settles in another 0.1 s, one second in all.
    const Vec2 rest = m_frame->getSavedPosition();
    m_frame->runAction(
        sequence(delay(0.3f), eased(Ease::BackInOut, moveTo(0.6f, rest + kFrameBounce)), moveTo(0.1f, rest)));
}

void P018_Dress::onExit()
{
    ZQLayer::onExit(); // NOLINT(bugprone-parent-virtual-call)
}

// The base keeps the strip behind the banner; the two corner buttons follow it.
void P018_Dress::checkAdsVisible()
{
    PBase::checkAdsVisible();
    // Stores the new state and compares the old one with it, so the buttons move on a change and
    // not in every step. With false stored and a banner now shown they go down by its height; the
    // next check finds true and returns.
    if (std::exchange(m_buttonsAreBelowBanner, m_bannerShown) == m_bannerShown)
        return;
    for (ZQSprite* button : {m_back, m_camera})
        button->runAction(moveBy(0.2f, {0, m_bannerShown ? -m_bannerSize.height : m_bannerSize.height}));
}

void P018_Dress::onSceneClick()
{
    GameConsole::shared()->setSceneClickStartTime(ZQUtils::millisecond());
}

void P018_Dress::onBackClick()
{
    // A second tap while the page is already leaving must not start another jump.
    if (isLeaving())
        return;
    Common::sound.play("general:back");
    GameConsole& console = *GameConsole::shared();
    console.setneedReload(false);
    console.setisTakeMedal(false);
    if (EntityInstance* tent = console.getCurrentGameInstance())
        tent->state = EntityInstance::kDone;
    leaveFor(JumpType::HubFromDressUp);
}

void P018_Dress::keyBackClicked()
{
    onNotifyGohome();
}
