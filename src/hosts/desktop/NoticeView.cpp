/*
 * Draws the host's notices and the sign for a saved photo out of shapes computed at run time,
 * placed in the game's world coordinates. NoticeView builds its children once in the constructor.
 * After that, press(), drag() and release() only record a hold or set an outcome, and follow() has
 * to run every frame to turn a long enough hold into a confirmation. The owner reads the outcome
 * and removes the view. PhotoSign needs no such care: its actions start in onEnter() and end by
 * removing it.
 */
#include "hosts/desktop/NoticeView.h"

#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Clock.h"
#include "hosts/desktop/Letterbox.h"

using namespace engine;

namespace {

// Boxes are x, y, width and height with y pointing up. The panel's centre is 251 + 430 = 681 and
// 144 + 240 = 384, the middle of the game's surface to within a unit.
constexpr Rect kPanel{251, 144, 860, 480};
constexpr Rect kTitleBox{301, 524, 760, 70};
constexpr Rect kTextBox{301, 284, 760, 230};
// The hold button ends at 291 + 480 = 771, which leaves a gap of 30 before this one.
constexpr Rect kCloseBesideHold{801, 184, 270, 84};
constexpr Rect kCloseAlone{546, 184, 270, 84};
// Lies inside the hold button along its lower edge, so it fills up beneath the text while the
// finger is down.
constexpr Rect kHoldBar{321, 194, 420, 8};
constexpr float kCornerRadius = 32.f;

constexpr Rect kPagePanel{101, 24, 1160, 720};
constexpr Rect kPageTitleBox{151, 654, 1060, 70};
constexpr Rect kPageTextBox{151, 144, 1060, 500};
constexpr Rect kPageClose{546, 54, 270, 74};
constexpr float kPageTextSize = 22.f;

constexpr float kTitleSize = 44.f;
constexpr float kTextSize = 26.f;

constexpr Color4 kVeil{0, 0, 0, 150};
// The game's own palette: cream paper in a wooden frame, dark brown ink, sand and leaf buttons.
constexpr Color3 kPaper{0xff, 0xf6, 0xe2};
constexpr Color3 kFrame{0xb0, 0x7a, 0x4c};
constexpr Color3 kInk{0x33, 0x20, 0x1a};
constexpr Color3 kSand{0xf3, 0xdc, 0xa2};
constexpr Color3 kLeaf{0x3f, 0x9f, 0x5c};
constexpr float kFrameWidth = 8.f;

/// White and premultiplied, with soft edges.
Image roundedRectangle(Size size)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    // A low box gets a smaller radius: the hold bar, 8 high, gets 4. With 32 the clamp below would
    // have its lower bound above its upper one, which is undefined.
    const float radius = std::min(kCornerRadius, size.height / 2);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            // The nearest point of the rectangle that remains once the radius is taken off each
            // side. Only in the corners does it differ from the pixel in both directions, which is
            // what rounds them.
            const Vec2 core{std::clamp(pixel.x, radius, size.width - radius),
                            std::clamp(pixel.y, radius, size.height - radius)};
            // Falls from 255 to 0 as the distance grows from radius - 0.5 to radius + 0.5. The
            // outermost pixel of a straight side is radius - 0.5 away and stays solid.
            const std::uint8_t cover = toChannel(255.f * (radius + 0.5f - distance(pixel, core)));
            image.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return image;
}

/// White and premultiplied: a triangle pointing right, the sign for playing on.
Image playOn(Size size)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const float half = size.height / 2;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // How far the row is filled from the left: the whole width at mid-height and almost
            // nothing at the first and last rows. For 120 by 150, row 37 reaches 60.
            const float reach = size.width * (1 - std::abs(y + 0.5f - half) / half);
            const std::uint8_t cover = toChannel(255.f * (reach - static_cast<float>(x)));
            image.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return image;
}

/// White and premultiplied: an open door, the sign for leaving.
Image openDoor(Size size)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const float frame = size.width * 0.12f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float fx = x + 0.5f;
            const float fy = y + 0.5f;
            // The two sides and one crossbar, with the fourth side left open as the threshold. At
            // a width of 70 the bars are 8.4 thick.
            const bool isFrame = fx < frame || fx > size.width - frame || fy < frame;
            // The door stands open towards the viewer: a leaf narrowing to the left, with a knob.
            const float leafTop = frame + (size.width - fx) * 0.25f;
            const bool isLeaf = fx > size.width * 0.45f && fy > leafTop && fy < size.height - leafTop * 0.4f;
            // The knob is a hole in the leaf, so the button's colour shows through it.
            const bool isKnob = distance({fx, fy}, {size.width * 0.55f, size.height * 0.55f}) < frame * 0.6f;
            const std::uint8_t cover = (isFrame || isLeaf) && !isKnob ? 255 : 0;
            image.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return image;
}

} // namespace

