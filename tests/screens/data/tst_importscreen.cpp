/*
 * Drives the import window through its child widgets and checks three things: what it shows, the
 * summary it prints and what ends up in the ledger. Each test gets a fresh environment, state and
 * screen from init, picks its files through hooks that replace the file dialogs, and calls
 * runImport directly. Child widgets are found by object name, so renaming one in the window breaks
 * the tests here. Page 0 is the form and page 1 the summary, and the page number tells whether an
 * import ran at all. Dialogs that open during a call are answered by DialogAnswerer objects, which
 * have to be armed before that call.
 */
#include "ImportScreen.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "DataFileDialogs.h"
#include "DialogAnswerer.h"
#include "TestEnvironment.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUuid>

#include <memory>

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(IMPORT_DATA_DIR) + QLatin1String(name);
}

// Fills in the id, the name and the times and leaves the rest at its defaults. The account is not
// in the ledger until the caller inserts it.
Account account(const QString &name)
{
    Account a;
    a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    a.name = name;
    a.createdAt = QDateTime::currentDateTimeUtc();
    a.updatedAt = a.createdAt;
    return a;
}

} // namespace

// Lets a result travel through a QVariant, which the data table of summaryText needs for its
// column.
Q_DECLARE_METATYPE(ImportService::ImportResult)

class TestImportScreen final : public QObject
{
    Q_OBJECT

private slots:
    // Texts, dates and amounts are compared literally, so the locale and time zone are pinned once
    // before any test runs.
    void initTestCase();
    void init();
    void cleanup();

    void importWithNothingChosenDoesNothing();
    void csvPreviewPreselectsAndCutsColumns();
    void narrowCsvKeepsEarlierColumnPositions();
    void windows1252PreviewShowsRealCharacters();
    void csvImportFromBankExport();
    void unreadableRowsAreListedWithLineNumbers();
    void noAccountCreatesOneWithOpeningBalance();
    void noAccountDeclinedImportsNothing();
    void newAccountWhoseOpeningFailsLeavesNothing();
    void switchingFormatKeepsTheOtherChoice();
    void summaryText_data();
    void summaryText();
    void summaryFollowsCataloguePlurals_data();
    void summaryFollowsCataloguePlurals();
    void qifRowsPreselectAndCreateAccounts();
    void qifFileWithoutHeaderNamesAccountAfterFile_data();
    void qifFileWithoutHeaderNamesAccountAfterFile();
    void qifSkipAndCancelledBrowseCountAsUnmapped();
    void severalQifFilesShareOneRowPerAccount();
    void newQifAccountsOnlyWithTransactions();
    void doneEmitsOnceClosesAndResets();
    void closingWithoutDoneStillAnnouncesTheImport();
    void longImportShowsProgress();

private:
    // Warns with the name before returning null. Most callers use the pointer at once, so the
    // warning is what tells which widget was missing when a test crashes.
    template<typename T> T *child(const char *name) const
    {
        T *widget = m_screen->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no child %s", name);
        return widget;
    }
    void chooseCsv(const QString &path);
    void chooseQif(const QStringList &paths);
    QString resultText() const { return child<QPlainTextEdit>("resultText")->toPlainText(); }
    int page() const { return child<QStackedWidget>("pages")->currentIndex(); }
    // Reads the ledger on each call, so it shows what was written and not what the screen
    // believes.
    QList<Transaction> rowsOf(const QString &accountId) const
    {
        return m_state->transactionRepository()->findByAccount(accountId);
    }
    // Returns a default account with an empty id when the name is unknown; callers test the id,
    // not the name. The comparison is exact, including case.
    Account accountNamed(const QString &name) const
    {
        const QList<Account> all = m_state->accountRepository()->findAll();
        for (const Account &a : all)
            if (a.name == name)
                return a;
        return Account();
    }

    // The screen uses the state and the state lives in the environment, so they are built in this
    // order and released in the reverse one.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ImportScreen> m_screen;
};

void TestImportScreen::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

// The state is initialized before the screen is built on top of it. A failure here makes Qt Test
// skip the test function instead of running it on a broken ledger.
void TestImportScreen::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    m_screen = std::make_unique<ImportScreen>(m_state.get());
}

void TestImportScreen::cleanup()
{
    // The hooks are global and would carry one test's files into the next.
    DataFileDialogs::openFileHook = nullptr;
    DataFileDialogs::openFilesHook = nullptr;
    // Released from the top down: the screen holds a pointer to the state, and the state has to
    // let go of its files before the environment goes away.
    m_screen.reset();
    m_state.reset();
    m_env.reset();
}

// The hook also checks the dialog's caption and file filter. On a mismatch it returns an empty
// path, which looks like a cancelled dialog, so the test fails for want of a file. The radio
// button comes first because the selected format decides which dialog selectFile opens.
void TestImportScreen::chooseCsv(const QString &path)
{
    DataFileDialogs::openFileHook
        = [path](QWidget *, const QString &caption, const QString &, const QString &filter) {
              if (caption != QLatin1String("Select File")
                  || filter != QLatin1String("CSV Files (*.csv);;All Files (*)"))
                  return QString();
              return path;
          };
    child<QRadioButton>("csvRadio")->setChecked(true);
    m_screen->selectFile();
}

