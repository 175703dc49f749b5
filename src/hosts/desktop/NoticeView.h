#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "hosts/desktop/Notice.h"

#include <cstdint>
#include <optional>

/// Shows a notice over the game. A link is confirmed by holding a button for as long as its text says, which a child
/// who cannot read does not do by tapping about. The window feeds it the finger, in world coordinates.
class NoticeView : public engine::Node {
public:
    enum class Outcome { Pending, Dismissed, Confirmed };

    static constexpr std::int64_t kHoldMilliseconds = 3000;
    static constexpr engine::Rect kHoldButton{291, 184, 480, 84};
    static constexpr engine::Rect kStayButton{311, 184, 500, 300};
    static constexpr engine::Rect kLeaveButton{861, 184, 200, 150};

    explicit NoticeView(Notice notice);

    const Notice& notice() const { return m_notice; }
    Outcome outcome() const { return m_outcome; }

    void press(engine::Vec2 location);
    void drag(engine::Vec2 location);
    void release();
    void dismiss() { m_outcome = Outcome::Dismissed; }

    /// Follows a hold by the clock; call it for every frame.
    void follow();

private:
    bool asks() const { return !m_notice.link.empty(); }
    void addLeaveQuestion();
    void addPicture(const engine::Image& picture, const engine::Rect& box, engine::Color3 color);
    engine::Rect closeButton() const;
    engine::Rect panel() const;
    engine::Node* addPlate(const engine::Rect& box, engine::Color3 color);
    void addText(std::string_view text, const engine::Rect& box, float fontSize, engine::Color3 color);

    Notice m_notice;
    Outcome m_outcome = Outcome::Pending;
    std::optional<std::int64_t> m_heldSince;
    engine::Node* m_holdBar = nullptr; ///< A child; null when nothing is asked.
};

/// The sign that a photo went to the album: it flies into a small folder in a corner, stays there long enough to be
/// seen by whoever looks up from the button, and the sign goes away. It takes no touch, and the game goes on under it.
class PhotoSign : public engine::Node {
public:
    /// From the tap until it has gone.
    static constexpr float kSeconds = 4.f;
    /// How long it takes to go.
    static constexpr float kGoingSeconds = 0.3f;
    static constexpr engine::Rect kFolder{1150, 60, 130, 96};

    PhotoSign();
    void onEnter() override;

private:
    engine::Node* m_photo = nullptr;
    engine::Node* m_folder = nullptr;
    engine::Node* m_folderFront = nullptr;
};
