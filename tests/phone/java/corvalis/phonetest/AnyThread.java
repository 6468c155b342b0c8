package corvalis.phonetest;

import com.corvalis.phone.NativeGame;
import com.corvalis.phone.NativeQa;
import com.sdk.pexora.PexoraRewardedAdmob;

import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.LockSupport;

/**
 * A phone app's threads all at once: a UI thread hammering touches, lifecycle calls and ad
 * answers, a render thread stepping and drawing frames, and a third starting the game again in
 * the middle, for SECONDS seconds; the app's sound calls back into the library from inside the game. The
 * caller runs it under -Xcheck:jni (and the sanitizers); here the game must have kept running.
 *
 * Arguments: ASSET_FOLDER DATA_FOLDER SECONDS. Exit status 0 when everything held.
 */
public final class AnyThread {
    private static final int W = 768, H = 1024;

    /** A sound that, like a careless app, drives the game from inside one of its calls. */
    private static final class ReentrantSound extends SoundRecorder {
        final AtomicInteger refused = new AtomicInteger(), asked = new AtomicInteger();

        @Override public void playEffect(int id, String name, boolean loop, float pitch, float pan, float gain) {
            asked.incrementAndGet();
            if (!NativeGame.nativeStep()) refused.incrementAndGet();
            NativeGame.nativeTouchCancelled();
        }
    }

    public static void main(String[] args) throws Exception {
        String assets = args[0], data = args[1];
        long until = System.nanoTime() + (long) (Double.parseDouble(args[2]) * 1e9);
        ReentrantSound sound = new ReentrantSound();
        NativeGame.nativeSetSound(sound);
        if (!NativeGame.nativeInit(W, H, data, assets)) fail("the game did not start");

        AtomicBoolean failed = new AtomicBoolean();
        AtomicInteger frames = new AtomicInteger(), touches = new AtomicInteger();
        Thread render = new Thread(() -> {
            int[] argb = new int[W * H];
            while (System.nanoTime() < until) {
                if (NativeGame.nativeStep()) frames.incrementAndGet();
                if (frames.get() % 4 == 0) NativeGame.nativeDrawFrame(argb);
            }
        }, "render");
        Thread ui = new Thread(() -> {
            for (int i = 0; System.nanoTime() < until; ++i) {
                float x = (i * 37) % W, y = (i * 53) % H;
                NativeGame.nativeTouchBegan(x, y);
                NativeGame.nativeTouchMoved(x + 5, y + 5);
                NativeGame.nativeTouchEnded(x + 5, y + 5);
                touches.incrementAndGet();
                if (i % 97 == 0) NativeGame.nativeTouchCancelled();
                if (i % 501 == 0) {
                    NativeGame.nativeEnterBackground();
                    NativeGame.nativeEnterForeground();
                }
                if (i % 1009 == 0) NativeGame.nativeSurfaceChanged(W, H);
                // The ad service answers on a thread of its own too.
                if (i % 211 == 0) PexoraRewardedAdmob.deliver(i % 3 == 0 ? "loaded" : i % 3 == 1 ? "failed" : "earned");
                // Far more than a finger makes, yet not so many that the frames do nothing but
                // drop touches from a full queue.
                if (i % 16 == 0) LockSupport.parkNanos(1_000_000);
            }
        }, "ui");
        Thread restart = new Thread(() -> {
            try {
                Thread.sleep(1000);
                if (!NativeGame.nativeInit(W, H, data, assets)) failed.set(true);
                if (NativeQa.nativeLiveGames() != 1) failed.set(true);
            } catch (InterruptedException e) {
                failed.set(true);
            }
        }, "restart");
        render.start();
        ui.start();
        restart.start();
        render.join();
        ui.join();
        restart.join();

        if (failed.get()) fail("the init from a third thread did not leave one game");
        if (frames.get() < 10) fail("only " + frames.get() + " frames ran");
        if (touches.get() < 1000) fail("only " + touches.get() + " touches were sent");
        if (sound.asked.get() > 0 && sound.refused.get() != sound.asked.get())
            fail("a frame ran from inside the game's own sound call");
        if (!NativeGame.nativeStep()) fail("the game stopped running");
        System.out.println("any thread: " + frames.get() + " frames, " + touches.get() + " touches, "
                + sound.asked.get() + " sounds played");
        System.exit(0);
    }

    private static void fail(String why) {
        System.err.println("any thread: " + why);
        System.exit(1);
    }
}