// The counterpart of chooseCsv for the dialog that takes several files: here an empty list plays
// the part of a cancelled dialog.
void TestImportScreen::chooseQif(const QStringList &paths)
{
    DataFileDialogs::openFilesHook = [paths](QWidget *, const QString &caption, const QString &,
                                         const QString &filter) {
        if (caption != QLatin1String("Select QIF File(s)") || filter != QLatin1String("QIF Files (*.qif)"))
            return QStringList();
        return paths;
    };
    child<QRadioButton>("qifRadio")->setChecked(true);
    m_screen->selectFile();
}

void TestImportScreen::importWithNothingChosenDoesNothing()
{
    m_screen->reload();
    DialogAnswerer answerer;
    // Used in reverse here: the answerer waits 300 ms for a dialog that must not come, and running
    // out of time is the success checked below.
    answerer.pressNext(QMessageBox::No, 300);
    m_screen->runImport();
    QTRY_VERIFY_WITH_TIMEOUT(answerer.timedOut(), 2000);
    QCOMPARE(page(), 0);
    QVERIFY(resultText().isEmpty());
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("No file selected"));
}

void TestImportScreen::csvPreviewPreselectsAndCutsColumns()
{
    const QString path = m_env->filePath(QStringLiteral("twelve.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Description,Amount,A header longer than twenty characters\n");
    // Eleven rows below the header make twelve lines, more than the preview shows. The day and the
    // shop number are padded to two digits, as in "01/04/2024,Shop 04,-4.00,note".
    for (int i = 1; i < 12; ++i)
        file.write(
            QStringLiteral("01/%1/2024,Shop %1,-%1.00,note\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
    file.close();

    m_screen->reload();
    chooseCsv(path);
    QCOMPARE(m_screen->filePath(), path);
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("twelve.csv"));

    auto *date = child<QComboBox>("dateColumnCombo");
    auto *payee = child<QComboBox>("payeeColumnCombo");
    auto *amount = child<QComboBox>("amountColumnCombo");
    auto *memo = child<QComboBox>("memoColumnCombo");
    QCOMPARE(date->currentText(), QStringLiteral("Col 0: Date"));
    QCOMPARE(payee->currentText(), QStringLiteral("Col 1: Description"));
    QCOMPARE(amount->currentText(), QStringLiteral("Col 2: Amount"));
    QCOMPARE(amount->currentData().toInt(), 2);
    // The memo is optional and starts with an extra "(none)" entry whose data is -1. That shifts
    // its list by one, so column 3 stands at index 4.
    QCOMPARE(memo->currentText(), QStringLiteral("(none)"));
    QCOMPARE(memo->currentData().toInt(), -1);
    // The header is cut after twenty characters, which here falls exactly at the end of "than".
    QCOMPARE(memo->itemText(4), QStringLiteral("Col 3: A header longer than"));

    auto *preview = child<QTableWidget>("previewTable");
    // The header counts as one of the five preview rows, so row 4 is the fourth record, "Shop 04".
    QCOMPARE(preview->rowCount(), 5);
    QCOMPARE(preview->columnCount(), 4);
    QCOMPARE(preview->horizontalHeaderItem(3)->text(), QStringLiteral("Col 3"));
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("Description"));
    QCOMPARE(preview->item(4, 1)->text(), QStringLiteral("Shop 04"));
    QCOMPARE(preview->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestImportScreen::narrowCsvKeepsEarlierColumnPositions()
{
    const QString wide = m_env->filePath(QStringLiteral("wide.csv"));
    const QString narrow = m_env->filePath(QStringLiteral("narrow.csv"));
    QFile w(wide);
    QVERIFY(w.open(QIODevice::WriteOnly));
    w.write("a,b,c,d\n1,2,3,4\n");
    w.close();
    QFile n(narrow);
    QVERIFY(n.open(QIODevice::WriteOnly));
    n.write("x,y\n1,2\n");
    n.close();

    m_screen->reload();
    // Two columns are too few for the usual proposal of 0, 1 and 2. There is no column 2 for the
    // amount, so its list falls back to index 0.
    chooseCsv(narrow);
    QCOMPARE(child<QComboBox>("dateColumnCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->count(), 2);

    // A choice made for the wide file is kept for the narrow one as long as that position exists
    // there: index 1 stays, and its text now shows the new file's header "y".
    chooseCsv(wide);
    child<QComboBox>("payeeColumnCombo")->setCurrentIndex(1);
    child<QComboBox>("amountColumnCombo")->setCurrentIndex(1);
    chooseCsv(narrow);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentText(), QStringLiteral("Col 1: y"));
    QCOMPARE(child<QTableWidget>("previewTable")->columnCount(), 2);
}

// In Windows-1252 the accented letter and the euro sign are single bytes that do not form valid
// UTF-8. Reading the file as UTF-8 would put replacement characters into the cell, which the last
// check on it rules out.
void TestImportScreen::windows1252PreviewShowsRealCharacters()
{
    m_screen->reload();
    chooseCsv(dataFile("actual-windows-1252-euro.csv"));
    auto *preview = child<QTableWidget>("previewTable");
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->item(1, 1)->text(), QStringLiteral("Caf\u00E9 \u20ACR\u00E9my"));
    QVERIFY(!preview->item(1, 1)->text().contains(QChar::ReplacementCharacter));

    // And a UTF-16 file with a byte-order mark previews its accented headers.
    chooseCsv(dataFile("actual-utf-16le.csv"));
    // The file was decoded into separate columns; bytes read in the wrong width would not split at
    // the delimiters like this.
    QVERIFY(preview->columnCount() > 20);
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("K\u00F6nyvel\u00E9s d\u00E1tuma"));
}

void TestImportScreen::csvImportFromBankExport()
{
    const Account target = account(QStringLiteral("ING"));
    QVERIFY(m_state->accountRepository()->insert(target));
    m_screen->reload();
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    // This bank keeps the payee and the amount in columns 3 and 6, away from the proposed 1 and 2,
    // so both are set by hand.
    child<QComboBox>("payeeColumnCombo")->setCurrentIndex(3);
    child<QComboBox>("amountColumnCombo")->setCurrentIndex(6);
    auto *formats = child<QComboBox>("dateFormatCombo");
    // Looked up by its data rather than by position, so the order of the offered formats does not
    // matter here.
    formats->setCurrentIndex(formats->findData(QStringLiteral("dd/MM/yyyy")));
    // The one account in the ledger is selected without any action by the test.
    QCOMPARE(child<QComboBox>("accountCombo")->currentData().toString(), target.id);

    m_screen->runImport();
    QCOMPARE(page(), 1);
    QVERIFY2(resultText().startsWith(QStringLiteral("Import complete!\n\n10 transaction(s) imported")),
        qPrintable(resultText()));
    const QList<Transaction> rows = rowsOf(target.id);
    QCOMPARE(rows.size(), 10);
    // Looks for one known record instead of a fixed position, so the test does not depend on the
    // order the rows come back in. The amount 283 is 2.83 in cents.
    bool found = false;
    for (const Transaction &t : rows)
        found = found
            || (t.date == QDate(2022, 3, 24) && t.amount == 283
                && t.payee.contains(QStringLiteral("campa\u00F1a")));
    QVERIFY(found);

    // The same file again: all duplicates.
    // A file of more than two columns proposes columns 0, 1 and 2 again.
    m_screen->reset();
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    // Choosing a file after the reset proposes the columns anew, so payee and amount have to be
    // set again. The date format is not set again; the ten duplicates show that the dates were
    // still read as before.
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentIndex(), 2);
    child<QComboBox>("payeeColumnCombo")->setCurrentIndex(3);
    child<QComboBox>("amountColumnCombo")->setCurrentIndex(6);
    m_screen->runImport();
    // With no row written the heading changes too, not just the count.
    QCOMPARE(resultText(),
        QStringLiteral("Nothing was imported.\n\n0 transaction(s) imported\n10 duplicate(s) skipped"));
}

void TestImportScreen::unreadableRowsAreListedWithLineNumbers()
{
    const Account target = account(QStringLiteral("Cash"));
    QVERIFY(m_state->accountRepository()->insert(target));
    m_screen->reload();
    // Its dotted year-first date fits no offered format, so the row is unreadable.
    chooseCsv(dataFile("actual-windows-1252-euro.csv"));
    m_screen->runImport();
    // The summary has a fixed layout: heading, empty line, counts, empty line, "Notes:" and then
    // one note per line. The fixed positions below follow from one count besides the imported one.
    const QStringList lines = resultText().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 7, qPrintable(resultText()));
    QCOMPARE(lines.at(2), QStringLiteral("0 transaction(s) imported"));
    QCOMPARE(lines.at(3), QStringLiteral("1 record(s) skipped (unparseable)"));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.at(5), QStringLiteral("Notes:"));
    QVERIFY2(
        lines.at(6).startsWith(QStringLiteral("Line 2: the date \"2025.12.04\"")), qPrintable(resultText()));
    QVERIFY(rowsOf(target.id).isEmpty());
}

