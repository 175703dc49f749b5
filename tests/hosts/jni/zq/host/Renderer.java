package zq.host;

/** The entries through which a Java host drives the game. Call all of them on the thread that owns the GL context. */
public final class Renderer {
    public static final int TOUCH_DOWN = 0, TOUCH_MOVED = 1, TOUCH_UP = 2, TOUCH_CANCELLED = 3;
    public static final int KEY_BACK = 4, KEY_MENU = 82;

    /** Optional, before the first init: in place of the assets beside the library and the user's data folder. */
    public static native void nativeSetFolders(String assets, String data);

    /** Starts the game on an OpenGL ES 2 context with a stencil. Call it again when the context was made anew. */
    public static native void nativeInit(int width, int height);

    /** Moves the game on and draws it. False once it has ended. */
    public static native boolean nativeFrame();

    /** Draws the game as it stands, also while it is paused. */
    public static native void nativeRedraw();

    /** In pixels from the surface's top left. */
    public static native void nativeTouch(int phase, int finger, float x, float y);

    public static native void nativeKey(int key);

    public static native void nativePause();

    public static native void nativeResume();

    private Renderer() {}
}
