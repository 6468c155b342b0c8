package corvalis.phonetest;

import com.corvalis.phone.AssetReader;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipOutputStream;

/**
 * The asset pack as an app package holds it: the asset folder packed into one zip, every
 * picture and sound read back from its entries by name, as a phone app reads its assets.
 */
final class PackagedAssets implements AssetReader {
    private final ZipFile zip;
    private int reads;

    private PackagedAssets(ZipFile zip) { this.zip = zip; }

    /**
     * Packs the files of folder, its sub-folders too ("voices/fr/great.mp3", as an app's assets
     * keep them), into a zip at pack and serves them from there.
     */
    static PackagedAssets pack(Path folder, Path pack) throws IOException {
        try (OutputStream file = Files.newOutputStream(pack);
             ZipOutputStream out = new ZipOutputStream(file);
             java.util.stream.Stream<Path> files = Files.walk(folder)) {
            for (Path f : (Iterable<Path>) files.sorted()::iterator) {
                if (!Files.isRegularFile(f)) continue;
                out.putNextEntry(new ZipEntry(folder.relativize(f).toString().replace(java.io.File.separatorChar, '/')));
                Files.copy(f, out);
                out.closeEntry();
            }
        }
        return new PackagedAssets(new ZipFile(pack.toFile()));
    }

    synchronized int reads() { return reads; }

    @Override
    public synchronized byte[] read(String name) {
        ZipEntry entry = zip.getEntry(name);
        if (entry == null || entry.isDirectory()) return null;
        try (InputStream in = zip.getInputStream(entry)) {
            ++reads;
            return in.readAllBytes();
        } catch (IOException e) {
            return null;
        }
    }
}