void TestImportScreen::noAccountCreatesOneWithOpeningBalance()
{
    m_screen->reload();
    // No account exists, so the import has no target and has to ask.
    QCOMPARE(child<QComboBox>("accountCombo")->count(), 0);
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    child<QComboBox>("payeeColumnCombo")->setCurrentIndex(3);
    child<QComboBox>("amountColumnCombo")->setCurrentIndex(6);
    auto *formats = child<QComboBox>("dateFormatCombo");
    formats->setCurrentIndex(formats->findData(QStringLiteral("dd/MM/yyyy")));

    DialogAnswerer question;
    DialogAnswerer form;
    bool formSeen = false;
    // Two dialogs open one inside the other. The form's answer is armed before Yes is clicked,
    // because that click leads straight to the form. A check that fails inside a handler ends just
    // that handler, so the flags and titles are checked again after the run.
    question.answerNext([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        // Pressing Return on the question has to lead on to the new account.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        form.answerNext([&](QWidget *dialog) {
            formSeen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New Account"));
            // The surrounding spaces are there to be trimmed: the account is looked up below as
            // "Spain".
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("  Spain  "));
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("balanceSpin"))->setValue(250.00);
            dialog->findChild<QDateEdit *>(QStringLiteral("asOfEdit"))->setDate(QDate(2024, 1, 1));
            qobject_cast<QDialog *>(dialog)->accept();
        });
        box->button(QMessageBox::Yes)->click();
    });
    m_screen->runImport();
    QVERIFY(question.answered());
    QCOMPARE(question.lastTitle(), QStringLiteral("No target account"));
    QCOMPARE(question.lastText(), QStringLiteral("Pick an account to import into, or create one now."));
    QVERIFY(formSeen);

    const Account created = accountNamed(QStringLiteral("Spain"));
    QVERIFY(!created.id.isEmpty());
    // The opening money is kept as a transaction, not in the account's own field. Filled in both
    // places it would count twice.
    QCOMPARE(created.startingBalance, qint64(0));
    QCOMPARE(child<QComboBox>("accountCombo")->currentData().toString(), created.id);
    const QList<Transaction> rows = rowsOf(created.id);
    // Ten records of the file and the opening balance row.
    QCOMPARE(rows.size(), 11);
    int openings = 0;
    for (const Transaction &t : rows) {
        if (t.payee != QLatin1String("Opening Balance"))
            continue;
        ++openings;
        // The 250.00 entered in the form, in cents, on the date given there. The row is marked
        // cleared and reconciled and has no category.
        QCOMPARE(t.amount, qint64(25000));
        QCOMPARE(t.date, QDate(2024, 1, 1));
        QVERIFY(t.cleared);
        QVERIFY(t.reconciled);
        QVERIFY(t.categoryId.isEmpty());
    }
    QCOMPARE(openings, 1);
    QCOMPARE(page(), 1);
}

