package com.corvalis.phone;

/**
 * The game in the native library, as the app drives it. Call everything from one thread (the
 * game thread of the app's view), in this order: {@link #nativeInit} once the screen's size is
 * known, then once every 1/60 s {@link #nativeStep} and {@link #nativeDrawDesignFrame} (or
 * {@link #nativeDrawFrame} at the surface's size), with the
 * touches, the back key and the app's background and foreground passed on as they happen.
 * The ad service's bridge class (com.sdk.pexora.PexoraBridge) must be loadable by the same
 * class loader as this class: the library finds it once, when it is loaded.
 */
public final class NativeGame {
    static {
        System.loadLibrary("corvalis_native");
    }

    private NativeGame() {}

    /**
     * The native init hook: creates the game for a screen of width x height pixels, with its
     * saved coin total in dataFolder and its pictures and sounds read from assetRoot (null or
     * "" for the library's own defaults), and launches it. A second call destroys the first
     * game and starts afresh. False when no game could be started.
     */
    public static native boolean nativeInit(int width, int height, String dataFolder, String assetRoot);

    /** The drawing surface is now width x height pixels; touches are in its pixels. */
    public static native void nativeSurfaceChanged(int width, int height);

    /** One finger, in surface pixels from the top-left corner, y down. */
    public static native void nativeTouchBegan(float x, float y);
    public static native void nativeTouchMoved(float x, float y);
    public static native void nativeTouchEnded(float x, float y);
    /** The system took the touch away (a call came in, the app lost focus). */
    public static native void nativeTouchCancelled();

    /** The device back key, pressed and released. */
    public static native void nativeBackKey();
    /** The app went to the background: the game stops. */
    public static native void nativeEnterBackground();
    /** The app is back: the game goes on. */
    public static native void nativeEnterForeground();

    /** One frame of 1/60 s. False once the game has ended itself: finish the activity. */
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
