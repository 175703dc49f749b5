/*
 * Covers the screen with a picture and purges unused textures a tenth of a second after its
 * transition has ended; it keeps the next page's number for others to read and does not open that
 * page itself.
 */
#include "core/router/GameMiddlePage.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "framework/touch/ZQSprite.h"

using namespace engine;

GameMiddlePage* GameMiddlePage::create(int nextPage)
{
    auto* page = engine::create<GameMiddlePage>();
    page->setNextPage(nextPage);
    return page;
}

bool GameMiddlePage::init()
{
    Sprite* background = ZQSprite::createOrBlank("game/background/Loading.jpg");
    background->setPosition(getContentSize().center());
    addChild(background);
    return true;
}

void GameMiddlePage::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    scheduleOnce(&GameMiddlePage::updateOnce, 0.1f);
}

void GameMiddlePage::updateOnce()
{
    shared<TextureCache>().purgeUnused();
}
