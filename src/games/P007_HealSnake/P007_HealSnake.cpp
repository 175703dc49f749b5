/*
 * Sets up the snake page and keeps sprites attached to the animated boa. init runs the set-up
 * steps in order; the rider lists filled there (shell pieces, droplets and slime) pair a layout
 * sprite with a bone, updateRiders moves them along, and dismount takes them off. The step records
 * live in m_steps, and the tools reach them by name through findMedicalRecordS. The page ends when
 * the happy animation has played out.
 */
#include "games/P007_HealSnake/P007_HealSnake.h"

#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kBoa = "game/skeleton/boa/boa";
constexpr Vec2 kBoaFromSnake{40, -60};
constexpr float kEyeRadius = 5;
// This count and the two below it each serve both a step's record and its list of riders, which
// keeps the two equal.
constexpr int kPieces = 7;
constexpr int kDroplets = 10;
constexpr int kSlimePatches = 4;
constexpr int kPieceZOrder = 3;
constexpr int kDropletZOrder = 3;
constexpr int kSlimeZOrder = 2;
constexpr std::uint8_t kHiddenDropletOpacity = 50;

} // namespace

P007_HealSnake::~P007_HealSnake()
{
    // The flags outlive the page, so they are cleared for the next one to start with a whole egg.
    s_crackShown.fill(false);
}

bool P007_HealSnake::init()
{
    // The page number comes first: the page base preloads the page's own sounds by it.
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kBoa});
    if (!PBase::init() || !initScene())
        return false;
    initRecords();

    LayoutParts parts(*m_jsonLayer);
    // The order matters: initThreeLiquidParts uses m_snake, which initSnakeAnimation finds.
    // Checking after each step keeps a later one from using a part that was not found.
    for (const auto setUp :
         {&P007_HealSnake::initEgg, &P007_HealSnake::initSnakeAnimation, &P007_HealSnake::initThreeLiquidParts,
          &P007_HealSnake::initDropOfWater, &P007_HealSnake::initInjectorAnimation, &P007_HealSnake::initTools}) {
        (this->*setUp)(parts);
        if (!parts.areAllThere())
            return false;
    }
    // One for each of the four records set up in initRecords.
    setHealCount(4);
    return true;
}

bool P007_HealSnake::initScene()
{
    if (!initSceneJson(kLayout))
        return false;
    // The whole layout starts hidden; the set-up steps then show what they need, such as the egg.
    for (Node* child : m_jsonLayer->getChildren())
        child->setVisible(false);
    return true;
}

bool P007_HealSnake::initSceneJson(const std::string& file)
{
    return initSceneWithJson(file);
}

void P007_HealSnake::initRecords()
{
    constexpr std::pair<const char*, int> kSteps[] = {
        {kBrokenEgg, kPieces}, {kOpacityLiquid, kSlimePatches}, {kDropWater, kDroplets}, {kInjectorLiquid, 1}};
    // The book keeps the page's record of each step beside the game's own.
    for (const auto& [name, count] : kSteps)
        m_steps.add(name, count);
    for (const auto& [name, count] : kSteps)
        initMedicalRecord(name, count, heal_state::NotBegun);
}

void P007_HealSnake::initMedicalRecord(std::string_view name, int count, Heal_State state)
{
    saveSnakeMedicalRecord(name, count, state);
}

void P007_HealSnake::saveSnakeMedicalRecord(std::string_view name, int count, Heal_State state)
{
    if (SMedicalRecord* record = m_steps.addOwn(name, count))
        record->state = state;
}

SMedicalRecord* P007_HealSnake::findMedicalRecordS(std::string_view name)
{
    // An unknown name falls back on the record found last, so a misspelt name can give another
    // step's record.
    if (SMedicalRecord* found = m_steps.record(name))
        m_currentOwnRecord = found;
    return m_currentOwnRecord;
}

