/*
 * Keeps the nurse's clothes in the user defaults, as a picture and an item number for each
 * category, and shows them on her skeleton. m_category picks the row of kCategories that the
 * single-item methods work on, so it has to be set before they are called. An item handed to
 * onWearSingle changes the slot and the saved choice and, when it is put on, sets off praise,
 * sparkles and the count. loadClothes shows the saved pictures on a new model, while
 * repairSavedClothes checks the stored text and needs no model.
 */
#include "core/nurse/DressModel.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQSprite.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <charconv>

using namespace engine;

namespace {

struct Category {
    std::string_view name;
    std::string_view slot;
    std::string_view backSlot; ///< Shows the picture's "_b" companion behind her.
};

// By an item's user tag.
constexpr Category kCategories[] = {
    {}, {"mask", "kouzhao"}, {"earrings", "erhuan"}, {"hat", "maozi", "maozi2"}, {"scarf", "weijin"}};
// An index into kCategories, so it must change with the order of the rows there.
constexpr int kHat = 3;
constexpr int kPraiseLines = 6;
// Serves both as the picture of an empty slot and as the saved value for "nothing worn".
constexpr const char* kNothing = "game/dress/blank.png";
constexpr std::string_view kFirstDressKey = "isFirstDress";

// The category's name is part of the key, "DressModel_slot_hat" for example, so renaming a
// category loses what was saved under it.
std::string pictureKey(std::string_view category)
{
    return fmt::format("DressModel_slot_{}", category);
}

std::string choiceKey(std::string_view category)
{
    return fmt::format("DressModel_select_{}", category);
}

} // namespace

std::string DressModel::getSlotPathSingle() const
{
    return userDefaults().getString(pictureKey(kCategories[m_category].name), kNothing);
}

void DressModel::setSlotPathSingle(std::string_view picture)
{
    userDefaults().setString(pictureKey(kCategories[m_category].name), picture);
    userDefaults().flush();
}

int DressModel::getItemSelect(std::string_view category)
{
    return userDefaults().getInt(choiceKey(category));
}

void DressModel::setItemSelect(int item)
{
    userDefaults().setInt(choiceKey(kCategories[m_category].name), item);
    userDefaults().flush();
}

bool DressModel::getFirstDress()
{
    return userDefaults().getBool(kFirstDressKey, true);
}

void DressModel::setFirstDress(bool first)
{
    userDefaults().setBool(kFirstDressKey, first);
    userDefaults().flush();
}

// Reads each value as text, so that a damaged number is seen as it was stored and not as whatever
// a conversion makes of it.
void DressModel::repairSavedClothes()
{
    constexpr std::string_view kWardrobe = "game/dress/";
    constexpr int kMostItems = 99;
    using progress::setRight;
    // The blank picture passes at once. Any other must lie under the wardrobe folder, may not
    // climb out of it with "..", and must exist.
    const auto isWorn = [](std::string_view worn) {
        return worn == kNothing || (worn.starts_with(kWardrobe) && worn.find("..") == std::string_view::npos &&
                                    ZQUtils::fileExists(std::string(worn)));
    };
    // The whole text has to be a number from 0 to 99: "12" passes, while "12a", "-1", "100" and an
    // empty text fail.
    const auto isItem = [](std::string_view text) {
        int item = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), item);
        return error == std::errc{} && end == text.data() + text.size() && item >= 0 && item <= kMostItems;
    };
    const auto isFirst = [](std::string_view first) { return first == "true" || first == "false"; };
    for (const Category& category : kCategories) {
        // Row 0 is an empty filler that lets user tags start at 1; it has no keys to check.
        if (category.name.empty())
            continue;
        const std::string picture = pictureKey(category.name);
        if (const std::string worn = userDefaults().getString(picture, kNothing); !isWorn(worn))
            setRight(picture, worn, kNothing, isWorn);
        const std::string choice = choiceKey(category.name);
        // A choice that was never saved is left alone; only a stored one can be wrong.
        if (const std::string item = userDefaults().getString(choice); userDefaults().contains(choice) && !isItem(item))
            setRight(choice, item, "0", isItem);
    }
    if (const std::string first = userDefaults().getString(kFirstDressKey, "true"); !isFirst(first))
        setRight(kFirstDressKey, first, "true", isFirst);
}

