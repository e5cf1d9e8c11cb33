#include "shell/form_pictures.h"

#include <QFile>
#include <QImage>

// The resource compiler's registration function lives in the global namespace, so the call
// that names it must too.
static void registerFormPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(form_pictures);
        return true;
    }();
    (void)registered;
}

namespace {

QString pathOf(const std::string& name) {
    return QStringLiteral(":/form/") + QString::fromStdString(name) + QStringLiteral(".png");
}

} // namespace

QPixmap formPicture(const std::string& name) {
    registerFormPictures();
    // Read as an image, not through QPixmap's loader, which would keep a copy in the pixmap
    // cache for as long as the program runs.
    return QPixmap::fromImage(QImage(pathOf(name)));
}

QIcon formIcon(const std::string& name) {
    registerFormPictures();
    const QString path = pathOf(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
