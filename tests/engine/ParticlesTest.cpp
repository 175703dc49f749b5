/*
 * Runs particle systems built from generated property lists and checks them by particle count, by
 * pixels and by whether they are still in the scene. emitter() writes a picture and a list, then
 * creates the system from that list at (300, 300). Each test advances time with run() or step()
 * before looking at the result. The last two tests feed in lists that are incomplete, missing or
 * damaged.
 */
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "support/HeadlessTest.h"
#include "support/Mutations.h"

#include <fmt/core.h>

#include <map>

using namespace engine;

namespace {

class ParticlesTest : public HeadlessTest {
protected:
    /// Twenty red squares that live a second each and stand still, unless `settings` say otherwise.
    ParticleSystem* emitter(std::map<std::string, float> settings)
    {
        // insert() leaves existing keys alone, so a test's own settings win over these defaults.
        settings.insert({{"maxParticles", 20},
                         {"particleLifespan", 1},
                         {"duration", -1},
                         {"startParticleSize", 10},
                         {"finishParticleSize", -1},
                         {"startColorRed", 1},
                         {"startColorAlpha", 1},
                         {"finishColorRed", 1},
                         {"finishColorAlpha", 1}});
        std::string list = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, value] : settings)
            list += fmt::format("<key>{}</key><real>{}</real>", key, value);
        // The list names the picture as plain dot.png while it lies in test/, so the name is
        // resolved beside the list.
        writePicture("test/dot.png", 4, 4);
        writeAsset("test/dots.plist", list + "</dict></plist>");
        return add(ParticleSystem::create("test/dots.plist"), {300, 300});
    }
};

TEST_F(ParticlesTest, FlyAlongTheirAngleAndFall)
{
    emitter({{"maxParticles", 1},
             {"duration", 0.01f},
             {"speed", 200},
             {"angle", 180},
             {"gravityy", -400},
             {"finishColorAlpha", 0}});
    run(0.5f);
    // After half a second the particle has moved 200 * 0.5 = 100 to the left and fallen 400 * 0.5²
    // / 2 = 50. Halfway through its life the alpha is about one half, which gives a red of 128 on
    // black.
    EXPECT_THAT(pixelAt({200, 250}), IsColor({128, 0, 0}, 6));
    EXPECT_EQ(pixelAt({300, 300}), colors::kBlack);
}

TEST_F(ParticlesTest, StoppingLetsTheLiveOnesFinishAndRestartingEmitsAgain)
{
    ParticleSystem* system = emitter({});
    run(5);
    EXPECT_TRUE(system->isActive());
    // Twenty particles living a second each mean about 20 births a second, so the count levels off
    // at 20. Half a second after stop() about half of them are left.
    EXPECT_NEAR(system->getParticleCount(), 20, 1);

    system->stop();
    run(0.5f);
    EXPECT_FALSE(system->isActive());
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    run(0.6f);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->restart();
    run(0.5f);
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
}

TEST_F(ParticlesTest, ABurstEmitsItsWholeCountAndMayRemoveItself)
{
    // At 20 births a second, 0.1 seconds would yield just two particles; a burst shorter than a
    // particle's life must still emit its full count. The Ref keeps the system readable after it
    // has removed itself.
    const Ref<ParticleSystem> system = emitter({{"duration", 0.1f}});
    system->setAutoRemove(true);
    run(0.5f);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_NE(system->getParent(), nullptr);
    run(0.7f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticlesTest, StayBehindInWorldSpaceAndFollowInEmitterSpace)
{
    ParticleSystem* system = emitter({{"duration", 0.1f}});
    system->setScale(2);
    system->setRotation(90);
    run(0.2f);
    system->setPosition({500, 300});
    step();
    EXPECT_EQ(pixelAt({300, 300}), colors::kRed);

    // The switch keeps the particles where they are seen, 200 to the left of the emitter, whatever
    // its scale and rotation. From then on they move with it, so 100 up takes them to (300, 400).
    system->setSpace(ParticleSystem::Space::Emitter);
    system->setPosition({500, 400});
    step();
    EXPECT_EQ(pixelAt({300, 400}), colors::kRed);
}

TEST_F(ParticlesTest, ABadListGivesOneErrorAndNothing)
{
    writeAsset("bare.plist", "<plist><dict/></plist>");
    for (const char* file : {"bare.plist", "missing.plist"}) {
        expectError(file);
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
    }
}

TEST_F(ParticlesTest, DamagedListsAreRefusedOrPlayed)
{
    // How many of the damaged lists are refused is not fixed, so errors are allowed here instead
    // of being counted one by one.
    allowErrors("particles/");
    const std::string whole = *files::read("particles/tooth.plist");
    int played = 0;
    Node* holder = add(Node::create());
    for (const std::string& list : mutationsOf(whole)) {
        writeAsset("particles/damaged.plist", list);
        ParticleSystem* damaged = ParticleSystem::create("particles/damaged.plist");
        if (!damaged)
            continue;
        holder->addChild(damaged);
        for (const float seconds : {0.f, 0.2f, 3.f, 0.02f})
            damaged->update(seconds);
        // Drawing and emptying the holder after each 200 systems keeps the number alive at once
        // bounded.
        if (++played % 200 == 0) {
            screen();
            holder->removeAllChildren();
        }
    }
    screen();
    // Both outcomes have to be frequent, otherwise the mutations would be testing just one of the
    // two paths.
    EXPECT_GT(played, 100);
    EXPECT_GT(countLogLines("not a property list"), 100);
}

} // namespace
