/*
 * Places single stamps, either drawing the brush at once or collecting up to a hundred sprites to
 * draw together. m_batchIndex is the sprite used last: -1 means an empty batch, and outside batch
 * mode it is 0, the brush.
 */
#include "framework/drawing/StrokeShapes.h"
#include "framework/drawing/ZQPen.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kBatchSize = 100;

} // namespace

void ZQPen::stamp(Vec2 position, Vec2 headingFrom, Vec2 headingTo)
{
    Node& sprite = m_batchMode ? nextBatchSprite() : *m_brush;
    sprite.setPosition(position);

    if (m_randomColor)
        randomPenColor(m_batchIndex);
    else if (m_smoothColor)
        nextSmoothPenColor(m_batchIndex);

    // With a range of 30, a draw of 0 turns the stamp by 30 degrees, and a draw of 59 by -29.
    if (m_randomRotate)
        sprite.setRotation(static_cast<float>(m_rotateRange - ZQUtils::randomInt(2 * m_rotateRange)));
    else if (m_autoRotate)
        sprite.setRotation(-stroke::direction(headingFrom, headingTo));

    if (!m_batchMode)
        RenderTexture::drawNode(sprite);
}

Node& ZQPen::nextBatchSprite()
{
    if (m_batchIndex == kBatchSize - 1)
        flushBatch();
    Sprite& sprite = *m_batchSprites[++m_batchIndex];
    // A sprite joins the batch on first use and takes the brush's look then; after a flush it is
    // reused.
    if (m_batchIndex == m_batch->getChildrenCount()) {
        sprite.setScale(m_brush->getScale());
        sprite.setOpacity(m_brush->getOpacity());
        sprite.setColor(m_brush->getColor());
        sprite.setRotation(m_brush->getRotation());
        sprite.setVisible(true);
        m_batch->addChild(&sprite);
    }
    return sprite;
}

void ZQPen::flushBatch()
{
    // Sprites past the last one used still show the previous round: after 130 stamps, indexes 30
    // to 99 are hidden.
    for (int i = m_batchIndex + 1; i < m_batch->getChildrenCount(); ++i)
        m_batch->getChildAt(i)->setVisible(false);
    RenderTexture::drawNode(*m_batch);
    m_batchIndex = -1;
}

void ZQPen::beginBatchMode()
{
    if (std::exchange(m_batchMode, true))
        return;
    if (m_batchSprites.empty())
        m_batchSprites.push_back(m_brush);
    while (m_batchSprites.size() < kBatchSize)
        m_batchSprites.emplace_back(Sprite::createWithTexture(m_brush->getTexture()));
    m_batch->addChild(m_brush);
    m_batchIndex = -1;
}

void ZQPen::endBatchMode()
{
    if (!std::exchange(m_batchMode, false))
        return;
    // The remaining stamps need visible parts and, in a continuous line, its open target.
    beginDraw();
    flushBatch();
    endDraw();
    m_batchIndex = 0;
    m_batch->removeAllChildren(false);
    addChild(m_brush);
}
