package corvalis.phonetest;

import com.corvalis.phone.GameSound;

import java.util.ArrayList;
import java.util.List;

/**
 * The app's sound as a test sees it: every call the library makes, written as the trace writes
 * the same call ("sound play \"x.mp3\" id=3 loop", "music pause"), so the two can be held
 * against each other line for line.
 */
class SoundRecorder implements GameSound {
    private final List<String> calls = new ArrayList<>();

    synchronized List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    private synchronized void heard(String line) { calls.add(line); }

    // As the trace quotes a name.
    private static String quoted(String name) {
        return "\"" + name.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n")
                .replace("\r", "\\r").replace("\t", "\\t") + "\"";
    }

    // As C's %g writes the volumes the game uses (1.2, 0.4, 1).
    private static String number(float v) {
        String s = Float.toString(v);
        return s.endsWith(".0") ? s.substring(0, s.length() - 2) : s;
    }

    @Override public void preloadEffect(String name) { heard("sound preload " + quoted(name)); }
    @Override public void playEffect(int id, String name, boolean loop, float pitch, float pan, float gain) {
        heard("sound play " + quoted(name) + " id=" + id + (loop ? " loop" : ""));
    }
    @Override public void stopEffect(int id) { heard("sound stop id=" + id); }
    @Override public void pauseEffect(int id) { heard("sound pause id=" + id); }
    @Override public void resumeEffect(int id) { heard("sound resume id=" + id); }
    @Override public void stopAllEffects() { heard("sound stopall"); }
    @Override public void pauseAllEffects() { heard("sound pauseall"); }
    @Override public void resumeAllEffects() { heard("sound resumeall"); }
    @Override public void setEffectsVolume(float volume) { heard("sound volume " + number(volume)); }
    @Override public void playMusic(String name, boolean loop) {
        heard("music play " + quoted(name) + (loop ? " loop" : ""));
    }
    @Override public void stopMusic() { heard("music stop"); }
    @Override public void pauseMusic() { heard("music pause"); }
    @Override public void resumeMusic() { heard("music resume"); }
    @Override public void setMusicVolume(float volume) { heard("music volume " + number(volume)); }
}
