package corvalis.phonetest;

import com.corvalis.phone.NativeGame;
import com.corvalis.phone.NativeQa;
import com.sdk.pexora.PexoraBridge;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import javax.imageio.ImageIO;

/**
 * Plays an input script on the phone library the way a phone app drives it: one native call a
 * touch, a key, a lifecycle change (from a UI thread) and a frame (from the main thread),
 * touches in device pixels. Checks what only Java
 * can see (the init hook replacing its game, the ad calls reaching the bridge class, the sound
 * calls reaching the app's GameSound, the assets read through its AssetReader, the locale it
 * handed over, the frame drawn through the phone path against a headless screenshot, an init
 * without assets refused); the caller compares the trace.
 *
 * Arguments: SCRIPT TRACE_OUT WIDTH HEIGHT ASSET_FOLDER DATA_FOLDER ASSETS [AT REFERENCE_PNG FRAME_PNG]
 * ASSETS: "folder" reads them from ASSET_FOLDER, "package" packs that folder into a zip and
 * serves it through an AssetReader with no asset root, as an app package would.
 * Exit status 0 when everything held, 1 with the reasons on stderr otherwise.
 */
public final class PlayScript {
    private static final double FRAME = 1.0 / 60.0;
    private static final List<String> failures = new ArrayList<>();

    private final int width, height;
    private float lastX, lastY;
    private double clock;
    private boolean ended;
    private final double shotAt;
    private int[] shot;

    private PlayScript(int width, int height, double shotAt) {
        this.width = width;
        this.height = height;
        this.shotAt = shotAt;
    }

