package com.corvalis.phone;

/**
 * What a test build may ask of the library besides the game itself: the trace and the seeded
 * random source of the corvalis program's --trace and --seed, how many games are alive and
 * what the running one was told.
 * A shipped app never calls these.
 */
public final class NativeQa {
    static {
        System.loadLibrary("corvalis_native");
    }

    private NativeQa() {}

    /** The trace goes to this file from now on; null or "" turns it off. False if unwritable. */
    public static native boolean nativeTraceTo(String path);

    /** Every random draw follows from seed from now on; a negative seed: the system's source. */
    public static native void nativeSeedRandom(long seed);

    /** The running game's locale, as nativeSetLocale gave it ("" for none); null without a game. */
    public static native String nativeLocale();

    /** How many games exist: 1 while one runs. */
    public static native int nativeLiveGames();
}