void P007_HealSnake::initSnakeAnimation(LayoutParts& parts)
{
    m_snake = parts.sprite("snake");
    m_boa =
        parts.made(ZQSkeletonAnimation::createWithFile(fmt::format("{}.json", kBoa), fmt::format("{}.atlas", kBoa), 1));
    if (!parts.areAllThere())
        return;
    // The snake picture lends the boa its position and z-order, and is hidden afterwards.
    m_snake->saveCurrentZOrder();
    m_snake->saveCurrentPosition();
    m_snakeZOrder = m_snake->getZOrder();

    m_boa->setSlotsToSetupPose();
    m_boa->setVisible(false);
    m_boa->setScale(1);
    m_boa->setAnchorPoint({0.5f, 0.5f});
    m_boa->setPosition(m_snake->getSavedPosition() + kBoaFromSnake);
    m_boa->saveCurrentPosition();
    m_boa->playAnimation("aniUnhappy", true, 0);
    m_boa->setOnSkeletonCompleted(this, &P007_HealSnake::onAnimationCompleted);
    m_jsonLayer->addChild(m_boa, m_snakeZOrder);
    m_snake->setVisible(false);
    setLeftEye(m_boa, kEyeRadius);
    setRightEye(m_boa, kEyeRadius);

    for (int number = 1; number <= kPieces; ++number) {
        ZQSprite* picture = parts.sprite(fmt::format("jzin{}", number));
        if (!picture)
            continue;
        for (Node* child : picture->getChildren())
            child->setVisible(false);
        picture->setTag(number);
        m_holdingPictures.push_back(picture);
    }

    // init learns of a failure through parts; the riders are scheduled only when all three lists
    // are complete.
    if (!addRiders(parts, m_pieces, "egg_", "egg", kPieces))
        return;
    for (const Rider& piece : m_pieces) {
        piece.sprite->setScale(0.6f);
        piece.sprite->setZOrder(kPieceZOrder);
    }
    // The screen's own sprites stand in for these.
    for (const char* slot : {"eggz_1", "mucus_3", "mucus_1", "mucus_2", "mucus_4"})
        m_boa->clearSlotTexture(slot);
    if (!addRiders(parts, m_droplets, "droplet_", "drop", kDroplets))
        return;
    for (const Rider& droplet : m_droplets) {
        droplet.sprite->setScale(0.5f);
        // The droplets stay this faint, and off their bones, until revealDroplets.
        droplet.sprite->setOpacity(kHiddenDropletOpacity);
        droplet.sprite->setZOrder(kDropletZOrder);
    }
    if (!addRiders(parts, m_slime, "liquid_", "mucus_", kSlimePatches))
        return;
    for (const Rider& patch : m_slime)
        patch.sprite->setZOrder(kSlimeZOrder);
    schedule(&P007_HealSnake::updateRiders);
}

/// Bones of the shell pieces and the droplets have two digits ("egg01"), those of the slime one ("mucus_1").
bool P007_HealSnake::addRiders(LayoutParts& parts, Riders& riders, const std::string& sprite, const std::string& bone,
                               int count)
{
    bool areAllThere = true;
    for (int number = 1; number <= count; ++number) {
        // Number 3 gives the bone "egg03" for "egg", but "mucus_3" for "mucus_".
        const std::string boneName =
            bone.ends_with('_') ? fmt::format("{}{}", bone, number) : fmt::format("{}{:02}", bone, number);
        ZQSprite* rider = parts.sprite(fmt::format("{}{}", sprite, number));
        if (!rider) {
            areAllThere = false;
            continue;
        }
        BoneRider seat(*rider, *m_boa, boneName);
        // A sprite whose bone is absent is handed over as null, so that it counts as a missing
        // part.
        if (!parts.made(seat.hasBone() ? rider : nullptr)) {
            areAllThere = false;
            continue;
        }
        rider->setVisible(true);
        rider->setTag(number);
        riders.push_back({rider, seat});
    }
    return areAllThere;
}

void P007_HealSnake::initThreeLiquidParts(LayoutParts& /*parts*/)
{
    m_snake->setVisible(false);
    m_snake->saveCurrentZOrder();
}

void P007_HealSnake::initDropOfWater(LayoutParts& parts)
{
    if (Node* layer = parts.node("dropwaterLayer"))
        layer->setVisible(true);
    for (int number = 1; number <= 10; ++number) {
        ZQSprite* water = parts.sprite(fmt::format("dropwater{}", number));
        if (!water)
            continue;
        water->setVisible(false);
        water->restoreSavedPosition();
        water->saveCurrentRotate();
        m_dropwater.emplace_back(water);
    }
}

void P007_HealSnake::updateRiders()
{
    resetLeftEye(m_boa);
    resetRightEye(m_boa);
    ride(m_pieces);
    // Until the nozzle has uncovered them, the droplets are not moved along with the boa.
    if (m_areDropletsRevealed)
        ride(m_droplets);
    ride(m_slime);
}

void P007_HealSnake::ride(const Riders& riders)
{
    for (const Rider& rider : riders)
        rider.seat.follow();
}

void P007_HealSnake::dismount(Riders& riders, const Node* sprite)
{
    // Tags are unique only within one list, as piece 3 and droplet 3 both carry 3, so the sprite
    // must belong to the list passed in. A tag not found changes nothing; a hit erases one rider
    // and invalidates iterators into the list, so a caller looping over that same list has to
    // stop.
    const int tag = sprite->getTag();
    if (const auto found =
            std::ranges::find_if(riders, [tag](const Rider& each) { return each.sprite->getTag() == tag; });
        found != riders.end())
        riders.erase(found);
}

ZQSprite* P007_HealSnake::randomOf(const Riders& riders)
{
    // Null tells the caller that the list is empty.
    return riders.empty() ? nullptr : riders[ZQUtils::randomInt(static_cast<int>(riders.size()))].sprite.get();
}

void P007_HealSnake::allCureIsOK()
{
    // Played once and not looped, because its end is what completes the game.
    m_boa->playAnimation("aniHappy", false, 0);
}

void P007_HealSnake::onAnimationCompleted(Node* /*skeleton*/, int track)
{
    // Read before the next call, which puts aniIdle on the boa and so could hide that aniHappy had
    // just ended.
    const bool wasHappy = m_boa->getAnimationName(track) == "aniHappy";
    m_boa->playAnimation("aniIdle", true, 0);
    if (wasHappy)
        completeGame();
}
