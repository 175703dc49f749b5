#include "app/Game.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "utils/Product.h"
#include "utils/ZQBridge.h"

using namespace engine;

namespace {

class EmptyGame : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Label* title = Label::create(product::kName, {}, 120.f);
        title->setPosition(director().getWinSize().center());
        director().replaceScene(Scene::createWith(title));
        ZQBridge::callaction_void(HostAction::SplashFinished);
        return true;
    }

    void applicationDidEnterBackground() override { director().stopAnimation(); }
    void applicationWillEnterForeground() override { director().startAnimation(); }
};

} // namespace

std::unique_ptr<Application> makeGame()
{
    return std::make_unique<EmptyGame>();
}
