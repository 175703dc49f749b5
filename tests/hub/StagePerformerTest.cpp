/*
 * Checks the order in which stages are left, entered and updated, by letting each write its calls
 * into one shared string that is compared after every frame.
 */
#include "hub/stages/StagePerformer.h"

#include <gtest/gtest.h>

namespace {

class Witness : public Stage {
public:
    Witness(std::string name, std::string& story) : m_name(std::move(name)), m_story(story) {}

    void onEnter() override
    {
        Stage::onEnter();
        m_story += getLastStage() + ">" + m_name + " ";
    }
    void onExit() override { m_story += m_name + "- "; }
    void onUpdate(float seconds) override
    {
        Stage::onUpdate(seconds);
        m_story += m_name + std::to_string(static_cast<int>(queryExistenceTime())) + " ";
    }

private:
    std::string m_name;
    std::string& m_story;
};

TEST(StageMachine, SwitchesAtTheNextUpdateToTheLastStageAskedFor)
{
    std::string story;
    StagePerformer stages;
    stages.regist("a", engine::make<Witness>("a", story));
    stages.regist("b", engine::make<Witness>("b", story));
    stages.regist("b", engine::make<Witness>("usurper", story));
    const auto frame = [&](std::initializer_list<const char*> requests) {
        for (const char* name : requests)
            stages.setNext(name);
        // Requests alone must change nothing; the switch waits for the update.
        EXPECT_EQ(story, "");
        stages.update(1);
        return std::exchange(story, {});
    };

    // The request for "a" is replaced before the update, so it is never entered. The second stage
    // registered as "b" does not displace the first.
    EXPECT_EQ(frame({"a", "b"}), ">b b1 ");
    EXPECT_EQ(frame({}), "b2 ");
    // Asking for the current stage leaves and enters it again, and its time restarts. An unknown
    // name leaves no stage running, yet is remembered as the last one.
    EXPECT_EQ(frame({"b"}), "b- b>b b1 ");
    EXPECT_EQ(frame({"nowhere"}), "b- ");
    EXPECT_EQ(frame({"a"}), "nowhere>a a1 ");
}

} // namespace