// Covers both ways out of the question: answering No, and answering Yes but accepting the form
// without a name. Either leaves the user on the form page with an empty ledger.
void TestImportScreen::noAccountDeclinedImportsNothing()
{
    m_screen->reload();
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    DialogAnswerer question;
    question.pressNext(QMessageBox::No);
    m_screen->runImport();
    QVERIFY(question.answered());
    QCOMPARE(page(), 0);
    QVERIFY(m_state->accountRepository()->findAll().isEmpty());

    // A form left with an empty name creates nothing either.
    DialogAnswerer again;
    DialogAnswerer form;
    again.answerNext([&](QWidget *w) {
        // Accepts the form untouched, so the name is still empty.
        form.answerNext([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->accept(); });
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    m_screen->runImport();
    QVERIFY(form.answered());
    QCOMPARE(page(), 0);
    QVERIFY(m_state->accountRepository()->findAll().isEmpty());
}

void TestImportScreen::newAccountWhoseOpeningFailsLeavesNothing()
{
    // The opening-balance row is refused: the new account must go with it.
    QSqlQuery refuse(QSqlDatabase::database());
    // The trigger blocks inserts into transactions and lets accounts through, so the failure
    // strikes between the two steps of creating an account. As a TEMP trigger it belongs to this
    // connection and is not stored in the ledger file.
    QVERIFY(refuse.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_opening BEFORE INSERT ON transactions "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    m_screen->reload();
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));

    DialogAnswerer question;
    DialogAnswerer form;
    DialogAnswerer failure;
    question.answerNext([&](QWidget *w) {
        form.answerNext([&](QWidget *dialog) {
            // The third dialog in the chain, the error message, is armed before the form is
            // accepted, since accepting is what brings it up.
            failure.pressNext(QMessageBox::Ok);
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Spain"));
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("balanceSpin"))->setValue(250.00);
            qobject_cast<QDialog *>(dialog)->accept();
        });
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    m_screen->runImport();
    QVERIFY(form.answered());
    // Waits with a timeout, as the message may still be open or pending when runImport returns.
    QTRY_VERIFY(failure.answered());
    QCOMPARE(failure.lastTitle(), QStringLiteral("Could Not Create Account"));
    QVERIFY2(failure.lastText().contains(QStringLiteral("Spain")), qPrintable(failure.lastText()));
    // The account had been inserted before the opening row failed; an empty list shows that both
    // steps were undone together.
    QVERIFY(m_state->accountRepository()->findAll().isEmpty());
    QCOMPARE(page(), 0);
}

void TestImportScreen::switchingFormatKeepsTheOtherChoice()
{
    const Account target = account(QStringLiteral("ING"));
    QVERIFY(m_state->accountRepository()->insert(target));
    m_screen->reload();
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    child<QRadioButton>("qifRadio")->setChecked(true);
    // The window is not shown in this test, so isVisible would be false for everything; isHidden
    // tells whether the widget itself was hidden.
    QVERIFY(child<QComboBox>("accountCombo")->isHidden());
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("csv2ofx-ingesp.csv"));
    // A CSV file is chosen but no QIF file, so with the QIF format selected there is nothing to
    // import and the form stays.
    m_screen->runImport();
    QCOMPARE(page(), 0);
    QVERIFY(rowsOf(target.id).isEmpty());

    // Going back finds the CSV file still chosen: the import runs without selectFile being called
    // again.
    child<QRadioButton>("csvRadio")->setChecked(true);
    child<QComboBox>("payeeColumnCombo")->setCurrentIndex(3);
    child<QComboBox>("amountColumnCombo")->setCurrentIndex(6);
    child<QComboBox>("dateFormatCombo")->setCurrentIndex(4); // dd/MM/yyyy
    m_screen->runImport();
    QCOMPARE(page(), 1);
    QCOMPARE(rowsOf(target.id).size(), 10);
}

// Each row sets just the counts it is about. The result is reused, and assigning {} puts every
// count back to zero and empties the notes between rows.
void TestImportScreen::summaryText_data()
{
    QTest::addColumn<ImportService::ImportResult>("result");
    QTest::addColumn<QString>("expected");

    ImportService::ImportResult r;
    r.imported = 10;
    r.unparseable = 2;
    QTest::newRow("imported and unparseable")
        << r
        << QStringLiteral(
               "Import complete!\n\n10 transaction(s) imported\n2 record(s) skipped (unparseable)");

    r = {};
    // Every optional line appears once, which fixes their order as well as their wording.
    r.imported = 1;
    r.duplicates = 1;
    r.metadataSkipped = 1;
    r.unmappedSkipped = 1;
    r.databaseErrors = 1;
    QTest::newRow("counts of one")
        << r
        << QStringLiteral("Import complete!\n\n1 transaction(s) imported\n1 duplicate(s) skipped\n"
                          "1 metadata record(s) skipped\n1 record(s) skipped (unmapped source account)\n"
                          "1 record(s) skipped (database error \u2014 see log)");

    r = {};
    // Links to earlier rows are a detail of the transfer line. Without linked transfers that line
    // is missing, and the detail is dropped with it.
    r.linkedToPrevious = 3;
    QTest::newRow("previous links without links")
        << r << QStringLiteral("Nothing was imported.\n\n0 transaction(s) imported");

    r = {};
    r.duplicates = 5;
    QTest::newRow("only duplicates") << r
                                     << QStringLiteral("Nothing was imported.\n\n0 transaction(s) imported\n"
                                                       "5 duplicate(s) skipped");

    r = {};
    r.imported = 4;
    r.transfersLinked = 2;
    // The indented line says how many of the two linked transfers met a row from an earlier
    // import; it does not add to them.
    r.linkedToPrevious = 1;
    QTest::newRow("transfers") << r
                               << QStringLiteral("Import complete!\n\n4 transaction(s) imported\n"
                                                 "2 transfer(s) linked across accounts\n"
                                                 "  (including 1 linked to previously imported row(s))");

    r = {};
    r.aborted = true;
    // Counts collected before the failure must not be shown, because those rows were rolled back.
    r.imported = 7;
    r.duplicates = 3;
    QTest::newRow("aborted")
        << r
        << QStringLiteral("Import failed.\n\nA database error stopped the import and all changes were rolled "
                          "back. No transactions were added.");

    // Continues from the aborted result above without clearing it, so this row differs from the
    // last by its note alone.
    r.errors << QStringLiteral("Line 12 could not be written, so nothing was imported: disk full");
    QTest::newRow("aborted with its reason")
        << r
        << QStringLiteral("Import failed.\n\nA database error stopped the import and all changes were rolled "
                          "back. No transactions were added.\n\nNotes:\n"
                          "Line 12 could not be written, so nothing was imported: disk full");

    r = {};
    r.unparseable = 1;
    r.errors << QStringLiteral("Line 7: the date is not readable");
    QTest::newRow("notes") << r
                           << QStringLiteral("Nothing was imported.\n\n0 transaction(s) imported\n"
                                             "1 record(s) skipped (unparseable)\n\nNotes:\n"
                                             "Line 7: the date is not readable");
}

// The text is made by a static method from the result alone, so no file, account or import run is
// needed.
void TestImportScreen::summaryText()
{
    QFETCH(ImportService::ImportResult, result);
    QFETCH(QString, expected);
    QCOMPARE(ImportScreen::summaryText(result), expected);
}

// Picks counts where the languages differ: German has one form for 1 and another for 3, French
// uses the singular for 0, and Japanese has a single form. The French row also shows that a zero
// count of duplicates gets no line.
void TestImportScreen::summaryFollowsCataloguePlurals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("de one") << QStringLiteral("de") << 1
                            << QStringLiteral(
                                   "Import abgeschlossen!\n\n1 Buchung importiert\n1 Duplikat übersprungen");
    QTest::newRow("de many")
        << QStringLiteral("de") << 3
        << QStringLiteral("Import abgeschlossen!\n\n3 Buchungen importiert\n3 Duplikate übersprungen");
    QTest::newRow("fr zero") << QStringLiteral("fr") << 0
                             << QStringLiteral("Rien n’a été importé.\n\n0 transaction importée");
    QTest::newRow("es many") << QStringLiteral("es") << 2
                             << QStringLiteral("¡Importación completada!\n\n2 transacciones importadas\n"
                                               "2 duplicados omitidos");
    QTest::newRow("ja") << QStringLiteral("ja") << 4
                        << QStringLiteral("インポートが完了しました!\n\n4 件の取引をインポートしました\n"
                                          "4 件の重複をスキップしました");
}