    public static void main(String[] args) throws Exception {
        Path script = Path.of(args[0]);
        String traceOut = args[1];
        int width = Integer.parseInt(args[2]), height = Integer.parseInt(args[3]);
        String assets = args[4], data = args[5];
        boolean packaged = args[6].equals("package");
        double at = args.length > 7 ? Double.parseDouble(args[7]) : -1;

        // What an app hands over before its first init.
        PackagedAssets pack = null;
        if (packaged) {
            pack = PackagedAssets.pack(Path.of(assets), Path.of(traceOut).resolveSibling("pack.zip"));
            NativeGame.nativeSetAssetReader(pack);
            assets = null;
        }
        SoundRecorder sound = new SoundRecorder();
        NativeGame.nativeSetSound(sound);
        NativeGame.nativeSetLocale("fr-FR");

        // A first game, played a little, which the second init must replace.
        check(NativeGame.nativeInit(width, height, data, assets), "the first init launches");
        check("fr-FR".equals(NativeQa.nativeLocale()), "the game has the app's locale");
        for (int i = 0; i < 90; ++i) NativeGame.nativeStep();
        NativeGame.nativeTouchBegan(width / 2f, height / 2f);
        check(NativeQa.nativeLiveGames() == 1, "one game after the first init");

        // The game the script plays, seeded and traced as `corvalis --seed 1 --trace` is.
        NativeQa.nativeSeedRandom(1);
        check(NativeQa.nativeTraceTo(traceOut), "the trace file opens");
        PexoraBridge.reset();
        sound.take();
        check(NativeGame.nativeInit(width, height, data, assets), "the second init launches");
        check(NativeQa.nativeLiveGames() == 1, "the second init leaves one game, not two");

        PlayScript player = new PlayScript(width, height, at);
        player.play(Files.readAllLines(script, StandardCharsets.UTF_8));
        NativeQa.nativeTraceTo(null);

        checkAdCalls(Path.of(traceOut), PexoraBridge.takeCalls());
        checkSound(Path.of(traceOut), sound.take());
        if (pack != null) check(pack.reads() > 100, "the pictures and sounds came from the package");
        if (at >= 0) checkFrame(player, args[8], args[9]);
        checkBackgroundNeedsNoFrame(width, height, data, assets, sound,
                Path.of(traceOut).resolveSibling("background.trace"));
        checkMisuseIsHarmless(width, height);
        checkNoAssetsIsRefused(width, height, data, Path.of(traceOut).resolveSibling("empty"));

        for (String f : failures) System.err.println("phone: " + f);
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void check(boolean ok, String what) {
        if (!ok) failures.add("did not hold: " + what);
    }

    // --- the script ---------------------------------------------------------------------------

    private void play(List<String> lines) {
        int n = 0;
        for (String raw : lines) {
            ++n;
            String line = raw.contains("#") ? raw.substring(0, raw.indexOf('#')) : raw;
            String[] w = line.trim().split("\\s+");
            if (w[0].isEmpty()) continue;
            if (ended) break;
            switch (w[0]) {
                case "wait": frames(Math.round(num(w[1]) / FRAME)); break;
                case "tap":
                    down(num(w[1]), num(w[2]));
                    frames(1);
                    onUi(() -> NativeGame.nativeTouchEnded(lastX, lastY));
                    break;
                case "down": down(num(w[1]), num(w[2])); break;
                case "move": move(num(w[1]), num(w[2])); break;
                case "up": onUi(() -> NativeGame.nativeTouchEnded(lastX, lastY)); break;
                case "drag": {
                    double seconds = w.length > 5 ? num(w[5]) : 0.5;
                    long steps = Math.max(1, Math.round(seconds / FRAME));
                    double x1 = num(w[1]), y1 = num(w[2]), x2 = num(w[3]), y2 = num(w[4]);
                    down(x1, y1);
                    for (long i = 1; i <= steps; ++i) {
                        frames(1);
                        double k = (double) i / steps;
                        move(i == steps ? x2 : x1 + (x2 - x1) * k, i == steps ? y2 : y1 + (y2 - y1) * k);
                    }
                    onUi(() -> NativeGame.nativeTouchEnded(lastX, lastY));
                    break;
                }
                case "key": onUi(NativeGame::nativeBackKey); break;
                case "background": onUi(NativeGame::nativeEnterBackground); break;
                case "foreground": onUi(NativeGame::nativeEnterForeground); break;
                // The ad service is the Java bridge: its answers change as the script says.
                case "banner": PexoraBridge.bannerHeight = w[1]; break;
                case "icon": PexoraBridge.iconLoaded = w[1].equals("on") ? "YES" : "NO"; break;
                // The trace, held against the headless run's, shows the same scenes and coins.
                case "expect": break;
                default: throw new IllegalArgumentException("line " + n + ": not played here: " + line);
            }
        }
    }

    private static double num(String s) { return Double.parseDouble(s); }

    // As on a phone, the input comes from a UI thread and the frames from this one; each call
    // is made before the next frame, as the script orders it, so the trace must still be the
    // headless one.
    private final ExecutorService ui = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "ui");
        t.setDaemon(true);
        return t;
    });

    private void onUi(Runnable call) {
        try {
            ui.submit(call).get();
        } catch (Exception e) {
            throw new IllegalStateException(e);
        }
    }

    // Design points (768 x 1024, y up) to device pixels, in float as the engine converts them.
    private float deviceX(double x) { return (float) x * ((float) width / 768f); }
    private float deviceY(double y) { return (1024f - (float) y) * ((float) height / 1024f); }

    private void down(double x, double y) {
        lastX = deviceX(x);
        lastY = deviceY(y);
        onUi(() -> NativeGame.nativeTouchBegan(lastX, lastY));
    }

    private void move(double x, double y) {
        lastX = deviceX(x);
        lastY = deviceY(y);
        onUi(() -> NativeGame.nativeTouchMoved(lastX, lastY));
    }

    private void frames(long n) {
        for (long i = 0; i < n && !ended; ++i) {
            ended = !NativeGame.nativeStep();
            clock += FRAME;
            // As the headless screenshot: the first frame at or after the time asked for.
            if (shotAt >= 0 && shot == null && !ended && clock + 1e-6 >= shotAt) {
                shot = new int[width * height];
                check(NativeGame.nativeDrawFrame(shot), "the frame is drawn");
                checkDesignFrame();
            }
        }
    }

    // --- what Java sees -----------------------------------------------------------------------

    // The trace's "ad" lines name Pexora's operations; the bridge heard its own method names.
    private static final Map<String, String> JAVA_METHOD = Map.ofEntries(
            Map.entry("ShowOverlayAD", "ShowAlertAD"), Map.entry("showMoreApps", "moreApps"),
            Map.entry("showRewardAds", "RewardVideoAD"), Map.entry("showBannerAdsTop", "bannerAdTop"),
            Map.entry("showBannerAdsBottom", "bannerAdBottom"), Map.entry("hideBannerAds", "hideBanner"),
            Map.entry("showInterstitialAds", "interstitialAd"),
            Map.entry("showRectangleBanner", "showRectangleBanner"),
            Map.entry("hideRectangleBanner", "rectangleBannerHide"),
            Map.entry("showIconAd", "showIconAd"), Map.entry("hideIconAd", "showIconAd"));

    private static void checkAdCalls(Path trace, String bridgeCalls) throws Exception {
        List<String> expected = new ArrayList<>();
        for (String line : Files.readAllLines(trace, StandardCharsets.UTF_8)) {
            String[] w = line.split(" ", 3);
            if (w.length < 3 || !w[1].equals("ad")) continue;
            String[] call = w[2].split(" ", 2);
            expected.add(JAVA_METHOD.get(call[0]) + (call.length > 1 ? " " + call[1] : ""));
        }
        List<String> heard = new ArrayList<>();
        for (String call : bridgeCalls.split("\n")) {
            if (call.isEmpty() || call.equals("isIconLoaded") || call.equals("isAlertLoaded")
                    || call.equals("bannerHeight")) continue;
            heard.add(call);
        }
        check(!expected.isEmpty(), "the game made ad calls");
        if (!expected.equals(heard))
            failures.add("the bridge heard " + heard + " but the trace shows " + expected);
    }

    // The app's sound heard every "sound" and "music" line of the trace, in order.
    private static void checkSound(Path trace, List<String> heard) throws Exception {
        List<String> expected = new ArrayList<>();
        for (String line : Files.readAllLines(trace, StandardCharsets.UTF_8)) {
            String[] w = line.split(" ", 2);
            if (w.length == 2 && (w[1].startsWith("sound ") || w[1].startsWith("music "))) expected.add(w[1]);
        }
        check(expected.size() > 40, "the game made sound calls");
        // The app is handed the French voices (the locale is fr-FR) by their files; the trace
        // names the sound the game asked for.
        check(heard.stream().anyMatch(c -> c.contains("\"voices/fr/")), "the app plays the French voices");
        heard = new ArrayList<>(heard);
        heard.replaceAll(c -> c.replaceFirst("\"voices/[a-z]+/", "\""));
        if (expected.equals(heard)) return;
        int i = 0;
        while (i < expected.size() && i < heard.size() && expected.get(i).equals(heard.get(i))) ++i;
        failures.add("the app's sound heard " + heard.size() + " calls, the trace shows " + expected.size()
                + "; first difference at " + i + ": heard "
                + (i < heard.size() ? heard.get(i) : "nothing") + ", the trace shows "
                + (i < expected.size() ? expected.get(i) : "nothing"));
    }

    private static void checkFrame(PlayScript player, String referencePng, String framePng) throws Exception {
        if (player.shot == null) {
            failures.add("no frame was drawn at " + player.shotAt + " s");
            return;
        }
        BufferedImage frame = new BufferedImage(player.width, player.height, BufferedImage.TYPE_INT_ARGB);
        frame.setRGB(0, 0, player.width, player.height, player.shot, 0, player.width);
        ImageIO.write(frame, "png", new File(framePng));
        BufferedImage reference = ImageIO.read(new File(referencePng));
        if (reference.getWidth() != player.width || reference.getHeight() != player.height) {
            failures.add("the headless screenshot is " + reference.getWidth() + "x" + reference.getHeight());
            return;
        }
        long differing = 0;
        int worst = 0;
        for (int y = 0; y < player.height; ++y) {
            for (int x = 0; x < player.width; ++x) {
                int a = player.shot[y * player.width + x], b = reference.getRGB(x, y);
                if (a == b) continue;
                ++differing;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = Math.max(worst, Math.abs(((a >>> shift) & 255) - ((b >>> shift) & 255)));
            }
        }
        if (differing > 0)
            failures.add(differing + " pixels differ from the headless screenshot (by up to " + worst
                    + "); the phone's frame is in " + framePng);
    }

    // The frame at the design size fills the surface below the banner's band; where the
    // surface is the design size and there is no band it is the full-size frame itself.
    private void checkDesignFrame() {
        int[] design = new int[NativeGame.FRAME_WIDTH * NativeGame.FRAME_HEIGHT];
        int[] shownAt = new int[4];
        check(NativeGame.nativeDrawDesignFrame(design, shownAt), "the design-size frame is drawn");
        check(shownAt[0] == 0 && shownAt[2] == width && shownAt[1] >= 0 && shownAt[1] + shownAt[3] == height,
                "the design-size frame fills the surface below the band");
        if (width == NativeGame.FRAME_WIDTH && height == NativeGame.FRAME_HEIGHT && shownAt[1] == 0)
            check(java.util.Arrays.equals(design, shot), "at the design size both frames are the same");
    }

    // An app stops its frames in the background: the game must have stopped (and its sound
    // paused) by the time the call returns, without another frame.
    private static void checkBackgroundNeedsNoFrame(int width, int height, String data, String assets,
            SoundRecorder sound, Path trace) throws Exception {
        check(NativeGame.nativeInit(width, height, data, assets), "the game for the background starts");
        for (int i = 0; i < 30; ++i) NativeGame.nativeStep();
        check(NativeQa.nativeTraceTo(trace.toString()), "the background's trace opens");
        sound.take();
        NativeGame.nativeEnterBackground();
        List<String> heard = sound.take();
        NativeQa.nativeTraceTo(null);
        List<String> lines = Files.readAllLines(trace, StandardCharsets.UTF_8);
        check(lines.stream().anyMatch(l -> l.endsWith(" engine stop")),
                "the game stopped before the background call returned, without a frame");
        check(heard.contains("sound pauseall"), "the app's sound paused before the background call returned");
        NativeGame.nativeEnterForeground();
        check(sound.take().contains("sound resumeall"), "the app's sound resumed with the foreground");
    }

    // What a careless app might do must not crash the library.
    private static void checkMisuseIsHarmless(int width, int height) {
        check(!NativeGame.nativeDrawDesignFrame(new int[3], new int[4]), "a wrong-sized frame is refused");
        check(!NativeGame.nativeDrawDesignFrame(
                new int[NativeGame.FRAME_WIDTH * NativeGame.FRAME_HEIGHT], new int[2]), "a short rectangle is refused");
        check(!NativeGame.nativeDrawFrame(new int[3]), "a wrong-sized buffer is refused");
        check(!NativeGame.nativeDrawFrame(null), "a null buffer is refused");
        NativeGame.nativeSurfaceChanged(0, -5);
        NativeGame.nativeTouchEnded(-1e9f, Float.NaN);
        check(!NativeGame.nativeInit(0, height, null, null), "no game for a screen without pixels");
        check(NativeQa.nativeLiveGames() == 0, "the refused init left no game");
        NativeGame.nativeTouchBegan(1, 1);
        check(!NativeGame.nativeStep(), "no game, no frame");
    }

    // An app that forgot its assets is told so at init, once, and gets no game. The log
    // lines are counted by the caller.
    private static void checkNoAssetsIsRefused(int width, int height, String data, Path emptyFolder)
            throws Exception {
        Files.createDirectories(emptyFolder);
        NativeGame.nativeSetAssetReader(null);
        check(!NativeGame.nativeInit(width, height, data, null), "no game without a reader or a folder");
        check(!NativeGame.nativeInit(width, height, data, emptyFolder.toString()), "no game from an empty folder");
        NativeGame.nativeSetAssetReader(name -> null);
        check(!NativeGame.nativeInit(width, height, data, null), "no game from a reader that has nothing");
        NativeGame.nativeSetAssetReader(null);
        check(NativeQa.nativeLiveGames() == 0, "the refused inits left no game");
    }
}
