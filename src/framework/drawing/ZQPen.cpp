/*
 * Holds the pen's brush and its settings, and works out the colours for strokes that change colour
 * as they go. One texture feeds both a single sprite and a sprite batch, and stamps are drawn
 * through one or the other. Cycling keeps a place, made of a palette entry and a step, which is
 * blended into a colour between two neighbouring entries.
 */
#include "framework/drawing/ZQPen.h"

#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

bool ZQPen::init(std::string_view brushFile)
{
    m_batch = SpriteBatch::create(brushFile);
    if (!m_batch)
        return false;
    m_brush = Sprite::createWithTexture(m_batch->getTexture());
    m_brushFile = brushFile;
    setAnchorPoint({0.5f, 0.5f});
    setVisible(false);
    // Both parts stay hidden until beginDraw shows them.
    for (Node* part : std::initializer_list<Node*>{m_batch, m_brush}) {
        part->setVisible(false);
        addChild(part);
    }
    return true;
}

ZQPen* ZQPen::clone()
{
    ZQPen* copy = create(m_brushFile);
    if (copy) {
        copy->setPenSize(getPenSize(0), 0);
        copy->setPenColor(getPenColor());
        copy->setPenOpacity(getPenOpacity());
    }
    return copy;
}

Node* ZQPen::spriteAt(int index) const
{
    // In batch mode the brush is the batch's child 0, so index 0 means the same sprite in both
    // modes.
    return index == 0 ? m_brush.get() : m_batch->getChildAt(index);
}

Node& ZQPen::spriteOrBrush(int index) const
{
    Node* sprite = spriteAt(index);
    return sprite ? *sprite : *m_brush;
}

int ZQPen::getPenTextureSize() const
{
    const Size size = m_brush->getContentSize() * m_brush->getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void ZQPen::setPenSize(float scale, int index)
{
    if (Node* sprite = spriteAt(index))
        sprite->setScale(scale);
}

void ZQPen::setPenColor(Color3 color, int index)
{
    if (Node* sprite = spriteAt(index))
        sprite->setColor(color);
}

void ZQPen::setPenOpacity(std::uint8_t opacity, int index)
{
    if (Node* sprite = spriteAt(index))
        sprite->setOpacity(opacity);
}

void ZQPen::setPenRotate(float degrees, int index)
{
    if (Node* sprite = spriteAt(index))
        sprite->setRotation(degrees);
}

void ZQPen::setPenBlendMode(BlendFunc blend)
{
    m_batch->setBlendFunc(blend);
    m_brush->setBlendFunc(blend);
}

void ZQPen::setDrawStep(int step)
{
    // stepTo advances by this value, so a step of 0 would keep its loop from ending.
    if (step > 0)
        m_drawStep = step;
}

void ZQPen::setRandomPenRotate(bool on, int range)
{
    m_randomRotate = on;
    m_rotateRange = range;
}

void ZQPen::setSmoothPenColorEveryPoint(bool on, int steps)
{
    // At least 1, because cycleColor divides by it. It is set first, since the random place
    // depends on it.
    m_smoothSteps = std::max(steps, 1);
    m_smoothColor = on;
    if (on)
        randomSmoothPenColor();
}

void ZQPen::randomPenColor(int index)
{
    const auto channel = [] { return static_cast<std::uint8_t>(ZQUtils::randomInt(256)); };
    if (m_smoothColor)
        randomSmoothPenColor();
    else if (m_palette.empty())
        setPenColor({channel(), channel(), channel()}, index);
    else
        setPenColor(m_palette[ZQUtils::randomInt(paletteSize())], index);
}

void ZQPen::randomSmoothPenColor()
{
    m_place = {ZQUtils::randomInt(paletteSize()), ZQUtils::randomInt(m_smoothSteps)};
}

void ZQPen::nextSmoothPenColor(int index)
{
    if (m_palette.empty())
        return;
    if (++m_place.step > m_smoothSteps)
        m_place = {(m_place.entry + 1) % paletteSize(), 0};
    setPenColor(cycleColor(), index);
}

void ZQPen::setSmoothPenColor(std::int64_t entry, std::int64_t step)
{
    if (m_palette.empty())
        return;
    // With m_smoothSteps 10, entry 2 and step 25 become entry 4 and step 5.
    if (std::abs(step) > m_smoothSteps) {
        entry += step / m_smoothSteps;
        step %= m_smoothSteps;
        if (step <= 0)
            step += m_smoothSteps;
    }
    // The second remainder brings negative entries into range: with five colours, entry -1 gives
    // -1 + 5 = 4.
    m_place = {static_cast<int>((entry % paletteSize() + paletteSize()) % paletteSize()), static_cast<int>(step)};
    setPenColor(cycleColor());
}

Color3 ZQPen::cycleColor() const
{
    // Callers make sure that the palette isn't empty. The remainder covers a palette that has
    // become shorter since the place was set, and leads from the last entry to the first.
    const Color3 from = m_palette[m_place.entry % paletteSize()];
    const Color3 to = m_palette[(m_place.entry + 1) % paletteSize()];
    const auto between = [this](int a, int b) {
        // The parameters are int so that the difference can be negative: from 200 to 100, step 1
        // of 4 gives 200 - 25 = 175.
        return static_cast<std::uint8_t>(a + (b - a) * m_place.step / m_smoothSteps);
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b)};
}

void ZQPen::backupPenColor()
{
    m_savedColor = getPenColor();
    m_savedPlace = m_place;
}

void ZQPen::restorePenColor()
{
    setPenColor(m_savedColor);
    m_place = m_savedPlace;
}
