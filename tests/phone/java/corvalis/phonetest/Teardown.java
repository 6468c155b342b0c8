package corvalis.phonetest;

import com.corvalis.phone.NativeGame;
import com.corvalis.phone.NativeQa;

/**
 * One way an app's process ends with the library loaded, named by the first argument; the
 * caller checks that the JVM exits with 0 and no complaint. ASSET_FOLDER DATA_FOLDER follow.
 *
 *   exit-at-once   one init, no frame, System.exit(0)
 *   exit-mid-game  frames played, a touch waiting for the next frame, System.exit(0)
 *   exit-busy      System.exit(0) while two other threads run frames and touches
 *   main-returns   the last thread ends; the JVM shuts down by itself
 *   exit-no-game   the library loaded but no game started, or the one asked for refused
 *   reinit-exit    a game replaced by a second init, which then exits
 */
public final class Teardown {
    public static void main(String[] args) throws Exception {
        String how = args[0], assets = args[1], data = args[2];
        NativeGame.nativeSetSound(new SoundRecorder());
        switch (how) {
            case "exit-at-once":
                start(assets, data);
                System.exit(0);
                break;
            case "exit-mid-game":
                start(assets, data);
                for (int i = 0; i < 240; ++i) NativeGame.nativeStep();
                NativeGame.nativeTouchBegan(300, 400);
                System.exit(0);
                break;
            case "exit-busy": {
                start(assets, data);
                Thread frames = new Thread(() -> {
                    int[] argb = new int[768 * 1024];
                    for (int i = 0; ; ++i) {
                        NativeGame.nativeStep();
                        if (i % 8 == 0) NativeGame.nativeDrawFrame(argb);
                    }
                });
                Thread touches = new Thread(() -> {
                    for (int i = 0; ; ++i) {
                        NativeGame.nativeTouchBegan(i % 768, i % 1024);
                        NativeGame.nativeTouchEnded(i % 768, i % 1024);
                    }
                });
                frames.setDaemon(true);
                touches.setDaemon(true);
                frames.start();
                touches.start();
                Thread.sleep(1500);
                System.exit(0);
                break;
            }
            case "main-returns":
                start(assets, data);
                for (int i = 0; i < 60; ++i) NativeGame.nativeStep();
                return;
            case "exit-no-game":
                if (NativeQa.nativeLiveGames() != 0) fail("a game before any init");
                if (NativeGame.nativeInit(0, 0, data, assets)) fail("a game without pixels");
                System.exit(0);
                break;
            case "reinit-exit":
                start(assets, data);
                for (int i = 0; i < 30; ++i) NativeGame.nativeStep();
                start(assets, data);
                if (NativeQa.nativeLiveGames() != 1) fail("two games after a second init");
                System.exit(0);
                break;
            default:
                fail("no such case: " + how);
        }
    }

    private static void start(String assets, String data) {
        if (!NativeGame.nativeInit(768, 1024, data, assets)) fail("the game did not start");
    }

    private static void fail(String why) {
        System.err.println("teardown: " + why);
        System.exit(3);
    }
}
