#include "UiLanguageSetting.h"

#include <QSettings>

namespace {
const QString languageKey = QStringLiteral("ui/language");
// Named explicitly so that the store is the program's even where the
// application object has not set its organisation and application names.
const QString organisation = QStringLiteral("Tavrin");
const QString application = QStringLiteral("Tallyworth");
} // namespace

QString UiLanguageSetting::stored()
{
    const QSettings settings(organisation, application);
    return settings.value(languageKey, QStringLiteral("system")).toString();
}

void UiLanguageSetting::store(const QString &code)
{
    QSettings settings(organisation, application);
    settings.setValue(languageKey, code);
    settings.sync();
}
