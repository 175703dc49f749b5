package zq.utils;

import java.util.ArrayList;
import java.util.List;

/** The Java side of the bridge. This one writes down the requests, and answers as the test tells it to. */
public final class ZQUtils {
    public static final int THROWING_ACTION = 999;
    public static final List<String> requests = new ArrayList<>();
    public static String answer;

    public static native void cppcallback(int tag, String value, int action);

    public static void cpp_actionvoid(int action, String argument) {
        requests.add(action + ":" + argument);
    }

    public static void cpp_actionvoid_callback(int action, int tag, String argument) {
        requests.add(action + ":" + tag + ":" + argument);
    }

    public static String cpp_action_retstring(int action, String argument) {
        if (action == THROWING_ACTION)
            throw new IllegalStateException();
        requests.add(action + ":" + argument);
        return answer;
    }

    private ZQUtils() {}
}
