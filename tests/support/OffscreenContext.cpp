/*
 * Opens a GL context through EGL without a window system and draws into pbuffers in memory. The
 * constructor picks a configuration, creates the main surface and the context, and makes them
 * current. The second surface is created only when first asked for, and switching binds the same
 * context to it.
 */
#include "support/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

/// The GL driver keeps memory until the process ends.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    // One pattern a line; the leak checker drops a leak when a pattern matches part of a function,
    // file or module name in its stack.
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}

// The methods unpack this by position, so a member added or moved here has to follow in each of
// their bindings.
struct OffscreenContext::Handles {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    EGLConfig config = nullptr;
    EGLSurface spare = EGL_NO_SURFACE;
    int width = 0;
    int height = 0;
};

OffscreenContext::OffscreenContext(int width, int height) : m_handles(std::make_unique<Handles>())
{
    // clang-format off
    const std::array wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                            EGL_BUFFER_SIZE, 24,
                            EGL_STENCIL_SIZE, 8,
                            EGL_NONE};
    // clang-format on
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // Without a version EGL would give an ES 1 context.
    const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    auto& [display, surface, context, config, spare, wide, high] = *m_handles;
    wide = width;
    high = height;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be tested as well.
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted.data(), &config, 1, &found) ||
        found == 0)
        throw std::runtime_error("there is no offscreen GL driver");
    surface = eglCreatePbufferSurface(display, config, size.data());
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    if (!eglMakeCurrent(display, surface, surface, context))
        throw std::runtime_error("cannot make an offscreen GL context");
}

// The display stays open: closing it would unload the driver, which the next context would have to load again.
OffscreenContext::~OffscreenContext()
{
    const auto& [display, surface, context, config, spare, width, height] = *m_handles;
    // Released first, as EGL puts off destroying what is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
    if (spare != EGL_NO_SURFACE)
        eglDestroySurface(display, spare);
}

void OffscreenContext::useSpareSurface(bool use)
{
    auto& [display, surface, context, config, spare, width, height] = *m_handles;
    // Made once, in the size that the constructor stored, and kept until the destructor.
    if (use && spare == EGL_NO_SURFACE) {
        const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        spare = eglCreatePbufferSurface(display, config, size.data());
    }
    const EGLSurface drawn = use ? spare : surface;
    if (!eglMakeCurrent(display, drawn, drawn, context))
        throw std::runtime_error("cannot draw on the spare surface");
}
