package com.sdk.pexora;

/** The service's rewarded-video class: tells the game what happened through native calls. */
public final class PexoraRewardedAdmob {
    public native void PexoraOnRewardADLoaded();
    public native void PexoraOnRewardAdFailedToLoad();
    public native void PexoraOnUserEarnedReward();

    /** Plays one rewarded-video event the way the service would deliver it. */
    public static void deliver(String event) {
        PexoraRewardedAdmob ad = new PexoraRewardedAdmob();
        switch (event) {
            case "loaded": ad.PexoraOnRewardADLoaded(); break;
            case "failed": ad.PexoraOnRewardAdFailedToLoad(); break;
            case "earned": ad.PexoraOnUserEarnedReward(); break;
            default: throw new IllegalArgumentException(event);
        }
    }
}
