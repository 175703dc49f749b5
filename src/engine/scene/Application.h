#pragma once

namespace engine {

/// What a host tells the game about its life. The host owns it, and ends the director before destroying it.
class Application {
public:
    virtual ~Application() = default;

    /// The GL context and the surface's size are there: start the first scene. False gives up.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
