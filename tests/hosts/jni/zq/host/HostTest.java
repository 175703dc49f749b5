package zq.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Arrays;
import java.util.List;
import zq.utils.ZQUtils;

/** Leads the library through a whole life, as a phone would. */
public final class HostTest {
    private static final int WIDTH = 640, HEIGHT = 400;
    private static final int EXIT = 16;
    private static final String SPLASH_FINISHED = "14:";
    private static final String TEXT = "Zoë, 医生 🦒";

    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("vandrelo");
        System.loadLibrary("java-probe");

        // An exit granted before there is a game does not end the game that comes next.
        ZQUtils.cppcallback(0, null, EXIT);
        startsAndDraws();
        drawsTheSameAfterALostContext();
        carriesRequests();
        carriesCallbacks();

        ZQUtils.cppcallback(0, null, EXIT);
        check(!Renderer.nativeFrame(), "the game ends when the host grants the exit");
    }

    private static void startsAndDraws() throws InterruptedException {
        Probe.newContext(WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        while (!ZQUtils.requests.contains(SPLASH_FINISHED))
            frame();
        for (int i = 0; i < 10; ++i)
            frame();
        check(Arrays.stream(Probe.readPixels(WIDTH, HEIGHT)).distinct().count() > 20, "it draws a picture");
    }

    private static void drawsTheSameAfterALostContext() throws InterruptedException {
        final int[] before = Probe.readPixels(WIDTH, HEIGHT);
        Renderer.nativePause();
        Probe.newContext(WIDTH, HEIGHT);
        check(!Arrays.equals(before, Probe.readPixels(WIDTH, HEIGHT)), "the picture went with the first");

        ZQUtils.requests.clear();
        Renderer.nativeInit(WIDTH, HEIGHT);
        Renderer.nativeRedraw();
        check(Arrays.equals(before, Probe.readPixels(WIDTH, HEIGHT)), "it draws the same again");
        Renderer.nativeResume();
        frame();
        check(!ZQUtils.requests.contains(SPLASH_FINISHED), "the game did not start over");
    }

    private static void carriesRequests() {
        final byte[] text = TEXT.getBytes(UTF_8);
        ZQUtils.requests.clear();
        ZQUtils.answer = TEXT + "!";
        Probe.send(1, text);
        Probe.ask(3, 7, text);
        checkEqual(TEXT + "!", new String(Probe.query(5, text), UTF_8));
        Probe.send(1, new byte[] {'a', (byte) 0xFF});
        checkEqual(List.of("1:" + TEXT, "3:7:" + TEXT, "5:" + TEXT, "1:a\uFFFD"), ZQUtils.requests);

        checkEqual(0, Probe.query(ZQUtils.THROWING_ACTION, text).length);
        ZQUtils.answer = null;
        checkEqual(0, Probe.query(5, text).length);
    }

    private static void carriesCallbacks() throws InterruptedException {
        ZQUtils.cppcallback(7, TEXT, 3);
        checkEqual(0, Probe.answers().length);
        frame();
        checkEqual("7:" + TEXT + ";", new String(Probe.answers(), UTF_8));
    }

    /** Waits long enough for the frame to take a step. */
    private static void frame() throws InterruptedException {
        Thread.sleep(30);
        check(Renderer.nativeFrame(), "the game runs");
    }

    private static void checkEqual(Object expected, Object actual) {
        check(expected.equals(actual), expected + ", but got " + actual);
    }

    private static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("expected: " + what);
    }

    private HostTest() {}
}
