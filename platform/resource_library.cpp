/*
 * Serves bitmaps and cursors out of a checked bundle that is held in memory and registered with
 * Qt. A load takes the bytes from a matching prefetch or reads them itself, stores them in
 * loadedBundle and registers them under kRoot; lookups then open entries through Qt's ":" paths.
 * One bundle is loaded at a time, and its bytes must stay in place until it is unregistered.
 * Picture bytes pass through readPicture before they become an image or cursor.
 */
#include "platform/resource_library.h"

#include "platform/files.h"
#include "platform/picture_reader.h"
#include "platform/resource_bundle_check.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <future>
#include <memory>
#include <optional>

namespace platform {

namespace {

// Where the bundle's entries appear: bitmaps under "bitmaps/", each cursor as a PNG under
// "cursors/" with its hot spot ("x y") in a ".hotspot" entry beside it.
const QString kRoot = QStringLiteral("/vel");

// The registered bundle: the very bytes that passed the check, kept until it is unregistered,
// so Qt's reader never sees what the file may have become since.
std::unique_ptr<std::string> loadedBundle;

// Needs a loaded bundle. Registering and unregistering must pass the same address, so the string
// must not be changed in between.
const uchar* bundleData() {
    return reinterpret_cast<const uchar*>(loadedBundle->data());
}

// Resource paths are case-sensitive, so lookups in any case work by asking for the upper-case
// entry name.
QString upper(const std::string& name) {
    return QString::fromStdString(name).toUpper();
}

QString entryPath(const QString& folder, const QString& name) {
    return QStringLiteral(":") + kRoot + QStringLiteral("/") + folder + QStringLiteral("/") + name;
}

bool readEntry(const QString& path, QByteArray& bytes) {
    if (!loadedBundle) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Returns the names as the bundle spells them, sorted by byte value because the directory
// listing's order is not relied on.
std::vector<std::string> entryNames(const QString& folder, bool skipHotSpots) {
    std::vector<std::string> names;
    if (!loadedBundle) {
        return names;
    }
    const QStringList entries =
        QDir(QStringLiteral(":") + kRoot + QStringLiteral("/") + folder).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (!(skipHotSpots && entry.endsWith(QStringLiteral(".hotspot")))) {
            names.push_back(entry.toStdString());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The bytes of the bundle at a path once they have passed the check; nullptr when the file
// cannot be read or fails the check.
std::unique_ptr<std::string> readCheckedBundle(const std::string& path) {
    auto bundle = std::make_unique<std::string>();
    if (!readFile(path, *bundle, kMaxBundleFileBytes) || !checkResourceBundle(*bundle)) {
        return nullptr;
    }
    return bundle;
}

// The path is kept beside the result so that a load can tell whether the bytes are the ones it
// wants.
struct Prefetch {
    std::string path;
    std::future<std::unique_ptr<std::string>> bundle;
};
std::optional<Prefetch> prefetch;

} // namespace

void prefetchResourceLibrary(const std::string& path) {
    // The thread works on its own copy of the path and touches no shared state. Replacing an
    // unfinished prefetch waits for it, since a future from std::async blocks when it is released.
    prefetch = Prefetch{path, std::async(std::launch::async, readCheckedBundle, path)};
}

bool loadResourceLibrary(const std::string& path) {
    // Comes before the new file is read, so a failed load leaves no library at all.
    freeResourceLibrary();
    std::unique_ptr<std::string> bundle;
    if (prefetch) {
        // A prefetch of another path is waited for and dropped.
        std::unique_ptr<std::string> fetched = prefetch->bundle.get();
        if (prefetch->path == path) {
            bundle = std::move(fetched);
        }
        prefetch.reset();
    }
    // Also reached when the prefetch of this very path failed: the file is then tried once more on
    // this thread.
    if (!bundle) {
        bundle = readCheckedBundle(path);
    }
    if (!bundle) {
        return false;
    }
    // Must be set before registering, as bundleData reads it. Moving the pointer leaves the string
    // where it is.
    loadedBundle = std::move(bundle);
    if (!QResource::registerResource(bundleData(), kRoot)) {
        loadedBundle.reset();
        return false;
    }
    return true;
}

void freeResourceLibrary() {
    if (loadedBundle) {
        // Qt reads straight from these bytes, so they may be released only after this call.
        QResource::unregisterResource(bundleData(), kRoot);
        loadedBundle.reset();
    }
}

bool resourceLibraryLoaded() {
    return loadedBundle != nullptr;
}

QImage loadResourceImage(const std::string& name) {
    QByteArray bytes;
    if (name.empty() || !readEntry(entryPath(QStringLiteral("bitmaps"), upper(name)), bytes)) {
        return {};
    }
    const QImage image = readPicture(bytes.toStdString(), PictureFormat::Bmp);
    if (image.isNull()) {
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Tests presence only: a damaged bitmap exists here, yet loadResourceImage gives an empty picture
// for it.
bool resourceImageExists(const std::string& name) {
    return loadedBundle && !name.empty() &&
           QFile::exists(entryPath(QStringLiteral("bitmaps"), upper(name)));
}

bool resourceCursorExists(const std::string& name) {
    QByteArray bytes;
    return !name.empty() && readEntry(entryPath(QStringLiteral("cursors"), upper(name)), bytes);
}

QCursor loadResourceCursor(const std::string& name) {
    QByteArray picture;
    if (name.empty() || !readEntry(entryPath(QStringLiteral("cursors"), upper(name)), picture)) {
        return QCursor(Qt::ArrowCursor);
    }
    const QImage image = readPicture(picture.toStdString(), PictureFormat::Png);
    if (image.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    int x = 0;
    int y = 0;
    QByteArray hotSpot;
    // Without a usable entry the hot spot stays at the top left corner, 0, 0.
    if (readEntry(entryPath(QStringLiteral("cursors"), upper(name) + QStringLiteral(".hotspot")),
                  hotSpot)) {
        const QList<QByteArray> parts = hotSpot.simplified().split(' ');
        if (parts.size() == 2) {
            // Keeps the hot spot inside the picture: "40 7" on a 32 by 32 cursor gives 31, 7. A
            // part that is no number counts as 0, and a non-null image has sides of at least 1, so
            // the bounds are in order.
            x = std::clamp(parts[0].toInt(), 0, image.width() - 1);
            y = std::clamp(parts[1].toInt(), 0, image.height() - 1);
        }
    }
    return QCursor(QPixmap::fromImage(image), x, y);
}

std::vector<std::string> resourceImageNames() {
    return entryNames(QStringLiteral("bitmaps"), false);
}

// Hot spot entries share the folder with the cursors and are left out.
std::vector<std::string> resourceCursorNames() {
    return entryNames(QStringLiteral("cursors"), true);
}

} // namespace platform
