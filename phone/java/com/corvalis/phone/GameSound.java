package com.corvalis.phone;

/**
 * The game's sound, played by the app: on a phone with a SoundPool for the effects and a
 * MediaPlayer for the music, the files read by name from the app's assets ("plate_Come.mp3").
 * A voice in the device's language comes by its file in that language's folder
 * ("voices/fr/great.mp3" where the trace names "great.mp3"). Hand one to {@link NativeGame#nativeSetSound} before {@link NativeGame#nativeInit}.
 *
 * <p>The library calls these on the thread running {@link NativeGame#nativeInit},
 * {@link NativeGame#nativeStep} or the background and foreground calls, in the order the game
 * makes them (the same as the trace's "sound" and "music" lines). Return quickly and never
 * wait for another thread of the app (it may be waiting for the game); do not call back into
 * {@link NativeGame} from here (such calls are ignored). An exception is logged once a
 * method and otherwise ignored. A sound the game's assets do not hold is logged once and not
 * passed on. When the app goes to the background the game pauses its effects and music
 * through these calls (before nativeEnterBackground returns) and resumes them when it comes
 * back; an effect started while the app is away is paused at once and sounds on its return.
 */
public interface GameSound {
    /** Load the effect now so that its first play starts at once. */
    void preloadEffect(String name);

    /**
     * Play an effect. id (1, 2, 3, ...) names this playing in the later calls; loop: until
     * stopped. pitch is a rate (1 normal), pan from -1 (left) to 1 (right), gain a volume factor.
     */
    void playEffect(int id, String name, boolean loop, float pitch, float pan, float gain);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /** The volume of every effect, 0 to 1 (values above 1 mean as loud as possible). */
    void setEffectsVolume(float volume);

    /** One tune at a time: a new one replaces the one playing. */
    void playMusic(String name, boolean loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /** 0 to 1. */
    void setMusicVolume(float volume);
}
