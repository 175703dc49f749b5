/*
 * Keeps the picture in an off-screen render texture, `m_drawing`, and handles its size, clearing,
 * copying, pen and undo. `setCanvasSize` has to come first, because it makes the sheets; before
 * that there is no picture to work on. Undo keeps whole images read back from the picture, and
 * puts the latest one back when asked. The sheets and the pen are children of the canvas, stacked
 * by their z order.
 */
#include "framework/drawing/ZQCanvas.h"

#include "engine/system/Random.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

// Above every sheet: the picture is at 0 and the stroke sheets at 10, 98 and 99.
constexpr int kPenZ = 100;

} // namespace

bool ZQCanvas::init()
{
    ZQUtils::randomize();
    return true;
}

void ZQCanvas::setCanvasSize(int width, int height)
{
    const bool possible = width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
    // An unchanged size returns here too, so a custom touch rectangle survives the call.
    if (!possible || (width == m_width && height == m_height))
        return;
    m_width = width;
    m_height = height;
    m_touchRect = Rect::from({}, getCanvasSize());
    setContentSize(getCanvasSize());

    // Taken before `sheet` replaces the render texture; the reference keeps the old pixels until
    // they are copied.
    const Ref<Texture> oldPicture = m_drawing ? m_drawing->getTexture() : nullptr;
    sheet(m_drawing, 0).setVisible(true);
    if (oldPicture)
        copyPicture(oldPicture);
    // Made along with the picture, so that the stroke code may use `m_stroke` without a null test
    // whenever `m_drawing` exists.
    strokeSheet();
}

// The sheet in `slot`, which is made, hidden, when there is none of the canvas's size.
RenderTexture& ZQCanvas::sheet(Sheet& slot, int zOrder)
{
    if (!slot || slot->getTexture()->size() != getCanvasSize()) {
        removeChild(slot);
        slot = RenderTexture::create(m_width, m_height);
        // Halved as whole numbers: a width of 101 puts the centre at 50, not 50.5.
        const int halfWidth = m_width / 2;
        const int halfHeight = m_height / 2;
        slot->setPosition({static_cast<float>(halfWidth), static_cast<float>(halfHeight)});
        slot->setVisible(false);
        addChild(slot, zOrder);
    }
    return *slot;
}

void ZQCanvas::copyPicture(Texture* picture)
{
    Sprite* sprite = Sprite::createWithTexture(picture);
    // The pictures that come here have the row order of a render texture, which is upside down for
    // a plain sprite.
    sprite->setFlipY(true);
    sprite->setPosition(m_drawing->getPosition());
    // Clearing first leaves the margin transparent when the copied picture is smaller than the
    // canvas.
    m_drawing->beginWithClear({0, 0, 0, 0});
    RenderTexture::drawNode(*sprite);
    m_drawing->end();
}

void ZQCanvas::clear(float red, float green, float blue, float alpha)
{
    if (m_drawing)
        m_drawing->clear({toChannel(255 * red), toChannel(255 * green), toChannel(255 * blue), toChannel(255 * alpha)});
}

void ZQCanvas::clearWithRandomColor()
{
    if (m_randomColors.empty())
        return clear(randomFloat(), randomFloat(), randomFloat(), 1.f);
    const Color3 color = m_randomColors[ZQUtils::randomInt(static_cast<int>(m_randomColors.size()))];
    clear(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1.f);
}

void ZQCanvas::drawSprite(Sprite* sprite, Vec2 position)
{
    if (!sprite || !m_drawing)
        return;
    sprite->setPosition(position);
    addChild(sprite);
    beginRenderVisit();
    RenderTexture::drawNode(*sprite);
    endRenderVisit();
    removeChild(sprite);
}

void ZQCanvas::beginRenderVisit()
{
    if (m_drawing)
        m_drawing->begin();
}

void ZQCanvas::endRenderVisit(bool /*ignored*/)
{
    if (m_drawing)
        m_drawing->end();
}

void ZQCanvas::cloneTo(ZQCanvas& other)
{
    // Copying onto itself would clear the very texture that is to be drawn.
    if (&other == this)
        return;
    if (m_drawing && other.m_drawing)
        other.copyPicture(m_drawing->getTexture());
    other.setPen(m_pen ? m_pen->clone() : nullptr);
}

void ZQCanvas::setPen(ZQPen* pen)
{
    if (pen == m_pen)
        return;
    removeChild(m_pen);
    m_pen = pen;
    addChild(pen, kPenZ);
}

void ZQCanvas::enableUndo(bool enable, unsigned limit, std::shared_ptr<UndoImages> images)
{
    // Empties the list in use, for the canvases that share it as well. When `images` takes its
    // place, the old list is left as it is.
    if (!enable || !images)
        releaseUndoTextures();
    if (!enable) {
        m_undoImages = nullptr;
        return;
    }
    if (images || !m_undoImages)
        m_undoImages = images ? std::move(images) : std::make_shared<UndoImages>();
    m_undoLimit = limit;
}

void ZQCanvas::pushUndo()
{
    if (!m_undoImages || m_undoLimit == 0)
        return;
    if (!m_drawing)
        return ZQUtils::log("pushUndo", "get render image failed.");

    // With a limit of 3 and 3 stored, the oldest goes before the new one is added, so the count
    // stays 3.
    const bool full = m_undoImages->size() >= m_undoLimit;
    if (full) {
        m_undoImages->pop_front();
        ZQUtils::log("pushUndo", "pop first:", static_cast<int>(m_undoImages->size()));
    }
    // Passing `false` differs from `getCanvasImageNew`: the rows stay in the texture's own order,
    // so `undo` can write them straight back.
    m_undoImages->push_back(m_drawing->readImage(false));
    ZQUtils::log("pushUndo", "push undo:", static_cast<int>(m_undoImages->size()));
    doEventUndoChanged(full ? UndoChange::PushedDroppingOldest : UndoChange::Pushed);
}

bool ZQCanvas::undo()
{
    if (!isUndoAble() || !m_drawing)
        return false;
    ZQUtils::log("undo", "undo:", static_cast<int>(m_undoImages->size()));
    Image picture = std::move(m_undoImages->back());
    m_undoImages->pop_back();
    // The size may have changed since the picture was stored; one of another size is drawn centred
    // instead of replacing the pixels.
    if (picture.width() == m_width && picture.height() == m_height) {
        m_drawing->getTexture()->replacePixels(std::move(picture));
        m_drawing->rebind();
    } else {
        copyPicture(make<Texture>(std::move(picture)));
    }
    // Comes after the list and the picture have changed, so a handler that asks `isUndoAble()`
    // gets the new answer.
    doEventUndoChanged(UndoChange::Undone);
    return true;
}

void ZQCanvas::clearUndo(bool notify)
{
    if (!m_undoImages)
        return;
    m_undoImages->clear();
    if (notify)
        doEventUndoChanged(UndoChange::Cleared);
}

void ZQCanvas::doEventUndoChanged(UndoChange change)
{
    // Calls a copy, so that the handler may replace itself through `setOnUndoChanged`.
    if (const UndoHandler handler = m_onUndoChanged)
        handler(this, change);
}
