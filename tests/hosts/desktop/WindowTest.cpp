#include "hosts/desktop/Window.h"
#include "hosts/desktop/FramePace.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

/// The size of the picture that the window's GL context draws into.
Size drawableSize()
{
    GLint box[4]{};
    glGetIntegerv(GL_VIEWPORT, box);
    return {static_cast<float>(box[2]), static_cast<float>(box[3])};
}

} // namespace

// Without a display this runs in SDL's offscreen driver, which draws with Mesa's software renderer.
TEST(WindowTest, FullScreenTheSurfaceFillsThePictureThatIsDrawnAndTouchesLandOnIt)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const bool fullscreen : {false, true}) {
        Window window(fullscreen);
        ASSERT_EQ(window.failure(), "");
        EXPECT_TRUE(FramePace::isSoftware(window.renderer())) << window.renderer();

        const Size drawable = drawableSize();
        if (fullscreen) {
            SDL_Rect display{};
            ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
            EXPECT_EQ(drawable, (Size{static_cast<float>(display.w), static_cast<float>(display.h)}));
        }
        const Letterbox box = window.letterbox();
        const Rect surface = box.surface();
        EXPECT_NEAR(std::min(drawable.width - surface.width, drawable.height - surface.height), 0, 0.5f);
        EXPECT_LE(surface.right(), drawable.width + 0.5f);
        EXPECT_LE(surface.top(), drawable.height + 0.5f);
        // The middle of the window is the middle of the game.
        const Vec2 middle =
            box.toWorld(window.toShares(static_cast<int>(drawable.width / 2), static_cast<int>(drawable.height / 2)));
        EXPECT_LT(distance(middle, kGameSize.center()), 2.f) << fullscreen;
    }
    ::unsetenv("SDL_VIDEODRIVER");
}
