/*
 * Reads dotted version texts and orders them number by number, so that 1.10.0 is newer than 1.9.5.
 */
#include "Version.h"

#include <QList>
#include <QStringView>

#include <tuple>

namespace TavrUpdate {

Version Version::parse(const QString &text)
{
    // Empty parts are kept so that "1..2" fails as a number instead of passing as 1.2.
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.isEmpty() || parts.size() > 3)
        return {};

    // Missing parts stay zero: "1.2" equals 1.2.0. A number too large for int makes the whole
    // version 0.0.0.
    int numbers[3] = { 0, 0, 0 };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return {};
    }
    return Version { numbers[0], numbers[1], numbers[2] };
}

QString Version::toString() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

bool operator<(const Version &a, const Version &b)
{
    return std::tie(a.major, a.minor, a.patch) < std::tie(b.major, b.minor, b.patch);
}

bool operator==(const Version &a, const Version &b)
{
    return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
}

} // namespace TavrUpdate
