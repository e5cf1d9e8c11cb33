#include "platform/resource_library.h"

#include <QDir>
#include <QFile>
#include <QResource>

namespace platform {

namespace {

const QString kRoot = QStringLiteral("/vel");
QString loadedPath;

QString entry(const char* folder, const std::string& name) {
    return ":" + kRoot + "/" + folder + "/" + QString::fromStdString(name);
}

std::vector<std::string> namesIn(const char* folder, const QString& skipSuffix = {}) {
    std::vector<std::string> names;
    for (const QString& name : QDir(":" + kRoot + "/" + folder).entryList(QDir::Files))
        if (skipSuffix.isEmpty() || !name.endsWith(skipSuffix))
            names.push_back(name.toStdString());
    return names;
}

} // namespace

bool loadResourceLibrary(const std::string& path) {
    freeResourceLibrary();
    const QString file = QString::fromStdString(path);
    if (!QFile::exists(file) || !QResource::registerResource(file, kRoot))
        return false;
    loadedPath = file;
    return true;
}

void freeResourceLibrary() {
    if (loadedPath.isEmpty())
        return;
    QResource::unregisterResource(loadedPath, kRoot);
    loadedPath.clear();
}

bool resourceLibraryLoaded() {
    return !loadedPath.isEmpty();
}

QImage loadResourceImage(const std::string& name) {
    if (loadedPath.isEmpty() || name.empty())
        return {};
    QImage image;
    image.load(entry("bitmaps", name), "BMP");
    return image;
}

QCursor loadResourceCursor(const std::string& name) {
    if (loadedPath.isEmpty() || name.empty())
        return QCursor(Qt::ArrowCursor);
    QImage picture;
    if (!picture.load(entry("cursors", name), "PNG"))
        return QCursor(Qt::ArrowCursor);
    int x = -1;
    int y = -1;
    QFile hotSpot(entry("cursors", name) + ".hotspot");
    if (hotSpot.open(QIODevice::ReadOnly)) {
        const QStringList parts = QString::fromLatin1(hotSpot.readAll()).simplified().split(' ');
        if (parts.size() == 2) {
            x = parts[0].toInt();
            y = parts[1].toInt();
        }
    }
    return QCursor(QPixmap::fromImage(picture), x, y);
}

std::vector<std::string> resourceBitmapNames() {
    return namesIn("bitmaps");
}

std::vector<std::string> resourceCursorNames() {
    return namesIn("cursors", ".hotspot");
}

} // namespace platform
