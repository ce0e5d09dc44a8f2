#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Speaks one interface language for the lifetime of the object, as the
// program does after start: its own catalogue, Qt's catalogue for the
// standard buttons and key names, and the language's date form. Windows
// must be built after it exists, since texts are translated when built.
class InterfaceLanguage final
{
public:
    explicit InterfaceLanguage(const QString &code);
    ~InterfaceLanguage();

    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // False when the program's catalogue of a language other than English
    // could not be loaded.
    bool isValid() const { return m_valid; }
    QString code() const { return m_code; }

    // "en", "es", "de", "fr", "ja".
    static QStringList all();

private:
    QString m_code;
    QString m_previousCode;
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
    bool m_valid = false;
};
