/*
 * Finds the time separator by scanning the system locale's short time format from its hour field
 * on, so "HH.mm" gives '.'.
 */
#include "platform/time_format.h"

#include <QLocale>

namespace platform {

char timeSeparator() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    const qsizetype hour = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    // Starting at the hour skips anything before it, such as a leading AM/PM marker; without an
    // hour field the scan covers the whole text.
    for (qsizetype i = hour < 0 ? 0 : hour; i < format.size(); ++i) {
        const QChar c = format[i];
        // A separator outside ASCII does not fit the char result and becomes ':'.
        if (!c.isLetter() && !c.isSpace())
            return c.unicode() < 128 ? static_cast<char>(c.unicode()) : ':';
    }
    return ':';
}

} // namespace platform
