package com.sdk.pexora;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the ad service's bridge: records every call with its arguments, answers the
 * questions with whatever the test scripted, and throws from one chosen method on request.
 */
public final class PexoraBridge {
    private static final List<String> calls = new ArrayList<>();

    public static String iconLoaded = "NO";
    public static String alertLoaded = "NO";
    public static String bannerHeight = "0";
    /** The method that throws when called ("" for none). */
    public static String throwFrom = "";
    /** Appended to the thrown exception's message. */
    public static String failureDetail = "";

    private PexoraBridge() {}

    private static void record(String call) {
        synchronized (calls) {
            calls.add(call);
        }
        String method = call.split(" ")[0];
        if (method.equals(throwFrom)) {
            throw new IllegalStateException("scripted failure in " + method + failureDetail);
        }
    }

    /** Every call since the last time, one a line. */
    public static String takeCalls() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    public static void reset() {
        takeCalls();
        iconLoaded = "NO";
        alertLoaded = "NO";
        bannerHeight = "0";
        throwFrom = "";
        failureDetail = "";
    }

    public static String isIconLoaded() { record("isIconLoaded"); return iconLoaded; }
    public static String isAlertLoaded() { record("isAlertLoaded"); return alertLoaded; }
    public static String bannerHeight() { record("bannerHeight"); return bannerHeight; }

    public static void ShowAlertAD() { record("ShowAlertAD"); }
    public static void moreApps() { record("moreApps"); }
    public static void RewardVideoAD() { record("RewardVideoAD"); }
    public static void bannerAdTop() { record("bannerAdTop"); }
    public static void bannerAdBottom() { record("bannerAdBottom"); }
    public static void hideBanner() { record("hideBanner"); }
    public static void interstitialAd() { record("interstitialAd"); }
    public static void showRectangleBanner(int position) { record("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { record("rectangleBannerHide"); }

    public static void showIconAd(int left, int top, int width, int height) {
        record("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