NoticeView::NoticeView(Notice notice) : m_notice(std::move(notice))
{
    addChild(ColorLayer::create(kVeil, kGameSize));
    const Rect paper = panel();
    // Children go in from back to front: the veil, the wooden frame, the paper, then the text and
    // buttons. The frame is a plate 8 units larger on each side, of which the paper leaves only
    // the rim.
    addPlate(Rect::around(paper.center(), Size{paper.width + 2 * kFrameWidth, paper.height + 2 * kFrameWidth}), kFrame);
    addPlate(paper, kPaper);
    addText(m_notice.title, m_notice.isPage ? kPageTitleBox : kTitleBox, kTitleSize, kInk);
    // This kind shows its title and pictures only; the text and the link are not used, and
    // m_holdBar stays null.
    if (m_notice.asksToLeave) {
        addLeaveQuestion();
        return;
    }
    if (m_notice.isPage)
        addText(m_notice.text, kPageTextBox, kPageTextSize, kInk);
    else
        addText(m_notice.text, kTextBox, kTextSize, kInk);
    addPlate(closeButton(), kLeaf);
    addText("Back to the game", closeButton(), kTextSize, kWhite);
    if (!asks())
        return;
    addPlate(kHoldButton, kSand);
    addText("To open, hold here for three seconds", kHoldButton, kTextSize - 2, kInk);
    m_holdBar = addPlate(kHoldBar, kLeaf);
    // Sets the bar to zero width, as it would otherwise be full until the first frame's call.
    follow();
}

// Staying is the large button, and what a tap anywhere else but on the small one does.
void NoticeView::addLeaveQuestion()
{
    addPlate(kStayButton, kLeaf);
    // The triangle's centre of area is a third of the way along, 20 units left of the box's
    // centre, so it is moved right to look centred.
    addPicture(playOn({120, 150}), Rect::around(kStayButton.center() + Vec2{12, 0}, {120, 150}), kWhite);
    addPlate(kLeaveButton, kSand);
    addPicture(openDoor({70, 100}), Rect::around(kLeaveButton.center(), {70, 100}), kInk);
}

void NoticeView::addPicture(const Image& picture, const Rect& box, Color3 color)
{
    Sprite* sprite = Sprite::createWithTexture(make<Texture>(picture));
    sprite->setAnchorPoint({});
    sprite->setPosition(box.origin());
    sprite->setColor(color);
    addChild(sprite);
}

void NoticeView::press(Vec2 location)
{
    if (m_notice.asksToLeave) {
        if (kLeaveButton.contains(location) && panel().contains(location))
            m_outcome = Outcome::Confirmed;
        else
            dismiss();
        return;
    }
    // Starting a hold decides nothing yet. A press on the panel outside both buttons has no
    // effect, while one outside the panel closes the notice.
    if (asks() && kHoldButton.contains(location))
        m_heldSince = shared<Clock>().milliseconds();
    else if (closeButton().contains(location) || !panel().contains(location))
        dismiss();
}

void NoticeView::drag(Vec2 location)
{
    // Sliding off the button ends the hold, and sliding back does not resume it; that takes a new
    // press.
    if (!kHoldButton.contains(location))
        release();
}

void NoticeView::release()
{
    m_heldSince.reset();
}

void NoticeView::follow()
{
    // Without a hold this is 0, so letting go empties the bar at the next frame. After 1500 ms its
    // scale is 0.5, which is 210 of 420 units.
    const std::int64_t held = m_heldSince ? shared<Clock>().milliseconds() - *m_heldSince : 0;
    if (m_holdBar)
        m_holdBar->setScaleX(std::min(static_cast<float>(held) / kHoldMilliseconds, 1.f));
    // Confirms while the finger is still down, and leaves an outcome that is already set alone.
    if (held >= kHoldMilliseconds && m_outcome == Outcome::Pending)
        m_outcome = Outcome::Confirmed;
}

Rect NoticeView::closeButton() const
{
    if (m_notice.isPage)
        return kPageClose;
    return asks() ? kCloseBesideHold : kCloseAlone;
}

Rect NoticeView::panel() const
{
    return m_notice.isPage ? kPagePanel : kPanel;
}

