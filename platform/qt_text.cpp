/*
 * Tries strict UTF-8 first and rereads the whole text as Latin-1 on an error; the way back writes
 * UTF-8, so Latin-1 bytes return changed.
 */
#include "platform/qt_text.h"

#include <QStringDecoder>

namespace platform {

QString toQString(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!decoder.hasError())
        return result;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string fromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace platform
