/*
 * Changes scenes through a still of one scene, clipped to a picture's shape, over the other scene
 * drawn live. On entering, the still is taken once, and the clipping picture is scaled for as long
 * as the transition lasts. The reverse flag swaps the two scenes and the direction of the scaling.
 * A separate timer finishes the transition, so it ends even when the picture did not load.
 */
#include "services/ui/CustomTransProgressInOut.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr int kWindowZOrder = 2;
constexpr int kWindowTag = 9999;

Sprite* stillOf(Scene& scene, Size size)
{
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->beginWithClear(Color4::from(kBlack));
    RenderTexture::drawNode(scene);
    picture->end();

    Sprite* still = Sprite::createWithTexture(picture->getTexture());
    // A render texture holds its rows from the bottom up, so without the flip the still would
    // stand on its head.
    still->setFlipY(true);
    return still;
}

} // namespace

CustomTransProgressInOut* CustomTransProgressInOut::create(float duration, Scene* incoming, std::string_view image,
                                                           bool reverse)
{
    return incoming ? autoreleased<CustomTransProgressInOut>(duration, incoming, image, reverse) : nullptr;
}

CustomTransProgressInOut::CustomTransProgressInOut(float duration, Scene* incoming, std::string_view image,
                                                   bool reverse)
    : Transition(duration, incoming), m_stencil(Sprite::create(image)), m_reverse(reverse)
{}

void CustomTransProgressInOut::onEnter()
{
    Transition::onEnter();
    if (m_stencil)
        addWindow();
    runAction(after(duration(), [this] { finish(); }));
}

void CustomTransProgressInOut::addWindow()
{
    const Size size = director().getWinSize();
    ClippingNode* window = ClippingNode::create(m_stencil);
    // Clips by the picture's alpha, so that its shape counts and not its rectangle.
    window->setAlphaThreshold(0.5f);
    window->setPosition(size.center());
    window->addChild(stillOf(m_reverse ? incoming() : outgoing(), size));
    addChild(window, kWindowZOrder, kWindowTag);

    // Closed is a picture 2 units high, open one twice as high as the window. With a picture of
    // 400 and a window of 800 the scales are 0.005 and 4, which makes 1600 units.
    const float closed = 2 / m_stencil->getContentSize().height;
    const float open = closed * size.height;
    m_stencil->setScale(m_reverse ? closed : open);
    m_stencil->runAction(scaleTo(duration(), m_reverse ? open : closed));
}

// The scene around the window covers the other one, which is not worth drawing.
void CustomTransProgressInOut::draw(Renderer& renderer, const Affine& world)
{
    (m_reverse ? outgoing() : incoming()).visit(renderer, world);
}