Node* NoticeView::addPlate(const Rect& box, Color3 color)
{
    // The texture is white and made to the box's size, so the sprite's colour alone decides how it
    // looks. With the anchor in the corner, scaling the hold bar makes it grow to the right.
    Sprite* plate = Sprite::createWithTexture(make<Texture>(roundedRectangle(box.size())));
    plate->setAnchorPoint({});
    plate->setPosition(box.origin());
    plate->setColor(color);
    addChild(plate);
    return plate;
}

void NoticeView::addText(std::string_view text, const Rect& box, float fontSize, Color3 color)
{
    Label* label = Label::create(text, {}, fontSize);
    label->setBox(box.size());
    label->setAlign(TextAlign::Center);
    label->setVerticalAlign(VerticalAlign::Center);
    label->setPosition(box.center());
    label->setColor(color);
    addChild(label);
}

namespace {

constexpr Color3 kSky{0x86, 0xd4, 0xf7};
constexpr Color3 kGrass{0x74, 0xc4, 0x55};
constexpr Size kPhoto{220, 150};

Sprite* plate(Node& parent, const Rect& box, Color3 color)
{
    Sprite* sprite = Sprite::createWithTexture(make<Texture>(roundedRectangle(box.size())));
    sprite->setAnchorPoint({});
    sprite->setPosition(box.origin());
    sprite->setColor(color);
    parent.addChild(sprite);
    return sprite;
}

} // namespace

PhotoSign::PhotoSign()
{
    // The folder: its back with a tab, and the photo slips in before its front.
    m_folder = Node::create();
    m_folder->setPosition(kFolder.center());
    addChild(m_folder, 0);
    // Minus half the size, {-65, -48}, puts the folder's middle on its node's origin, so the node
    // scales about its centre.
    const Vec2 corner = -kFolder.size().center();
    plate(*m_folder, Rect::from(corner + Vec2{6, kFolder.height - 10}, {54, 24}), kFrame);
    plate(*m_folder, Rect::from(corner, kFolder.size()), kFrame);

    m_photo = Node::create();
    m_photo->setPosition(kGameSize.center());
    // Between the folder's back at 0 and its front at 2, so that the photo slips in between them.
    addChild(m_photo, 1);
    const Vec2 photoCorner = -kPhoto.center();
    plate(*m_photo, Rect::from(photoCorner, kPhoto), kWhite);
    // Leaves a white margin of 10. The grass is added later and covers the lowest 6 units of the
    // sky, so no gap shows between them.
    plate(*m_photo, Rect::from(photoCorner + Vec2{10, 44}, {kPhoto.width - 20, kPhoto.height - 54}), kSky);
    plate(*m_photo, Rect::from(photoCorner + Vec2{10, 10}, {kPhoto.width - 20, 40}), kGrass);

    Node* front = Node::create();
    front->setPosition(kFolder.center());
    addChild(front, 2);
    // The front covers the lower 67 of the folder's 96 units, and the back shows above it.
    plate(*front, Rect::from(corner, {kFolder.width, kFolder.height * 0.7f}), kSand);
    m_folderFront = front;
}

void PhotoSign::onEnter()
{
    Node::onEnter();
    m_photo->setScale(0.2f);
    // The photo stays in the folder, standing out of it, until the whole sign shrinks away.
    constexpr float kFlight = 0.95f;
    // Leaving starts at 3.7 s. The photo's steps before its delay take 0.25 + 0.2 + 0.5 = 0.95 s,
    // which is kFlight, so the folder swells just as the photo lands. Both sequences add up to
    // kSeconds; when a step's length changes, kFlight or the 0.25 below has to change with it.
    const float going = kSeconds - kGoingSeconds;
    m_photo->runAction(
        sequence(eased(Ease::BackOut, scaleTo(0.25f, 1)), delay(0.2f),
                 spawn(eased(Ease::SineIn, moveTo(0.5f, kFolder.center() + Vec2{0, 20})), scaleTo(0.5f, 0.4f)),
                 delay(going - kFlight), eased(Ease::SineIn, scaleTo(kGoingSeconds, 0))));
    for (Node* folder : {m_folder, m_folderFront})
        folder->runAction(sequence(delay(kFlight), scaleTo(0.1f, 1.15f), scaleTo(0.15f, 1),
                                   delay(going - kFlight - 0.25f), eased(Ease::SineIn, scaleTo(kGoingSeconds, 0))));
    runAction(sequence(delay(kSeconds), removeSelf()));
}
