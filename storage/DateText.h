#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The one short date form of the interface language, shared by every screen
// that shows or reads a date (register, forms, reports, search, messages).
// The program sets the language once at start, before any window exists.

// "en", "es", "de", "fr", "ja", ...; an empty code follows the default locale.
void setInterfaceLanguage(const QString &code);
QString interfaceLanguage();

// The locale of the interface language: the default locale when it speaks
// that language (keeping the user's regional variant), otherwise the
// language's own main locale (de -> de_DE). Month and day names of
// calendars come from it.
QLocale interfaceLocale();

// The locale's short date form with a four-digit year: "M/d/yyyy" (en_US),
// "dd.MM.yyyy" (de_DE), "yyyy/MM/dd" (ja_JP).
QString shortDateFormat();

// 3/7/2024, 07.03.2024, 2024/03/07; empty for an invalid date.
QString shortDateText(const QDate &date);

// The short date form and the locale's short time: 3/7/2024 3:07 PM,
// 07.03.2024 15:07. The moment is shown as given (convert to local time
// first). Empty for an invalid moment.
QString shortDateTimeText(const QDateTime &moment);

// Reads the short date form with day and month of one or two digits and a
// year of four or two digits (00-49 mean 2000-2049, 50-99 mean 1950-1999).
// The text is taken as it is (not trimmed). Invalid when it names no date.
QDate parseShortDate(const QString &text);
