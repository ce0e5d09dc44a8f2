/*
 * Walks the import window and then the reports window through a fixed series of states and hands
 * each one to a TourStage, which passes it to the caller's visitor. File dialogs are replaced by
 * hooks that return the test files, so the tour runs without a user. The import states build on
 * each other: the summary needs the run before it, and the empty summary needs the same files
 * imported a second time. The reports come last, over the ledger the import filled plus a yen
 * account added in between.
 */
#include "DataTour.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "DataFileDialogs.h"
#include "ImportScreen.h"
#include "ReportsScreen.h"
#include "TestEnvironment.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QComboBox>
#include <QDateTime>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The directory is a string macro set by the build. Nothing is inserted between it and the name,
// so it has to end in a slash.
QString dataFile(const char *name)
{
    return QStringLiteral(IMPORT_DATA_DIR) + QLatin1String(name);
}

// What an import shows of its files: their names and paths.
QStringList fileTexts(const QStringList &paths)
{
    QStringList texts;
    for (const QString &path : paths)
        texts << path << path.section(QLatin1Char('/'), -1);
    // The paths joined by spaces are one more text of their own, besides each path and each bare
    // file name.
    texts << paths.join(QLatin1Char(' '));
    return texts;
}

// The cells of the file preview: the file's own words.
QStringList previewTexts(const ImportScreen &import)
{
    QStringList texts;
    // Without a preview table the list is simply empty.
    if (const auto *preview = import.findChild<QTableWidget *>(QStringLiteral("previewTable"))) {
        for (int row = 0; row < preview->rowCount(); ++row) {
            for (int column = 0; column < preview->columnCount(); ++column) {
                // A table widget returns null for a cell that was never filled.
                if (const QTableWidgetItem *item = preview->item(row, column))
                    texts << item->text();
            }
        }
    }
    return texts;
}

// Gives the reports a second currency. The yen has no minor unit, so its amounts are whole yen
// beside the cents of a dollar account.
void addYenAccount(AppState &state)
{
    Account yen;
    yen.id = QStringLiteral("tour-yen");
    yen.name = QStringLiteral("Yucho");
    yen.currency = Currency::JPY;
    yen.createdAt = QDateTime::currentDateTimeUtc();
    yen.updatedAt = yen.createdAt;
    state.accountRepository()->insert(yen);
    const QDate today = QDate::currentDate();
    const QList<std::pair<QString, qint64>> rows { { QStringLiteral("Konbini"), -1480 },
        { QStringLiteral("Salary"), 320000 }, { QStringLiteral("=cmd|' /C calc'!A0"), -3000 } };
    int n = 0;
    for (const auto &[payee, amount] : rows) {
        Transaction t;
        t.id = QStringLiteral("tour-yen-%1").arg(++n);
        t.accountId = yen.id;
        // The counter was raised for the id already, so the rows fall one, two and three days
        // before today and stay recent whenever the tour runs.
        t.date = today.addDays(-n);
        t.payee = payee;
        t.amount = amount;
        t.createdAt = QDateTime::currentDateTimeUtc();
        t.updatedAt = t.createdAt;
        state.transactionRepository()->insert(t);
    }
}

} // namespace

void dataTour(const TourSettings &settings, const TourStage::Visit &visit)
{
    // Declared before the state so that the test environment is in place when the state starts up
    // and outlives it at the end.
    TestEnvironment env;
    AppState state;
    // A ledger that cannot be opened ends the tour without a single visit, so the caller sees no
    // window at all.
    if (!state.initialize())
        return;
    TourStage stage(&state, settings, visit);
    const QString csv = dataFile("actual-windows-1252-euro.csv");
    const QStringList qif { dataFile("csv2ofx-xero.qif"), dataFile("actual-qif-account.qif") };
    // File names and paths come from the data, not from the interface, so the stage is told about
    // them before the first window is presented.
    stage.addLedgerTexts(fileTexts(QStringList { csv } + qif));
    {
        ImportScreen import(&state);
        import.setWindowTitle(TourStage::windowTitle("Import Transactions"));
        import.reload();
        // Stands in for the dialog that selectFile would open. The path is captured by value, as
        // the hook is a global that may outlive this block.
        DataFileDialogs::openFileHook = [csv](QWidget *, const QString &, const QString &, const QString &) {
            return csv;
        };
        import.selectFile();
        // The cells exist once the file has been chosen, hence after selectFile and before the
        // window is presented.
        stage.addLedgerTexts(previewTexts(import));
        stage.present(&import, QStringLiteral("import_csv"), QSize(650, 600));

        import.findChild<QRadioButton *>(QStringLiteral("qifRadio"))->setChecked(true);
        // The QIF choice accepts several files and therefore has a hook of its own that returns a
        // list.
        DataFileDialogs::openFilesHook = [qif](QWidget *, const QString &, const QString &, const QString &) {
            return qif;
        };
        import.selectFile();
        stage.present(&import, QStringLiteral("import_qif"), QSize(650, 600));
        import.runImport();
        stage.present(&import, QStringLiteral("import_summary"), QSize(650, 600));
        // The same files again: every record is a duplicate.
        import.reset();
        import.findChild<QRadioButton *>(QStringLiteral("qifRadio"))->setChecked(true);
        import.selectFile();
        import.runImport();
        stage.present(&import, QStringLiteral("import_nothing"), QSize(650, 600));
        // Hooks are shared by the whole process; left in place they would answer file dialogs
        // opened after the tour.
        DataFileDialogs::openFileHook = nullptr;
        DataFileDialogs::openFilesHook = nullptr;
    }

    // Added after the import window is gone, so the import states do not show it, and before the
    // reports are refreshed, so they do.
    addYenAccount(state);
    ReportsScreen reports(&state);
    reports.setWindowTitle(TourStage::windowTitle("Reports"));
    reports.refresh();
    reports.findChild<QComboBox *>(QStringLiteral("periodCombo"))->setCurrentIndex(9);
    auto *tabs = reports.findChild<QTabWidget *>(QStringLiteral("reportTabs"));
    // Tab indices run without gaps from 0 to TabCount - 1, and the index becomes part of the
    // picture's name.
    for (int tab = 0; tab < ReportsScreen::TabCount; ++tab) {
        tabs->setCurrentIndex(tab);
        stage.present(&reports, QStringLiteral("reports_tab%1").arg(tab), QSize(800, 600));
    }
    // The comparison belongs to this tab, so the tab has to be in front when the custom choice is
    // shown.
    tabs->setCurrentIndex(ReportsScreen::YearOverYearTab);
    reports.findChild<QComboBox *>(QStringLiteral("compareCombo"))->setCurrentIndex(3);
    stage.present(&reports, QStringLiteral("reports_compare_custom"), QSize(800, 600));
    tabs->setCurrentIndex(ReportsScreen::TransactionsTab);
    reports.findChild<QComboBox *>(QStringLiteral("periodCombo"))->setCurrentIndex(10);
    stage.present(&reports, QStringLiteral("reports_period_custom"), QSize(800, 600));
}
