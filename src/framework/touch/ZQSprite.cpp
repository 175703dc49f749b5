/*
 * Shows a picture that can be loaded late, unloaded to a placeholder and swapped for a variant,
 * while anchor, opacity and colour survive. The file name says what to show, m_spriteLoaded
 * whether it is shown or requested, and m_fromSpriteFrame whether the name is a file or a sprite
 * frame. Swaps go through loadSpriteTexture, which replaces the name and clears the loaded flag
 * first. Opacity and colour set meanwhile are stored and applied once the picture arrives.
 */
#include "framework/touch/ZQSprite.h"

#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr std::string_view kPlaceholder = "base/none.png";

} // namespace

ZQSprite* ZQSprite::create(std::string_view file)
{
    ZQSprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

ZQSprite* ZQSprite::createWithSpriteFrame(const SpriteFrame* frame)
{
    ZQSprite* sprite = create();
    // No name is recorded, so a clone of this sprite is blank.
    return frame && sprite->initWithSpriteFrame(*frame) ? sprite : nullptr;
}

ZQSprite* ZQSprite::createWithSpriteFrameName(std::string_view name)
{
    ZQSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

ZQSprite* ZQSprite::createWithSpriteFrame()
{
    ZQSprite* sprite = create();
    // A name given later to loadSpriteTexture is then looked up as a sprite frame, not as a file.
    sprite->m_fromSpriteFrame = true;
    return sprite;
}

ZQSprite* ZQSprite::createOrBlank(std::string_view file)
{
    ZQSprite* sprite = create();
    // The result is ignored on purpose: a missing file leaves a sprite without its picture instead
    // of null.
    sprite->initWithFile(file);
    return sprite;
}

ZQSprite* ZQSprite::spriteWithoutLoad(std::string_view file)
{
    ZQSprite* sprite = create();
    // Leaves m_spriteLoaded false, so the file is read on the first loadSpriteTexture.
    sprite->loadLazySpriteTexture();
    sprite->m_spriteFileName = file;
    return sprite;
}

bool ZQSprite::initWithFile(std::string_view file)
{
    const bool found = Sprite::initWithFile(file);
    adoptFile(file);
    return found;
}

bool ZQSprite::initWithFile(std::string_view file, const Rect& rect)
{
    const bool found = Sprite::initWithFile(file, rect);
    adoptFile(file);
    return found;
}

void ZQSprite::adoptFile(std::string_view file)
{
    // Recorded even when the file was not found. As the sprite then counts as loaded, loading
    // without a new name does not try again.
    m_spriteFileName = file;
    m_spriteLoaded = true;
    m_fromSpriteFrame = false;
    resetSelectedFramePos();
}

bool ZQSprite::initWithSpriteFrame(const SpriteFrame& frame)
{
    m_spriteLoaded = true;
    m_fromSpriteFrame = true;
    return Sprite::initWithSpriteFrame(frame);
}

bool ZQSprite::initWithSpriteFrameName(std::string_view name)
{
    m_spriteFileName = name;
    return Sprite::initWithSpriteFrameName(m_spriteFileName);
}

void ZQSprite::loadSpriteTexture(std::string_view fileName, bool async)
{
    m_spriteFileName = fileName;
    // Without this the overload below would return early and keep the old picture.
    m_spriteLoaded = false;
    loadSpriteTexture(async);
}

void ZQSprite::loadSpriteTexture(bool async)
{
    if (m_spriteLoaded)
        return;
    // Set before the picture arrives, so a second call does not request it again while an
    // asynchronous load is under way.
    m_spriteLoaded = true;

    // Sprite frames are set at once, whatever async says.
    if (m_fromSpriteFrame) {
        const Vec2 anchor = getAnchorPoint();
        Sprite::initWithSpriteFrameName(m_spriteFileName);
        restoreLook(anchor);
    } else if (async) {
        shared<TextureCache>().loadAsync(
            m_spriteFileName, [self = Ref(this), file = m_spriteFileName](Texture* texture) {
                // Drops a late result. If b is requested before a arrives, the callback for a
                // finds the name b and stops; an unload in between clears the flag to the same
                // effect. The captured Ref keeps the sprite alive until then.
                const bool stillWanted = self->m_spriteLoaded && self->m_spriteFileName == file;
                if (stillWanted)
                    self->asyncLoadCallback(texture);
            });
    } else {
        asyncLoadCallback(shared<TextureCache>().load(m_spriteFileName));
    }
}

void ZQSprite::asyncLoadCallback(Texture* texture)
{
    // A failed load keeps the current picture and still counts as loaded.
    if (!texture)
        return;
    const Vec2 anchor = getAnchorPoint();
    initWithTexture(texture);
    restoreLook(anchor);
}

void ZQSprite::restoreLook(Vec2 anchor)
{
    // Setting a new picture can change the anchor, and opacity and colour may have been set while
    // the placeholder was showing.
    setAnchorPoint(anchor);
    setOpacity(m_spriteOpacity);
    setColor(m_spriteColor);
}

void ZQSprite::loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view fileName, bool async)
{
    if (suffix != kNamedFile) {
        // The suffix is what separates, and the file name is what goes after it.
        if (!m_spriteFileName.empty())
            swapTo(ZQUtils::addFileSuffix(m_spriteFileName, suffix, fileName), async); // NOLINT(*suspicious-call*)
    } else if (!fileName.empty()) {
        // Without a normal name there would be no way back.
        if (normalFileName.empty())
            normalFileName = m_spriteFileName;
        // Going from a to b and then to c keeps a as the normal name, so removal returns to a.
        loadSpriteTexture(fileName, async);
    }
}

void ZQSprite::loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async)
{
    if (suffix != kNamedFile)
        swapTo(ZQUtils::removeFileSuffix(m_spriteFileName, suffix), async);
    else if (!normalFileName.empty())
        loadSpriteTexture(normalFileName, async);
}