void TestImportScreen::summaryFollowsCataloguePlurals()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);

    QTranslator translator;
    // The catalogue is compiled into the program as a resource; a missing language fails here and
    // not in the text comparison.
    QVERIFY(translator.load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(language)));
    QApplication::installTranslator(&translator);
    ImportService::ImportResult result;
    // One count serves both lines, so each row tests two plural texts.
    result.imported = count;
    result.duplicates = count;
    const QString text = ImportScreen::summaryText(result);
    // The translation is in force for that one call and is taken out before anything is compared.
    QApplication::removeTranslator(&translator);
    QCOMPARE(text, expected);
}

void TestImportScreen::qifRowsPreselectAndCreateAccounts()
{
    // Written in small letters on purpose: the file says "Checking", and the match checked below
    // has to ignore case.
    const Account existing = account(QStringLiteral("checking"));
    QVERIFY(m_state->accountRepository()->insert(existing));
    m_screen->reload();
    chooseQif({ dataFile("csv2ofx-xero.qif") });
    QCOMPARE(m_screen->qifFiles().size(), 1);
    // The two formats keep their choices apart: filePath belongs to CSV and stays empty here.
    QVERIFY(m_screen->filePath().isEmpty());
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("csv2ofx-xero.qif"));
    QCOMPARE(child<QLabel>("fileLabel")->toolTip(), dataFile("csv2ofx-xero.qif"));
    QVERIFY(!child<QWidget>("qifPanel")->isHidden());

    const QList<ImportScreen::QifMapRow> &rows = m_screen->qifMapRows();
    QCOMPARE(rows.size(), 3);
    QStringList names;
    for (const ImportScreen::QifMapRow &row : rows)
        names << row.displayName;
    QCOMPARE(names,
        (QStringList { QStringLiteral("Income"), QStringLiteral("Cash"), QStringLiteral("Checking") }));
    // The third source account matches the existing one and is mapped to it; the other two start
    // on the entry that creates an account.
    QCOMPARE(rows.at(2).combo->currentData().toString(), existing.id);
    QCOMPARE(rows.at(0).combo->currentText(), QStringLiteral("\u2014 Create new account \"Income\" \u2014"));
    QCOMPARE(rows.at(0).combo->itemText(1), QStringLiteral("\u2014 Skip these transactions \u2014"));
    // Each list holds the create entry, the skip entry and then the accounts in the ledger, of
    // which there is one.
    QCOMPARE(rows.at(1).combo->count(), 3);
    // The labels are read from the form layout as well, since the names in the rows' data would
    // not show a wrong label on the screen.
    auto *layout = child<QWidget>("qifPanel")->findChild<QFormLayout *>(QStringLiteral("qifMapRowsLayout"));
    QCOMPARE(qobject_cast<QLabel *>(layout->itemAt(1, QFormLayout::LabelRole)->widget())->text(),
        QStringLiteral("Cash"));

    m_screen->runImport();
    QCOMPARE(page(), 1);
    QVERIFY2(resultText().startsWith(QStringLiteral("Import complete!\n\n5 transaction(s) imported")),
        qPrintable(resultText()));
    const Account income = accountNamed(QStringLiteral("Income"));
    const Account cash = accountNamed(QStringLiteral("Cash"));
    QVERIFY(!income.id.isEmpty());
    QVERIFY(!cash.id.isEmpty());
    QCOMPARE(cash.type, AccountType::Cash);
    QCOMPARE(income.type, AccountType::Checking);
    QCOMPARE(cash.currency, Currency::USD);
    QCOMPARE(cash.startingBalance, qint64(0));
    QCOMPARE(rowsOf(cash.id).size(), 3);
    // The amount is in cents, so this is 149,000.00.
    QCOMPARE(rowsOf(income.id).at(0).amount, qint64(14900000));
    // The existing account was used, not copied: one that was there and two created.
    QCOMPARE(m_state->accountRepository()->findAll().size(), 3);
}

