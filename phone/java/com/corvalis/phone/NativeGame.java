package com.corvalis.phone;

/**
 * The game in the native library, as the app drives it: {@link #nativeInit} once the screen's
 * size is known, then once every 1/60 s {@link #nativeStep} and {@link #nativeDrawDesignFrame}
 * (or {@link #nativeDrawFrame} at the surface's size), with the touches, the back key and the
 * app's background and foreground passed on as they happen.
 *
 * <p>Every method may be called from any thread (touches from the UI thread, frames from a
 * render thread). Touches, the back key and the surface's size wait in order and take effect
 * at the start of the next {@link #nativeStep}, on its thread; the background and the
 * foreground take effect before their call returns (with what waited before them), so that
 * the sound pauses even when the app stops its frames. Init, steps, drawing and those two take
 * turns, never running at once. The order of the calls decides what the game sees, so a game
 * run the same way plays the same way.
 *
 * <p>The app's sound ({@link #nativeSetSound}), asset reader ({@link #nativeSetAssetReader})
 * and locale ({@link #nativeSetLocale}) are handed over before {@link #nativeInit}; each is
 * kept for every game started after. The ad service's bridge class
 * (com.sdk.pexora.PexoraBridge) must be loadable by the same class loader as this class: the
 * library finds it once, when it is loaded.
 *
 * <p>The process may exit at any time, the game running or not: the library tears the game
 * down itself, without calling back into Java.
 */
public final class NativeGame {
    static {
        System.loadLibrary("corvalis_native");
    }

    private NativeGame() {}

    /**
     * The native init hook: creates the game for a screen of width x height pixels, with its
     * saved coin total in dataFolder and its pictures and sounds read from the asset reader
     * when one was set, else from the folder assetRoot, and launches it. A second call
     * destroys the first game and starts afresh. False when no game could be started: a
     * screen without pixels, or no assets at all (no reader and no folder, or one holding none
     * of the game's pictures; the log says which).
     */
    public static native boolean nativeInit(int width, int height, String dataFolder, String assetRoot);

    /** The app plays the game's sound from now on (null: silent). Before nativeInit. */
    public static native void nativeSetSound(GameSound sound);

    /** The game reads its assets through reader (null: from the asset folder). Before nativeInit. */
    public static native void nativeSetAssetReader(AssetReader reader);

    /**
     * The device's language as a BCP 47 tag ("fr-FR", "de"; Locale.toLanguageTag() gives it),
     * for the voices the game speaks; null or "" leaves the game to guess. Before nativeInit.
     */
    public static native void nativeSetLocale(String locale);

    /**
     * The drawing surface is now width x height pixels; touches are in its pixels. Takes effect
     * at the next {@link #nativeStep}: draw into a buffer of the new size after it.
     */
    public static native void nativeSurfaceChanged(int width, int height);

    /** One finger, in surface pixels from the top-left corner, y down. */
    public static native void nativeTouchBegan(float x, float y);
    public static native void nativeTouchMoved(float x, float y);
    public static native void nativeTouchEnded(float x, float y);
    /** The system took the touch away (a call came in, the app lost focus). */
    public static native void nativeTouchCancelled();

    /** The device back key, pressed and released. */
    public static native void nativeBackKey();
    /**
     * The app went to the background (onPause): the game stops, and its effects and music
     * pause, before this returns. The app may then stop calling nativeStep.
     */
    public static native void nativeEnterBackground();
    /** The app is back: the game goes on, and its sound with it. */
    public static native void nativeEnterForeground();

    /**
     * One frame of 1/60 s, after what came in since the last one. False once the game has
     * ended itself (finish the activity), and before a game was started.
     */
    public static native boolean nativeStep();

    /**
     * Draws the frame into argb, one int a pixel (0xAARRGGBB, as Bitmap.setPixels takes them),
     * rows top to bottom; argb must hold exactly width x height of the surface. False when it
     * does not or there is nothing to draw.
     */
    public static native boolean nativeDrawFrame(int[] argb);

    /** The size of the frame {@link #nativeDrawDesignFrame} draws: the game's design size. */
    public static final int FRAME_WIDTH = 768, FRAME_HEIGHT = 1024;

    /**
     * The cheaper way to show a frame: draws only the game's frame, at its design size, into
     * argb (FRAME_WIDTH x FRAME_HEIGHT ints, the same format), and puts into shownAt (four
     * ints) the rectangle of the surface it fills: x, y, width, height in surface pixels, below
     * the banner's band. Stretch it there once (Canvas.drawBitmap with a destination rectangle
     * and a filtering Paint, or a GPU texture); the band above is the ad service's. False, with
     * both left alone, when either array is not of its size or there is nothing to draw.
     */
    public static native boolean nativeDrawDesignFrame(int[] argb, int[] shownAt);
}
