// Grabs the import and reports screens in light and dark theme as PNG files
// into the folder given as the first argument. Run under a real X server,
// for example: xvfb-run -a ./data_screen_screenshots /tmp/shots
#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Transaction.h"
#include "TransactionRepository.h"
#include "DataFileDialogs.h"
#include "ImportScreen.h"
#include "ReportsScreen.h"
#include "TestEnvironment.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

void grab(QWidget *widget, const QString &path)
{
    widget->show();
    widget->raise();
    QTest::qWait(150);
    widget->grab().save(path);
}

QString dataFile(const char *name)
{
    return QStringLiteral(IMPORT_DATA_DIR) + QLatin1String(name);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    TestEnvironment::pinLocaleAndTimeZone();
    TestEnvironment env;
    AppState state;
    if (!state.initialize())
        return 1;

    const QStringList themes { QStringLiteral("light"), QStringLiteral("dark") };
    for (const QString &theme : themes) {
        state.themeManager()->setTheme(theme);
        QCoreApplication::processEvents();

        ImportScreen import(&state);
        import.resize(650, 600);
        import.reload();
        DataFileDialogs::openFileHook = [](QWidget *, const QString &, const QString &, const QString &) {
            return dataFile("actual-windows-1252-euro.csv");
        };
        import.selectFile();
        grab(&import, out + QStringLiteral("/import_csv_%1.png").arg(theme));

        import.findChild<QRadioButton *>(QStringLiteral("qifRadio"))->setChecked(true);
        DataFileDialogs::openFilesHook = [](QWidget *, const QString &, const QString &, const QString &) {
            return QStringList { dataFile("csv2ofx-xero.qif"), dataFile("actual-qif-account.qif") };
        };
        import.selectFile();
        grab(&import, out + QStringLiteral("/import_qif_%1.png").arg(theme));
        import.runImport();
        grab(&import, out + QStringLiteral("/import_summary_%1.png").arg(theme));
        // The same files again: every record is a duplicate.
        import.reset();
        import.findChild<QRadioButton *>(QStringLiteral("qifRadio"))->setChecked(true);
        import.selectFile();
        import.runImport();
        grab(&import, out + QStringLiteral("/import_nothing_%1.png").arg(theme));
        import.close();

        if (theme == themes.first()) {
            // A yen account beside the dollar ones, with an opening balance.
            Account yen;
            yen.id = QStringLiteral("shot-yen");
            yen.name = QStringLiteral("Yucho");
            yen.currency = Currency::JPY;
            yen.createdAt = QDateTime::currentDateTimeUtc();
            yen.updatedAt = yen.createdAt;
            state.accountRepository()->insert(yen);
            const QDate today = QDate::currentDate();
            const QList<std::pair<QString, qint64>> rows { { QStringLiteral("Opening Balance"), 250000 },
                { QStringLiteral("Konbini"), -1480 }, { QStringLiteral("Salary"), 320000 },
                { QStringLiteral("=cmd|' /C calc'!A0"), -3000 } };
            int n = 0;
            for (const auto &[payee, amount] : rows) {
                Transaction t;
                t.id = QStringLiteral("shot-yen-%1").arg(++n);
                t.accountId = yen.id;
                t.date = today.addDays(-n);
                t.payee = payee;
                t.amount = amount;
                t.createdAt = QDateTime::currentDateTimeUtc();
                t.updatedAt = t.createdAt;
                state.transactionRepository()->insert(t);
            }
        }

        ReportsScreen reports(&state);
        reports.resize(800, 600);
        reports.refresh();
        reports.findChild<QComboBox *>(QStringLiteral("periodCombo"))->setCurrentIndex(9);
        reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
            ->setCurrentIndex(ReportsScreen::IncomeVsExpensesTab);
        grab(&reports, out + QStringLiteral("/reports_monthly_%1.png").arg(theme));
        reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
            ->setCurrentIndex(ReportsScreen::CategorySpendingTab);
        grab(&reports, out + QStringLiteral("/reports_spending_%1.png").arg(theme));
        reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
            ->setCurrentIndex(ReportsScreen::AccountSummaryTab);
        grab(&reports, out + QStringLiteral("/reports_accounts_%1.png").arg(theme));
        reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
            ->setCurrentIndex(ReportsScreen::YearOverYearTab);
        reports.findChild<QComboBox *>(QStringLiteral("compareCombo"))->setCurrentIndex(3);
        grab(&reports, out + QStringLiteral("/reports_compare_%1.png").arg(theme));
        reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"))
            ->setCurrentIndex(ReportsScreen::TransactionsTab);
        grab(&reports, out + QStringLiteral("/reports_transactions_%1.png").arg(theme));
    }
    return 0;
}
