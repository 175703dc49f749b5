#pragma once

#include "engine/system/Clock.h"
#include "framework/touch/ZQLayer.h"
#include "framework/touch/ZQSprite.h"
#include "support/HeadlessTest.h"

/// Has a white picture of 100 x 100, and a journal for handlers to write in.
class TouchTest : public HeadlessTest {
public:
    using Journal = std::vector<std::string>;

    static constexpr engine::Vec2 kHere{400, 300};
    static constexpr engine::Vec2 kThere{900, 300};

    TouchTest()
    {
        writePicture("box.png", 100, 100);
        writePicture("base/none.png", 2, 2, colors::kClear);
    }

    /// Not in the scene yet: a node registers by the settings that it has when it enters.
    static ZQSprite* box(engine::Vec2 position = kHere)
    {
        ZQSprite* sprite = ZQSprite::create("box.png");
        sprite->setPosition(position);
        return sprite;
    }

    static void letPass(int milliseconds)
    {
        engine::shared<engine::Clock>().advance(std::chrono::milliseconds(milliseconds));
    }

    auto note(std::string entry)
    {
        return [this, entry] { m_journal.push_back(entry); };
    }
    Journal takeJournal() { return std::exchange(m_journal, {}); }

    ZQSprite* addClickable(std::string name, engine::Vec2 position = kHere)
    {
        ZQSprite* sprite = box(position);
        sprite->setOnClick(note(std::move(name)));
        return add(sprite);
    }

private:
    Journal m_journal;
};
