package com.corvalis.phone;

/**
 * Where the game's pictures, sounds, particle files and fonts come from when they are not
 * plain files: on a phone, the app's own assets. Hand one to
 * {@link NativeGame#nativeSetAssetReader} before {@link NativeGame#nativeInit}.
 *
 * <p>Called on the thread running {@link NativeGame#nativeInit} and {@link NativeGame#nativeStep},
 * with bare names ("bath_bg.png"); each name is read in full when the game needs it, and may
 * be asked for once more to learn whether it is there. Do not call back into
 * {@link NativeGame} from here.
 */
public interface AssetReader {
    /** The asset's bytes, or null when there is no such asset. */
    byte[] read(String name);
}