void TestImportScreen::qifFileWithoutHeaderNamesAccountAfterFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("createEntry");
    QTest::addColumn<QString>("accountName");

    // The two names are cut differently. The entry in the list quotes the label up to its first
    // space, "bank", while the account takes the file name up to its first dot, "bank export".
    QTest::newRow("spaces and dots") << QStringLiteral("bank export.2024.qif")
                                     << QStringLiteral("bank export.2024.qif (no account header)")
                                     << QStringLiteral("\u2014 Create new account \"bank\" \u2014")
                                     << QStringLiteral("bank export");
    // With nothing before the dot there is no name to take, and the account gets the whole label
    // instead.
    QTest::newRow("nothing before the dot")
        << QStringLiteral(".qif") << QStringLiteral(".qif (no account header)")
        << QStringLiteral("\u2014 Create new account \".qif\" \u2014")
        << QStringLiteral(".qif (no account header)");
}

void TestImportScreen::qifFileWithoutHeaderNamesAccountAfterFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, label);
    QFETCH(QString, createEntry);
    QFETCH(QString, accountName);

    const QString path = m_env->filePath(fileName);
    // The same headerless file is copied under each name, so the name is the one thing that
    // differs between the rows. The copy fails if the target exists, which the fresh environment
    // prevents.
    QVERIFY(QFile::copy(dataFile("actual-data-3dp.qif"), path));
    m_screen->reload();
    chooseQif({ path });
    QCOMPARE(m_screen->qifMapRows().size(), 1);
    const ImportScreen::QifMapRow row = m_screen->qifMapRows().first();
    QCOMPARE(row.displayName, label);
    QCOMPARE(row.combo->currentText(), createEntry);

    m_screen->runImport();
    const Account created = accountNamed(accountName);
    QVERIFY2(!created.id.isEmpty(), qPrintable(accountName));
    QCOMPARE(created.type, AccountType::Checking);
    // The record has to land in the account created under that name.
    QCOMPARE(rowsOf(created.id).size(), 1);
}

