package zq.host;

/** The test's own native side: a GL surface, and the game's end of the bridge. Texts are UTF-8 bytes. */
final class Probe {
    /** Makes an offscreen context current, in place of any earlier one. */
    static native void newContext(int width, int height);

    static native int[] readPixels(int width, int height);

    static native void send(int action, byte[] argument);

    static native byte[] query(int action, byte[] argument);

    static native void ask(int action, int tag, byte[] argument);

    /** What has been called back in answer to {@link #ask}, as "tag:value;" each. */
    static native byte[] answers();

    private Probe() {}
}
