/*
 * Checks what the game builds and what it remembers: entities made from placeholder nodes and
 * again from saved instances, the car's animation names, the nurse's hat over a restart, and each
 * page's index in a save. All but the roster test run on the PageTest fixture. The roster test
 * needs only the page numbers.
 */
#include "PageTest.h"
#include "core/content/EntityTemplate.h"
#include "core/nurse/DressModel.h"

using namespace engine;

using World = PageTest;

TEST_F(World, BuildsEntitiesFromPlaceholdersAndAgainFromWhatWasSaved)
{
    for (const EntityKind kind : {EntityKind::Creature, EntityKind::MiniGame})
        console().registerKind(kind, EntityFactory::of<Patient>());
    Node* layer = Node::create();
    for (const int id : {1004, 1016, 1017}) {
        layer->addChild(Node::create(), 0, id);
        layer->getChildByTag(id)->setPosition({500, 300});
    }
    const auto depths = [] {
        return std::vector{console().queryEntity(1)->getZOrder(), console().queryEntity(2)->getZOrder(),
                           console().queryEntity(3)->getZOrder()};
    };
    console().reloadEntitiesByNode(layer, add(Node::create()));
    EXPECT_EQ(depths(), (std::vector{724, 100, 100}));
    EXPECT_EQ(console().queryEntity(1)->getScale(), 0.25f);

    console().saveInstances();
    // By the numbering the roster test checks, page 1016 is site 3 (1016 - 1013) and page 1017 is
    // site 4. So of the three entities only the second is marked done, and only its depth changes,
    // from 100 to 724.
    for (const int site : {2, 3}) {
        console().setCurrentGameInstance(site);
        console().getCurrentGameInstance()->state = EntityInstance::kDone;
    }
    console().createEntitiesByInstances(add(Node::create()));
    EXPECT_EQ(depths(), (std::vector{724, 724, 100}));
}

TEST_F(World, TheCarIdlesAndTurnsByTheHubsIndexes)
{
    EXPECT_EQ(EntityTemplate::findById(entity::kCar)->animationName(0), "aniIdle");
    EXPECT_EQ(EntityTemplate::findById(entity::kCar)->animationName(6), "aniTurn");
}

TEST_F(World, TheNurseKeepsAHatOverARestartUntilItIsTappedAgain)
{
    const auto tapHat = [] {
        ZQSprite* hat = ZQSprite::create("game/dress/hat/hat02_1.png");
        hat->setUserTag(3);
        hat->setTag(1002);
        return add(DressModel::create())->onWearSingle(hat);
    };
    EXPECT_TRUE(tapHat());
    restart();
    EXPECT_EQ(DressModel::getItemSelect("hat"), 2);
    // This tap goes to a new DressModel after a restart, so the hat can only be known as worn from
    // what was saved.
    EXPECT_FALSE(tapHat());
    EXPECT_EQ(DressModel::getItemSelect("hat"), 0);
    EXPECT_EQ(saved("dressUp"), 1);
}

// Saves made so far hold each patient's cures and each site's results at these places; a new game's row goes after
// the rows of its kind, so that none of them moves.
TEST(Roster, KeepsEachGameAtItsPlaceInTheSave)
{
    for (int page = 1001; page <= 1012; ++page) {
        EXPECT_EQ(entity::patientIndex(page), page - 1001) << page;
        EXPECT_EQ(entity::siteIndex(page), -1) << page;
    }
    for (int page = 1013; page <= 1017; ++page) {
        EXPECT_EQ(entity::siteIndex(page), page - 1013) << page;
        EXPECT_EQ(entity::patientIndex(page), -1) << page;
    }
    // A page of neither kind gives -1 from both lookups, hence the sum of -2; 1000 lies just
    // before the first patient.
    for (const int other : {entity::kTent, entity::kChest, entity::kSignboard, entity::kCar, kHubPage, 1000, 5001})
        EXPECT_EQ(entity::patientIndex(other) + entity::siteIndex(other), -2) << other;
}