void TestImportScreen::qifSkipAndCancelledBrowseCountAsUnmapped()
{
    m_screen->reload();
    chooseQif({ dataFile("csv2ofx-xero.qif") });
    // Index 1 is the skip entry, after the one that creates an account.
    for (const ImportScreen::QifMapRow &row : m_screen->qifMapRows())
        row.combo->setCurrentIndex(1);
    m_screen->runImport();
    QVERIFY2(resultText().contains(QStringLiteral("5 record(s) skipped (unmapped source account)")),
        qPrintable(resultText()));
    // Skipping every source must not leave behind the accounts that the rows first proposed to
    // create.
    QVERIFY(m_state->accountRepository()->findAll().isEmpty());

    // Browsing again and cancelling drops the rows but keeps the files.
    m_screen->reset();
    chooseQif({ dataFile("csv2ofx-xero.qif") });
    QCOMPARE(m_screen->qifMapRows().size(), 3);
    // An empty list is what a cancelled dialog returns.
    DataFileDialogs::openFilesHook = [](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList();
    };
    m_screen->selectFile();
    QVERIFY(m_screen->qifMapRows().isEmpty());
    QVERIFY(child<QWidget>("qifPanel")->isHidden());
    // The files are still there without mapping rows, so the run reads them and counts all five
    // records as unmapped instead of creating accounts.
    QCOMPARE(m_screen->qifFiles(), QStringList { dataFile("csv2ofx-xero.qif") });
    m_screen->runImport();
    QCOMPARE(resultText(),
        QStringLiteral(
            "Nothing was imported.\n\n0 transaction(s) imported\n5 record(s) skipped (unmapped source account)"));
}

void TestImportScreen::severalQifFilesShareOneRowPerAccount()
{
    const QString first = m_env->filePath(QStringLiteral("first.qif"));
    const QString second = m_env->filePath(QStringLiteral("second.qif"));
    QVERIFY(QFile::copy(dataFile("actual-qif-account.qif"), first));
    QFile file(second);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Names its account in capitals and has a payee of its own, so its record is no duplicate of
    // the one in the first file.
    file.write("!Account\nNCHECKING MAIN\nTBank\n^\n!Type:Bank\nD01/02/2019\nPGrocer\nT-40.00\n^\n");
    file.close();

    m_screen->reload();
    chooseQif({ first, second });
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("2 file(s) selected"));
    // The label gives just the number of files; the tooltip lists the paths, one per line.
    QCOMPARE(child<QLabel>("fileLabel")->toolTip(), first + QLatin1Char('\n') + second);
    // Both files name the same account, so the user maps it once.
    QCOMPARE(m_screen->qifMapRows().size(), 1);
    m_screen->runImport();
    // The name from the file in capitals becomes a name in mixed case.
    const Account created = accountNamed(QStringLiteral("Checking Main"));
    QVERIFY(!created.id.isEmpty());
    QCOMPARE(rowsOf(created.id).size(), 2);
}

// The accounts the mapping creates belong to the import: an import that
// fails, or writes nothing into one of them, leaves no empty account.
void TestImportScreen::newQifAccountsOnlyWithTransactions()
{
    const QString path = m_env->filePath(QStringLiteral("two.qif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Visa has one readable record. Broker's date has a five-digit year and cannot be read, so
    // that account ends up with no transaction.
    file.write("!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD01/02/2024\nPShop\nT-5.00\n^\n"
               "!Account\nNBroker\nTInvst\n^\n!Type:Invst\nD01/02/12345\nPNothing\nT1\n^\n");
    file.close();

    QSqlQuery trigger(QSqlDatabase::database());
    // Refuses each transaction while accounts can still be inserted, so accounts created too early
    // would show up in the check after the run.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_all BEFORE INSERT ON transactions "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    m_screen->reload();
    chooseQif({ path });
    QCOMPARE(m_screen->qifMapRows().size(), 2);
    // The failed import logs a warning whose text does not matter here. The pattern accepts any,
    // but the test fails if none arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    m_screen->runImport();
    QVERIFY2(resultText().startsWith(QStringLiteral("Import failed.")), qPrintable(resultText()));
    QVERIFY2(resultText().contains(QStringLiteral("refused by test")), qPrintable(resultText()));
    QVERIFY(m_state->accountRepository()->findAll().isEmpty());

    // The second half repeats the import on the same screen without the refusal, which also shows
    // that a failed import can be tried again.
    QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse_all")));
    m_screen->reset();
    chooseQif({ path });
    m_screen->runImport();
    QVERIFY2(resultText().startsWith(QStringLiteral("Import complete!\n\n1 transaction(s) imported")),
        qPrintable(resultText()));
    const QList<Account> accounts = m_state->accountRepository()->findAll();
    // Broker was mapped to a new account too but received no row, so Visa is the one account left.
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.at(0).name, QStringLiteral("Visa"));
    QCOMPARE(accounts.at(0).type, AccountType::CreditCard);
}

void TestImportScreen::doneEmitsOnceClosesAndResets()
{
    QVERIFY(m_state->accountRepository()->insert(account(QStringLiteral("ING"))));
    m_screen->reload();
    m_screen->show();
    // The window has to be really open here, since the test is about Done closing it.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    // The day-first format; payee and amount keep the proposed columns, because this test needs a
    // finished run and not particular rows.
    child<QComboBox>("dateFormatCombo")->setCurrentIndex(4);
    m_screen->runImport();
    QCOMPARE(page(), 1);

    // Installed after the run, so the single signal counted below comes from the button.
    QSignalSpy completed(m_screen.get(), &ImportScreen::importCompleted);
    child<QPushButton>("doneButton")->click();
    QCOMPARE(completed.count(), 1);
    QVERIFY(!m_screen->isVisible());
    // Done also clears the form: page, label, path and preview are back to the start before the
    // window is opened again.
    QCOMPARE(page(), 0);
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("No file selected"));
    QVERIFY(m_screen->filePath().isEmpty());
    QCOMPARE(child<QTableWidget>("previewTable")->rowCount(), 0);

    // Opening and closing without an import must not announce anything, so the count stays at one.
    m_screen->reload();
    m_screen->show();
    m_screen->close();
    QCOMPARE(completed.count(), 1);
}

