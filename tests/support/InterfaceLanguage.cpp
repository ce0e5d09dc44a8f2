/*
 * Switches the process to one language on construction and back on destruction. The program's
 * catalogue decides whether the object is valid, while a missing Qt catalogue is tolerated.
 */
#include "InterfaceLanguage.h"

#include "DateText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// The code in force is read here, in the initialiser list, because the first statement of the body
// overwrites it.
InterfaceLanguage::InterfaceLanguage(const QString &code) : m_code(code), m_previousCode(interfaceLanguage())
{
    setInterfaceLanguage(code);
    m_programInstalled = m_program.load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(code))
        && QCoreApplication::installTranslator(&m_program);
    if (code != QLatin1String("en")) {
        m_qtInstalled = m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(&m_qt);
    }
    // The English catalogue is empty: the source texts are the English ones.
    m_valid = code == QLatin1String("en") || m_programInstalled;
}

InterfaceLanguage::~InterfaceLanguage()
{
    // A translator is removed just when its installation succeeded, and the former code comes back
    // last.
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    setInterfaceLanguage(m_previousCode);
}

QStringList InterfaceLanguage::all()
{
    return { QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("ja") };
}
