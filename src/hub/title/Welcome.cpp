/*
 * Builds the title screen and answers its taps. init loads the layout, refuses one without a
 * tappable play button, wires the animals and adds the toolbar; a false on the way ends the build.
 * onEnter then starts the sounds and music. A tapped animal goes from its looping idle to a single
 * talk and back, led by the completion callback, while the play button and the developers' buttons
 * share one handler that tells them apart by tag.
 */
#include "hub/title/Welcome.h"

#include "core/page/Layouts.h"
#include "core/page/PBase.h"
#include "core/router/Middle.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQButton.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

using namespace engine;

namespace {

// Lower than the priority of any animal whose z-order is below 127, since an animal takes its
// negated z-order.
constexpr int kSkipPriority = -127;
constexpr int kMusicTrack = 1;

struct Animal {
    std::string_view name;
    int tag;
    std::string_view voice;
};

// Each name is the skeleton's key in the layout. The tag leads from a tapped skeleton back to its
// row, so tags must stay distinct, and each voice must be a key of the sound table.
constexpr std::array kAnimals{
    Animal{"panda", 1, "start:panda_s"}, Animal{"lion", 2, "start:lion_s"},   Animal{"giraffe", 3, "start:giraffe_s"},
    Animal{"bear", 4, "start:bear_s"},   Animal{"zebra", 5, "start:zebra_s"},
};

/// Whether a child can see the button and tap it once the intro has brought it in, which gives it its place and scale:
/// it has a picture, and nothing that holds it is hidden or shrunk to nothing.
bool canBeTapped(const ZQButton& button, const Node& layout)
{
    const Size size = button.getContentSize();
    if (!(size.width > 0 && size.height > 0))
        return false;
    // Starts at the parent, since the button's own scale is still to be set by the intro. The
    // layout itself is checked too before it ends the climb; a button that hangs elsewhere runs
    // out of parents and is refused.
    for (const Node* holder = button.getParent(); holder; holder = holder->getParent()) {
        const bool isShrunk = !(std::abs(holder->getScaleX()) > 0 && std::abs(holder->getScaleY()) > 0);
        if (!holder->isVisible() || isShrunk)
            return false;
        if (holder == &layout)
            return true;
    }
    return false;
}

} // namespace

Scene* Welcome::scene()
{
    return Scene::createWith(engine::create<Welcome>());
}

bool Welcome::init()
{
    if (!ZQLayer::init())
        return false;
    m_visibleSize = director().getVisibleSize();
    m_visibleOrigin = director().getVisibleOrigin();

    m_layout = createWindowLayout("game/json/welcome.json");
    if (!m_layout)
        return false;
    // A title that cannot show its play button leads on, as the splash and the router take it.
    const ZQButton* play = m_layout->getSubButtonByKey("playButton");
    if (!play || !canBeTapped(*play, *m_layout)) {
        log::error("{}: there is no play button that can be tapped; the title leads on", m_layout->getJsonFileName());
        return false;
    }
    m_layout->setPosition(m_visibleOrigin + m_visibleSize.center());
    addChild(m_layout);

    initAnimalSkeletons();
    if (!initToolBar())
        return false;
    showWhetherItSaves();
    Common::sound.preload("start");
    return true;
}

// Another window of the game saves in the same folder, so this one saves nothing: the grown-up is told so here.
void Welcome::showWhetherItSaves()
{
    constexpr float kAboveTheBottom = 75;
    constexpr int kOverTheIntro = 99;
    if (!userDefaults().isFolderInUse())
        return;
    Sprite* notice = Sprite::create("game/title/inUse.png");
    if (!notice)
        return;
    notice->setScale(TO_SCALE_HEIGHT);
    notice->setPosition(m_visibleOrigin + Vec2{m_visibleSize.width / 2, kAboveTheBottom * TO_SCALE_HEIGHT});
    addChild(notice, kOverTheIntro);
}

void Welcome::onEnter()
{
    setTouchOptions({.priority = kSkipPriority});
    setTouchEnabled(true);
    ZQLayer::onEnter();
    Common::sound.play("start:forest_1", 0, 0, true);
    Common::sound.play("start:animals");
    Common::playBgMusic(kMusicTrack);
    ZQUtils::hideAds();
}

void Welcome::initAnimalSkeletons()
{
    for (const Animal& row : kAnimals) {
        ZQSkeletonAnimation* animal = m_layout->getSubSkeletonByKey(row.name);
        if (!animal)
            continue;
        animal->setTag(row.tag);
        animal->swallowTouches = true;
        // An animal drawn further in front gets the lower number: z-order 5 gives -5, and 2 gives
        // -2.
        animal->touchPriority = -animal->getZOrder();
        animal->setOnClick(this, &Welcome::onAnimalClick);
        animal->setOnSkeletonCompleted(this, &Welcome::onAnimalSkeletonCompleted);
    }
}

void Welcome::onAnimalClick(ZQSkeletonAnimation* animal)
{
    // The talk is played without looping, so taps during it end here until the idle loops again.
    if (!animal->isAnimationLoop())
        return;
    animal->clearAllAnimation();
    // Bones that the talk does not move would otherwise keep the pose in which the idle was cut
    // off.
    animal->setToSetupPose();
    animal->playAnimation("aniTalk", false);
    if (const auto row = std::ranges::find(kAnimals, animal->getTag(), &Animal::tag); row != kAnimals.end())
        Common::sound.play(row->voice);
}

void Welcome::onAnimalSkeletonCompleted(ZQSkeletonAnimation* animal, int /*track*/)
{
    // Only the end of the talk starts the idle; an idle that completes must not restart itself.
    if (animal->getAnimationName() == "aniTalk")
        animal->playAnimation("aniIdle", true);
}

void Welcome::onClickPlayButton(Node* button)
{
    PBase::s_needLoadingPage = false;
    // Tag 0 leads to the hub. Another tag is taken as the game's number and set before the jump:
    // the button P003 carries 1003.
    if (button->getTag() == kPlayTag) {
        Middle::gotoMiddleScene(JumpType::HubFromTitle);
        Common::sound.play("start:start");
    } else {
        GameConsole::shared()->setGameNo(button->getTag());
        Middle::gotoMiddleScene(JumpType::Game);
    }
}

void Welcome::testGame()
{
    constexpr int kGames = 20;
    constexpr int kFirstPage = 1001;
    constexpr int kColumns = 4;

    const auto addButton = [this](std::string_view title, int tag, float x, float y) {
        ZQButton* button = ZQButton::create("store/store_09.png");
        if (!button)
            return;
        button->setTitle(title);
        button->setPosition({m_visibleOrigin.x + x, y});
        button->setOnClick(this, &Welcome::onClickPlayButton);
        addChild(button, 0, tag);
    };
    // The outer columns stand 100 from the edges, with three gaps between four columns: a width of
    // 1100 gives a pitch of 300 and columns at 100, 400, 700 and 1000.
    const float pitch = (m_visibleSize.width - 200) / (kColumns - 1);
    for (int game = 0; game < kGames; ++game) {
        // Fills row by row, downwards: game 5 falls in column 1 of row 1, at y 500, as P006 with
        // tag 1006.
        const int column = game % kColumns;
        const int row = game / kColumns;
        addButton(fmt::format("P{:03}", game + 1), kFirstPage + game, 100 + column * pitch, 580 - row * 80);
    }
    addButton("MainScene", kPlayTag, 0.4f * m_visibleSize.width, 670);
    addButton("Achievment", 1, 0.6f * m_visibleSize.width, 670);
}
