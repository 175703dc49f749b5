#include "app/Game.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class EmptyGame : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        director().replaceScene(Scene::create());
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