void DressModel::loadClothes()
{
    // On the first run she gets a hat. It is stored before setFirstDress, whose flush then writes
    // both values together.
    if (getFirstDress()) {
        userDefaults().setString(pictureKey(kCategories[kHat].name), "game/dress/hat/hat05.png");
        setFirstDress(false);
    }
    // showInSlot and getSlotPathSingle read m_category, so the loop borrows it and puts the old
    // value back afterwards.
    const int current = m_category;
    for (m_category = 1; m_category < std::ssize(kCategories); ++m_category)
        showInSlot(getSlotPathSingle());
    m_category = current;
}

// Changes only what is seen; saving is left to the caller.
void DressModel::showInSlot(const std::string& picture)
{
    if (!m_skeleton)
        return;
    const Category& category = kCategories[m_category];
    m_skeleton->setSlotTexture(category.slot, picture);
    if (category.backSlot.empty())
        return;
    // For "hat05.png" this looks for "hat05_b.png". Without such a file the back slot goes blank,
    // or the back of the hat worn before would stay visible.
    const std::string back = ZQUtils::replace(std::string_view(picture), ".png", "_b.png");
    m_skeleton->setSlotTexture(category.backSlot, ZQUtils::fileExists(back) ? back : kNothing);
}

// Wearing is a toggle: an item whose picture equals the saved one comes off. A user tag outside 1
// to 4 changes nothing and gives false.
bool DressModel::onWearSingle(ZQSprite* item)
{
    const int category = static_cast<int>(item->getUserTag());
    if (category < 1 || category >= std::ssize(kCategories))
        return false;
    m_category = category;

    // The tray shows "hat05_1.png" where she wears "hat05.png", and the saved path is the worn
    // one, so the suffix must go before the comparison.
    const std::string picture = ZQUtils::replace(std::string_view(item->getSpriteFileName()), "_1.png", ".png");
    const bool putOn = picture != getSlotPathSingle();
    showInSlot(putOn ? picture : kNothing);
    setSlotPathSingle(putOn ? picture : kNothing);
    // Tag 1005 is saved as item 5; 0 marks the category as empty.
    setItemSelect(putOn ? item->getTag() - kItemTagBase : 0);
    if (putOn)
        onWearSuccess();
    else
        Common::sound.play("general:change");
    return putOn;
}

// Draws again until the line differs from the last one, so kPraiseLines must stay above 1 for the
// loop to end. The initial 0 matches no line, which leaves the first draw free.
std::string DressModel::nextPraiseLine()
{
    int line = m_lastPraiseLine;
    while (line == m_lastPraiseLine)
        line = 1 + ZQUtils::randomInt(kPraiseLines);
    m_lastPraiseLine = line;
    return fmt::format("P018:P018_nurse2_{}", line);
}

void DressModel::onWearSuccess()
{
    constexpr int kOpeningLineMilliseconds = 7000;
    // Within seven seconds of her entry the opening line may still be playing, and the praise
    // would talk over it.
    if (ZQUtils::millisecond() - m_entryTime <= kOpeningLineMilliseconds)
        Common::sound.stop("P018:P018_nurse1");

    const std::string line = nextPraiseLine();
    Common::sound.play(line);
    Common::sound.play("P018:wear");
    if (m_changeSound)
        Common::sound.play("general:change");
    onPlayChangeParticle();

    // The row is dereferenced at once, so every name that nextPraiseLine builds needs one.
    const SoundTemplate& row = *SoundTemplate::find(line);
    // The steps run one after the other: with a delay of 0.5 and a duration of 2 the mouth starts
    // at 0.5 seconds and stops at 2.5.
    runAction(sequence(after(row.delay, [this] { playTalkAnimation(); }),
                       after(row.duration, [this] { stopTalkAnimation(); })));

    userDefaults().setInt(progress::kDressUpCount, progress::added(userDefaults().getInt(progress::kDressUpCount), 1));
    userDefaults().flush();
}

// A call refused by the 150 millisecond limit skips the joy as well as the sparkles. A particle
// file that fails to load skips only the sparkles.
void DressModel::onPlayChangeParticle()
{
    constexpr int kMillisecondsBetweenBursts = 150;
    if (!m_skeleton || !ZQUtils::canClick("nurse sparkles", kMillisecondsBetweenBursts))
        return;
    if (ParticleSystem* sparkles = ParticleSystem::create("particles/change01.plist")) {
        sparkles->setPosition(m_skeleton->getPosition() + Vec2{0, 350});
        sparkles->runAction(sequence(delay(0.8f), removeSelf()));
        addChild(sparkles, 1000);
    }
    onPlayHappyAni();
}
