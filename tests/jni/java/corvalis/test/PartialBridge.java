package corvalis.test;

import java.util.ArrayList;
import java.util.List;

/**
 * A bridge from an older service: most methods are missing, and two exist with another
 * signature than the game calls, so none of those may be reached.
 */
public final class PartialBridge {
    private static final List<String> calls = new ArrayList<>();

    private PartialBridge() {}

    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static void moreApps() { calls.add("moreApps"); }
    public static int bannerHeight() { calls.add("bannerHeight"); return 90; }
    public static void showIconAd(float left, float top, float width, float height) {
        calls.add("showIconAd");
    }
}