void ZQSprite::swapTo(std::string_view file, bool async)
{
    // Adding or removing a suffix that changes nothing must not reload the picture.
    if (file != m_spriteFileName)
        loadSpriteTexture(file, async);
}

void ZQSprite::unloadSpriteTexture()
{
    if (!m_spriteLoaded)
        return;
    const Vec2 anchor = getAnchorPoint();
    // The name and the kind of picture are kept, so loadSpriteTexture can bring it back.
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

void ZQSprite::loadLazySpriteTexture()
{
    if (Texture* blank = shared<TextureCache>().load(kPlaceholder))
        initWithTexture(blank);
    // Cleared even if the placeholder is missing, in which case the old picture stays on screen.
    m_spriteLoaded = false;
}

void ZQSprite::setEnabled(bool on, bool recursive)
{
    ZQBase::setEnabled(on, recursive);
    // Works on this sprite's own picture; without a suffix the look stays the same in both states.
    if (!disabledSuffix.empty()) {
        if (on)
            loadSpriteTextureRemoveSuffix(disabledSuffix);
        else
            loadSpriteTextureAddSuffix(disabledSuffix, disabledFileName);
    }
    if (recursive)
        forEachFrameworkChild([on](ZQBase& child) { child.setEnabled(on, true); });
}

void ZQSprite::setOpacity2(std::uint8_t opacity)
{
    m_spriteOpacity = opacity;
    // The placeholder is left untouched; restoreLook applies the stored value after loading.
    if (m_spriteLoaded)
        setOpacity(opacity);
}

void ZQSprite::setColor2(Color3 color)
{
    m_spriteColor = color;
    if (m_spriteLoaded)
        setColor(color);
}

void ZQSprite::runActionFadeIn(float duration, float wait, bool changeVisible, int /*depth*/, bool stopActions)
{
    if ((!isVisible() && !changeVisible) || !m_spriteLoaded)
        return;
    if (stopActions)
        cleanup();
    // Keeps a visible sprite from showing at its old opacity during the wait and then vanishing as
    // the fade starts.
    if (wait > 0)
        setOpacity(0);
    runAction(sequence(wait > 0 ? sequence(delay(wait), show()) : nullptr, fadeIn(duration),
                       call([this] { onFadeInCallback(); })));
}

void ZQSprite::runActionFadeOut(float duration, float wait, bool changeVisible, int /*depth*/, bool stopActions)
{
    if (!isVisible() || !m_spriteLoaded)
        return;
    if (stopActions)
        cleanup();
    // Null stands for no last step when the sprite is to stay visible.
    runAction(sequence(delay(wait), fadeOut(duration), changeVisible ? hide() : nullptr));
}

void ZQSprite::runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions)
{
    if (stopActions)
        cleanup();
    runAction(sequence(delay(wait), fadeTo(duration, opacity)));
}

ZQSprite* ZQSprite::createWithSamePicture() const
{
    if (m_spriteFileName.empty())
        return create();
    // Null if the picture cannot be loaded again.
    if (m_spriteLoaded)
        return m_fromSpriteFrame ? createWithSpriteFrameName(m_spriteFileName) : create(m_spriteFileName);

    // An unloaded sprite gives an unloaded copy, which loads the same way as this one when asked.
    ZQSprite* lazy = spriteWithoutLoad(m_spriteFileName);
    lazy->m_fromSpriteFrame = m_fromSpriteFrame;
    return lazy;
}

ZQSprite* ZQSprite::clone(bool copyEvents, bool /*deep*/)
{
    ZQSprite* copy = createWithSamePicture();
    if (!copy)
        return nullptr;
    copyProperties(this, copy, copyEvents);
    // Takes the opacity of this moment, even halfway through a fade, while the colour is the
    // stored one, which an unloaded copy keeps until it loads.
    copy->setOpacity(getOpacity());
    copy->setColor2(m_spriteColor);
    copy->setBlendFunc(getBlendFunc());
    return copy;
}
