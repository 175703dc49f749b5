// The native methods of zq.host.Renderer and zq.utils.ZQUtils; tests/hosts/jni declares both classes. All of them are
// to be called on the thread that owns the GL context.

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "hosts/common/Folders.h"
#include "hosts/common/RunningGame.h"
#include "hosts/jni/JavaHost.h"
#include "hosts/jni/Jni.h"
#include "utils/ZQBridge.h"

#include <optional>

#include <dlfcn.h>

using namespace engine;

namespace {

// The numbers come from Java: 0 is down, 1 moved, 2 up and 3 cancelled, so the order here must
// match the host's.
enum class TouchPhase { Down, Moved, Up, Cancelled };
enum class Key { Back = 4, Menu = 82 }; // Android's key codes

struct Library {
    std::optional<RunningGame> game;
    bool hasFolders = false;
};

// Outlives a game, for a Java host may start another in the same process.
std::optional<JavaHost> s_host;

std::optional<RunningGame>& game()
{
    return shared<Library>().game;
}

void useDefaultFolders()
{
    // The address of a variable in this library is enough to learn the library's own path, from
    // which the assets are looked for.
    Dl_info library{};
    if (::dladdr(&s_host, &library) != 0)
        files::addAssetFolder(folders::assetsOf(library.dli_fname).native());
    if (const std::filesystem::path data = folders::data(); !data.empty())
        files::setWritableFolder(data.native());
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    // The VM calls this as it loads the library, so the host is there before `nativeInit` hands it
    // to a game.
    s_host.emplace(*machine);
    return JavaHost::kJniVersion;
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeSetFolders(JNIEnv* java, jclass, jstring assets, jstring data)
{
    files::addAssetFolder(fromJava(*java, assets));
    files::setWritableFolder(fromJava(*java, data));
    // Keeps `nativeInit` from adding the default folders, so the host has to call this before it.
    shared<Library>().hasFolders = true;
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    director().setFrame({static_cast<float>(width), static_cast<float>(height)});
    // A call while a game lives is taken to mean that the GL context is new. The game goes on, and
    // the steps below are not repeated.
    if (game())
        return game()->recoverFromContextLoss();
    if (!shared<Library>().hasFolders)
        useDefaultFolders();
    audio().openDevice();
    // The host's view shows the window after every frame, whatever was drawn on it.
    shared<Renderer>().setDamageTracking(false);
    game().emplace(*s_host);
}

JNIEXPORT jboolean JNICALL Java_zq_host_Renderer_nativeFrame(JNIEnv*, jclass)
{
    if (!game())
        return JNI_FALSE;
    director().frame();
    if (!director().hasEnded())
        return JNI_TRUE;
    // The game goes before the shared objects. Later frames find no game and answer false, until
    // `nativeInit` starts another.
    game().reset();
    resetShared();
    return JNI_FALSE;
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeRedraw(JNIEnv*, jclass)
{
    if (game())
        director().draw();
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y)
{
    // Java's coordinates are turned into design coordinates before the input sees them. A phase
    // outside the four matches no case and is dropped.
    const Vec2 location = director().getViewport().toDesign({x, y});
    switch (static_cast<TouchPhase>(phase)) {
    case TouchPhase::Down:
        return input().fingerDown(finger, location);
    case TouchPhase::Moved:
        return input().fingerMoved(finger, location);
    case TouchPhase::Up:
        return input().fingerUp(finger, location);
    case TouchPhase::Cancelled:
        return input().fingerCancelled(finger);
    }
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeKey(JNIEnv*, jclass, jint key)
{
    // Any other key code matches no case and does nothing.
    switch (static_cast<Key>(key)) {
    case Key::Back:
        return input().backKeyPressed();
    case Key::Menu:
        return input().menuKeyPressed();
    }
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativePause(JNIEnv*, jclass)
{
    // A repeated pause must not preserve the targets or enter the background a second time.
    if (!game() || game()->isInBackground())
        return;
    // The context may not survive the background.
    RenderTarget::preserveAll();
    game()->enterBackground();
}

JNIEXPORT void JNICALL Java_zq_host_Renderer_nativeResume(JNIEnv*, jclass)
{
    if (game())
        game()->enterForeground();
}

JNIEXPORT void JNICALL Java_zq_utils_ZQUtils_cppcallback(JNIEnv* java, jclass, jint tag, jstring value, jint action)
{
    // The reverse of the cast by which `JavaHost` sends a `HostAction` to Java as a number.
    ZQBridge::receiveCallback(tag, fromJava(*java, value), static_cast<HostAction>(action));
}

} // extern "C"