void TestImportScreen::closingWithoutDoneStillAnnouncesTheImport()
{
    QVERIFY(m_state->accountRepository()->insert(account(QStringLiteral("ING"))));
    m_screen->reload();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    chooseCsv(dataFile("csv2ofx-ingesp.csv"));
    child<QComboBox>("dateFormatCombo")->setCurrentIndex(4);
    m_screen->runImport();

    QSignalSpy completed(m_screen.get(), &ImportScreen::importCompleted);
    // Closing by the window frame has to announce the import just as Done does, or the rest of the
    // program would not learn of the new rows.
    m_screen->close();
    QCOMPARE(completed.count(), 1);
    m_screen->reload();
    // The reload brings back the form, so the old summary is not shown the next time the window
    // opens.
    QCOMPARE(page(), 0);
    m_screen->show();
    m_screen->close();
    // The import was announced by the first close, and the second has nothing new to tell.
    QCOMPARE(completed.count(), 1);
}

void TestImportScreen::longImportShowsProgress()
{
    const Account target = account(QStringLiteral("Big"));
    QVERIFY(m_state->accountRepository()->insert(target));
    const QString path = m_env->filePath(QStringLiteral("big.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n");
    const int rows = 3000;
    // Dates repeat after 1500 rows, but each payee is used once, so no row is taken for a
    // duplicate. Row 5 gives payee 5 with -6.05, and row 100 gives -4.00.
    for (int i = 0; i < rows; ++i)
        file.write(QStringLiteral("%1,Payee %2,-%3.%4\n")
                       .arg(QDate(2020, 1, 1).addDays(i % 1500).toString(QStringLiteral("MM/dd/yyyy")))
                       .arg(i)
                       .arg(i % 97 + 1)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .toUtf8());
    file.close();

    m_screen->reload();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    chooseCsv(path);

    // The window keeps getting events while the rows go in.
    int ticks = 0;
    // A 1 ms timer fires just when events are processed, so its count shows whether the import
    // lets the event loop run.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(1);
    // Starts below any real value, so a progress dialog that never appeared fails the comparison
    // after the run.
    int maximumSeen = -1;
    int lastValue = -1;
    // Turns null by itself when the dialog is deleted, so the handler cannot touch one that is
    // gone.
    QPointer<QProgressDialog> dialog;
    // The dialog is looked up on a progress signal because it exists just while runImport is busy.
    // A failed check in here leaves the handler alone, not the test.
    connect(m_state->importService(), &ImportService::importProgress, this, [&](int current, int) {
        if (!dialog)
            dialog = m_screen->findChild<QProgressDialog *>();
        if (dialog) {
            maximumSeen = dialog->maximum();
            // Keeps the highest value seen, which shows that the bar moved and did not just
            // appear.
            lastValue = qMax(lastValue, dialog->value());
            QCOMPARE(dialog->labelText(), QStringLiteral("Importing..."));
            QVERIFY(dialog->windowModality() == Qt::WindowModal);
        }
        Q_UNUSED(current);
    });
    m_screen->runImport();
    ticker.stop();
    // The dialog's range is the number of records, without the header line.
    QCOMPARE(maximumSeen, rows);
    QVERIFY(lastValue > 0);
    QVERIFY2(ticks > 0, "no timer ran during the import");
    // The dialog has to be deleted by the end of the run; a hidden one left under the screen would
    // still be found.
    QVERIFY(!m_screen->findChild<QProgressDialog *>());
    QCOMPARE(rowsOf(target.id).size(), rows);
}

QTEST_MAIN(TestImportScreen)
#include "tst_importscreen.moc"
