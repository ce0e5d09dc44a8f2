/*
 * Runs the settings screen's sync, backup, import and deleted-account controls against a fresh
 * test ledger for each test. A test starts the ledger, adds its rows, calls build() to create the
 * screen, arms an answerer or a file chooser, and only then clicks a button. The order matters
 * because a click opens modal dialogs and returns after they close, so their answers must be
 * waiting beforehand. Results are read from the recorded message, the button state and the
 * ledger's repositories. The file choosers are shared static hooks, cleared before and after each
 * test.
 */
#include "SettingsScreen.h"

#include "AccountRepository.h"
#include "BackupService.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "SettingsFileDialogs.h"
#include "SettingsTestLedger.h"
#include "SyncEngine.h"
#include "TransactionRepository.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Snapshot of a message box, taken while it is open. It has to be copied then, because the box is
// closed before the click returns to the test. seen stays false if no dialog came up, which tells
// that case apart from a box with empty text.
struct Answered
{
    QString title;
    QString text;
    QString buttonText; // the backup button's text while the message showed
    bool buttonEnabled = true;
    bool seen = false;
    Qt::TextFormat format = Qt::AutoText;
};

// Builds a transaction in memory only; the caller inserts it. Both timestamps get the same
// instant, so the row looks never edited.
Transaction makeTransaction(const QString &accountId, const QString &payee)
{
    Transaction transaction;
    transaction.id = SettingsTestLedger::newId();
    transaction.accountId = accountId;
    transaction.date = QDate(2026, 1, 9);
    transaction.payee = payee;
    transaction.amount = -1250;
    transaction.createdAt = transaction.updatedAt = QDateTime::currentDateTimeUtc();
    return transaction;
}

// Writes deleted_at directly, so a test can choose exact deletion times instead of the current
// time a normal delete would be stuck with.
void setDeletedAt(const QString &table, const QString &id, const QString &when)
{
    QSqlQuery q(QSqlDatabase::database());
    // The table name is spliced into the text because SQL placeholders can stand for values only.
    // The time and the id are bound, in the order of the question marks.
    q.prepare(QStringLiteral("UPDATE %1 SET deleted_at = ? WHERE id = ?").arg(table));
    q.addBindValue(when);
    q.addBindValue(id);
    QVERIFY(q.exec());
    // An UPDATE that matches no row still succeeds, so the count is what catches a wrong id or
    // table.
    QCOMPARE(q.numRowsAffected(), 1);
}

} // namespace

class TestSettingsData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void forceFullSyncDeclinedChangesNothing();
    void forceFullSyncSignedOutStillResets();
    void forceFullSyncUploadsEverythingAgain();
    void syncNowDuringARunningCycle();
    void exportWritesArchive();
    void exportCancelledTouchesNothing();
    void exportFailureIsReported();
    void importNotAZip();
    void importSkipExistingSkipsEverything();
    void importAbortedSaysNothingChanged();
    void importUnreadableFile();
    void importListsWhatItCouldNotRead();
    void backupAndRestoreShowProgress();
    void restoreBringsBackRowsDeletedWithTheAccount();
    void restoreButtonFollowsSelection();

private:
    // Creates the screen on the ledger's current state and fills it with refresh(). Call it after
    // m_ledger has started and after adding the rows the screen should list. The screen is not
    // shown, as clicks sent from code do not need a visible window.
    void build()
    {
        m_screen = std::make_unique<SettingsScreen>(m_ledger->state.get());
        m_screen->resize(500, 550);
        m_screen->refresh();
    }
    // Needs build() first, since it searches inside m_screen. The result is null when no
    // descendant has both this type and this name.
    template<typename T> T *child(const char *name) const
    {
        return m_screen->findChild<T *>(QString::fromLatin1(name));
    }
    // Answers the import-mode choice with modeText, then the message box that
    // follows, recording it in answered.
    void answerImport(const QString &modeText, Answered &answered);
    void answerMessage(Answered &answered, QPushButton *button);

    // Declared before m_screen so that it is destroyed after it: the screen holds a plain pointer
    // into the ledger's state.
    std::unique_ptr<SettingsTestLedger> m_ledger;
    std::unique_ptr<SettingsScreen> m_screen;
    // Two answerers are needed because an import opens two dialogs in a row. m_first takes the
    // mode choice or a confirmation, and m_second takes the message box that reports the result.
    DialogAnswerer m_first;
    DialogAnswerer m_second;
};

void TestSettingsData::init()
{
    m_ledger = std::make_unique<SettingsTestLedger>();
    // An empty chooser here means a test that needs a path must install its own, and cannot pick
    // up one left by another test.
    SettingsFileDialogs::saveChooser() = nullptr;
    SettingsFileDialogs::openChooser() = nullptr;
}

void TestSettingsData::cleanup()
{
    // The screen goes first, because it was built on the state that the ledger owns.
    m_screen.reset();
    m_ledger.reset();
    // The choosers installed by the tests capture local variables by reference. Those are gone
    // once the test function returns, so the hooks must not outlive it.
    SettingsFileDialogs::saveChooser() = nullptr;
    SettingsFileDialogs::openChooser() = nullptr;
}

// Arms m_second for the next dialog, records it in answered and closes it. The lambda keeps a
// reference, so answered must live until the dialog has been handled. Pass a null button when the
// button's state does not matter; buttonText and buttonEnabled then keep their defaults.
void TestSettingsData::answerMessage(Answered &answered, QPushButton *button)
{
    m_second.answerNext([&answered, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        answered.seen = true;
        answered.title = w->windowTitle();
        answered.text = box ? box->text() : QString();
        if (box)
            answered.format = box->textFormat();
        // Read while the box is still open: this is how the tests see the busy text and the
        // disabled state, which are undone by the time click() returns.
        if (button) {
            answered.buttonText = button->text();
            answered.buttonEnabled = button->isEnabled();
        }
        // Whatever opened is closed in either case, since a modal dialog left open would keep
        // click() from returning. For a widget that is not a message box the text stays empty, so
        // a later comparison fails.
        if (box)
            box->accept();
        else
            w->close();
    });
}

void TestSettingsData::answerImport(const QString &modeText, Answered &answered)
{
    auto *button = child<QPushButton>("importBackupButton");
    m_first.answerNext([this, modeText, &answered, button](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Import Mode"));
        QCOMPARE(dialog->comboBoxItems(),
            QStringList({ QStringLiteral("Replace all with backup data"),
                QStringLiteral("Keep newer (compare timestamps)"), QStringLiteral("Skip existing items") }));
        // Arm the second answerer before accepting. Accepting lets the import go on and raise its
        // result box, and by then m_second must already be waiting.
        answerMessage(answered, button);
        // The mode is picked by its visible text, so modeText has to match one of the three labels
        // checked above.
        dialog->setTextValue(modeText);
        dialog->accept();
    });
}

void TestSettingsData::forceFullSyncDeclinedChangesNothing()
{
    QVERIFY(m_ledger->start());
    const Account account = m_ledger->addAccount(QStringLiteral("Checking"));
    // Gives the reset something to undo. Without a synced account and a stored timestamp,
    // declining and accepting would leave the same data behind.
    QVERIFY(m_ledger->state->accountRepository()->markSynced(account.id, QStringLiteral("srv-1")));
    PreferencesRepository *prefs = m_ledger->state->preferencesRepository();
    QVERIFY(prefs->set(SyncEngine::LastSyncTimestampKey, QStringLiteral("2026-01-01T00:00:00Z")));
    build();
    m_first.answerNext([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        // No is the default, so pressing Enter by reflex does not start a full resync.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    });
    child<QPushButton>("forceSyncButton")->click();
    QVERIFY(m_first.answered());
    QCOMPARE(m_first.lastTitle(), QStringLiteral("Force Full Sync"));
    QCOMPARE(m_ledger->state->accountRepository()->findById(account.id)->syncStatus, SyncStatus::Synced);
    // The stored timestamp is still there, so the next sync would not start from scratch.
    QVERIFY(prefs->get(SyncEngine::LastSyncTimestampKey));
    QVERIFY(child<QPushButton>("forceSyncButton")->isEnabled());
}

void TestSettingsData::forceFullSyncSignedOutStillResets()
{
    QVERIFY(m_ledger->start());
    PreferencesRepository *prefs = m_ledger->state->preferencesRepository();
    QVERIFY(prefs->set(SyncEngine::LastSyncTimestampKey, QStringLiteral("2026-01-01T00:00:00Z")));
    build();
    // Every row is still pending: five zero counts.
    QTest::ignoreMessage(QtInfoMsg,
        "Force Full Sync: marked pending — accounts: 0 categories: 0 transactions: 0 recurrings: 0 "
        "reconciliations: 0");
    m_first.pressNext(QMessageBox::Yes);
    child<QPushButton>("forceSyncButton")->click();
    QVERIFY(m_first.answered());
    // The timestamp is cleared although nobody is signed in: the reset is local work and does not
    // wait for a sync to run.
    QVERIFY(!prefs->get(SyncEngine::LastSyncTimestampKey));
    // Signed out, the engine has nothing to run: the buttons come back at once.
    QVERIFY(child<QPushButton>("syncNowButton")->isEnabled());
    QVERIFY(child<QPushButton>("forceSyncButton")->isEnabled());
    QCOMPARE(child<QPushButton>("syncNowButton")->text(), QStringLiteral("Sync Now"));
}

void TestSettingsData::forceFullSyncUploadsEverythingAgain()
{
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    sync.setKeepReceivedChanges(true);
    QVERIFY(m_ledger->startSignedIn(service, sync));
    m_ledger->addAccount(QStringLiteral("Checking"));
    SyncEngine *engine = m_ledger->state->syncEngine();
    // Let the start-up cycles upload everything once.
    QTRY_VERIFY_WITH_TIMEOUT(engine->state() == SyncEngine::Idle && !engine->isCycleRunning()
            && m_ledger->state->accountRepository()->findPendingSync().isEmpty(),
        10000);
    // An idle engine may still have a debounced cycle due. Waiting a little longer than the
    // debounce time lets it start, and the next line waits for it to end. A late upload would
    // otherwise be counted after the baseline is taken.
    QTest::qWait(SyncEngine::DebounceMs + 200);
    QTRY_VERIFY_WITH_TIMEOUT(!engine->isCycleRunning(), 10000);
    const int categories = int(m_ledger->state->categoryRepository()->findAll().size());
    // The server's list also holds the start-up uploads, so only the growth from here on belongs
    // to the forced sync.
    const int before = int(sync.receivedChanges().size());
    build();

    QTest::ignoreMessage(QtInfoMsg,
        qPrintable(
            QStringLiteral("Force Full Sync: marked pending — accounts: 1 categories: %1 transactions: 0 "
                           "recurrings: 0 reconciliations: 0")
                .arg(categories)));
    m_first.pressNext(QMessageBox::Yes);
    child<QPushButton>("forceSyncButton")->click();
    QVERIFY(m_first.answered());
    // Checked with no waiting in between: both buttons must already be disabled when click()
    // returns, not at some later engine signal.
    QVERIFY(!child<QPushButton>("syncNowButton")->isEnabled());
    QVERIFY(!child<QPushButton>("forceSyncButton")->isEnabled());
    QCOMPARE(child<QPushButton>("syncNowButton")->text(), QStringLiteral("Syncing..."));

    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("forceSyncButton")->isEnabled(), 10000);
    QVERIFY(child<QPushButton>("syncNowButton")->isEnabled());
    QCOMPARE(child<QPushButton>("syncNowButton")->text(), QStringLiteral("Sync Now"));
    // One account plus every category is sent again. With 12 categories, for example, the list
    // must grow by exactly 13; a smaller number means some rows were not marked pending, a larger
    // one that some were sent twice.
    QCOMPARE(int(sync.receivedChanges().size()) - before, 1 + categories);
}

void TestSettingsData::syncNowDuringARunningCycle()
{
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    QVERIFY(m_ledger->startSignedIn(service, sync));
    SyncEngine *engine = m_ledger->state->syncEngine();
    build();
    // The click has to land inside a running cycle, so wait for the one that follows sign-in to
    // begin.
    QTRY_VERIFY_WITH_TIMEOUT(engine->isCycleRunning(), 5000);
    // Created once the cycle is under way, so it records only state changes that come after this
    // point.
    QSignalSpy states(engine, &SyncEngine::stateChanged);
    auto *button = child<QPushButton>("syncNowButton");
    button->click();
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Syncing..."));
    // The first change away from Syncing gives the button back, though the
    // remembered cycle starts right after.
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000);
    QCOMPARE(button->text(), QStringLiteral("Sync Now"));
    QVERIFY(!states.isEmpty());
}

void TestSettingsData::exportWritesArchive()
{
    QVERIFY(m_ledger->start());
    m_ledger->addAccount(QStringLiteral("Checking"));
    build();
    // The file name contains a tag on purpose, so that the plain-text check on the message below
    // means something.
    const QString target = m_ledger->env->filePath(QStringLiteral("<b>out.zip"));
    QString title;
    QString initial;
    QString filter;
    SettingsFileDialogs::saveChooser()
        = [&](QWidget *, const QString &t, const QString &i, const QString &f) {
              title = t;
              initial = i;
              filter = f;
              return target;
          };
    Answered answered;
    auto *button = child<QPushButton>("exportBackupButton");
    // Armed before the click, because click() does not return until the result box has been
    // closed.
    answerMessage(answered, button);
    button->click();
    QVERIFY(answered.seen);
    QCOMPARE(title, QStringLiteral("Export Backup"));
    QCOMPARE(initial,
        QStringLiteral("tallyworth-backup-%1.zip")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(filter, QStringLiteral("ZIP Files (*.zip)"));
    QCOMPARE(answered.title, QStringLiteral("Backup Complete"));
    QCOMPARE(answered.text, QStringLiteral("Backup saved to:\n") + target);
    // The path is the user's text: never read as markup.
    QCOMPARE(answered.format, Qt::PlainText);
    // The button stays busy until the user dismisses the message; the two checks after the next
    // one show that it is restored afterwards.
    QCOMPARE(answered.buttonText, QStringLiteral("Exporting..."));
    QVERIFY(!answered.buttonEnabled);
    QCOMPARE(button->text(), QStringLiteral("Export Backup"));
    QVERIFY(button->isEnabled());

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // ZIP files begin with these two letters, so this tells an archive from an empty or plain-text
    // file.
    QVERIFY(bytes.startsWith("PK"));
    // Everything in the archive is what the ledger holds.
    const int rows = 1 + int(m_ledger->state->categoryRepository()->findAll().size());
    // Reading the archive back into the same ledger makes each record a duplicate. Nothing may be
    // imported, and the skipped count must equal the one account plus all categories, which shows
    // that no row was left out of the file.
    const BackupService::ImportResult again
        = m_ledger->state->backupService()->importBackup(bytes, BackupService::SkipExisting);
    QCOMPARE(again.totalImported(), 0);
    QCOMPARE(again.totalSkipped(), rows);
}

void TestSettingsData::exportCancelledTouchesNothing()
{
    QVERIFY(m_ledger->start());
    build();
    // An empty path is how the chooser reports that the user cancelled.
    SettingsFileDialogs::saveChooser() = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    // This answerer is meant to time out. If it did find a box to answer, the cancelled export
    // would have shown a message, and the timedOut() check below would fail.
    m_first.pressNext(QMessageBox::Ok, 300);
    auto *button = child<QPushButton>("exportBackupButton");
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_first.timedOut() || m_first.answered(), 2000);
    QVERIFY(m_first.timedOut());
    QCOMPARE(button->text(), QStringLiteral("Export Backup"));
    QVERIFY(button->isEnabled());
}

void TestSettingsData::exportFailureIsReported()
{
    QVERIFY(m_ledger->start());
    build();
    // The folder does not exist, so the file cannot be created and the export takes its failure
    // path.
    const QString target = m_ledger->env->filePath(QStringLiteral("missing-folder/out.zip"));
    SettingsFileDialogs::saveChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    };
    Answered answered;
    auto *button = child<QPushButton>("exportBackupButton");
    answerMessage(answered, button);
    button->click();
    QVERIFY(answered.seen);
    QCOMPARE(answered.title, QStringLiteral("Backup Failed"));
    QCOMPARE(answered.text, QStringLiteral("Could not write to:\n") + target);
    QCOMPARE(answered.format, Qt::PlainText);
    QVERIFY(!QFile::exists(target));
    QVERIFY(button->isEnabled());
}

void TestSettingsData::importNotAZip()
{
    QVERIFY(m_ledger->start());
    build();
    const QString path = m_ledger->env->filePath(QStringLiteral("notes.zip"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not an archive");
    }
    QString title;
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &t, const QString &, const QString &) {
        title = t;
        return path;
    };
    QSignalSpy restored(m_screen.get(), &SettingsScreen::deletedAccountRestored);
    Answered answered;
    answerImport(QStringLiteral("Replace all with backup data"), answered);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(answered.seen);
    QCOMPARE(title, QStringLiteral("Import Backup"));
    // Not a backup: a warning that says so and why, never "Import Complete".
    QCOMPARE(answered.title, QStringLiteral("Import Failed"));
    QCOMPARE(answered.text, QStringLiteral("Nothing was restored from notes.zip:\n\nFailed to open ZIP archive"));
    QCOMPARE(answered.format, Qt::PlainText);
    QCOMPARE(answered.buttonText, QStringLiteral("Importing..."));
    // The signal fires once even though nothing was restored: it follows any import that got as
    // far as reading the file. importUnreadableFile shows the other side, where no bytes were read
    // and the count stays 0.
    QCOMPARE(restored.count(), 1);
    QCOMPARE(child<QPushButton>("importBackupButton")->text(), QStringLiteral("Import Backup"));
}

void TestSettingsData::importSkipExistingSkipsEverything()
{
    QVERIFY(m_ledger->start());
    const Account account = m_ledger->addAccount(QStringLiteral("Checking"));
    QVERIFY(m_ledger->state->transactionRepository()->insert(
        makeTransaction(account.id, QStringLiteral("Cafe"))));
    const QString path = m_ledger->env->filePath(QStringLiteral("same.zip"));
    QVERIFY(m_ledger->state->backupService()->saveBackup(path));
    // One account, one transaction and all categories: what the backup holds, and so what has to
    // be skipped.
    const int rows = 1 + 1 + int(m_ledger->state->categoryRepository()->findAll().size());
    build();
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    Answered answered;
    answerImport(QStringLiteral("Skip existing items"), answered);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(answered.seen);
    QCOMPARE(answered.text, QStringLiteral("Imported 0 items, skipped %1.").arg(rows));
}

void TestSettingsData::importAbortedSaysNothingChanged()
{
    QVERIFY(m_ledger->start());
    const Account account = m_ledger->addAccount(QStringLiteral("Checking"));
    const QString path = m_ledger->env->filePath(QStringLiteral("backup.zip"));
    QVERIFY(m_ledger->state->backupService()->saveBackup(path));
    // Renamed after the backup: a restore that went through would rename it back.
    Account renamed = *m_ledger->state->accountRepository()->findById(account.id);
    renamed.name = QStringLiteral("Renamed");
    QVERIFY(m_ledger->state->accountRepository()->update(renamed));
    // A statement error that is not about the record stops the whole restore.
    QSqlQuery q(QSqlDatabase::database());
    // The trigger makes any update of an account fail, because its body names a table that does
    // not exist. SQLite reports that when the trigger fires, not when it is created. It has to
    // come after the rename above, which is itself an update. Being temporary, it exists only on
    // this database connection.
    QVERIFY2(q.exec(QStringLiteral("CREATE TEMP TRIGGER break_restore BEFORE UPDATE ON accounts "
                                   "BEGIN INSERT INTO no_such_table VALUES (1); END")),
        qPrintable(q.lastError().text()));
    build();
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    QSignalSpy restored(m_screen.get(), &SettingsScreen::deletedAccountRestored);
    Answered answered;
    answerImport(QStringLiteral("Replace all with backup data"), answered);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(answered.seen);
    QCOMPARE(answered.title, QStringLiteral("Import Failed"));
    // Only part of the text is compared, as the rest may carry the database's own error wording.
    QVERIFY2(answered.text.contains(QStringLiteral("Nothing was changed")), qPrintable(answered.text));
    QVERIFY(q.exec(QStringLiteral("DROP TRIGGER break_restore")));
    // The backup still has the name "Checking", so finding "Renamed" proves that the restore left
    // the account as it was.
    QCOMPARE(m_ledger->state->accountRepository()->findById(account.id)->name, QStringLiteral("Renamed"));
    QCOMPARE(child<QPushButton>("importBackupButton")->text(), QStringLiteral("Import Backup"));
    QVERIFY(child<QPushButton>("importBackupButton")->isEnabled());
}

void TestSettingsData::importUnreadableFile()
{
    QVERIFY(m_ledger->start());
    build();
    // The path is never created, so the mode question is still asked but opening the file
    // afterwards fails.
    const QString path = m_ledger->env->filePath(QStringLiteral("gone.zip"));
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    QSignalSpy restored(m_screen.get(), &SettingsScreen::deletedAccountRestored);
    Answered answered;
    answerImport(QStringLiteral("Keep newer (compare timestamps)"), answered);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(answered.seen);
    QCOMPARE(answered.title, QStringLiteral("Import Failed"));
    QCOMPARE(answered.text, QStringLiteral("Could not read file."));
    QCOMPARE(restored.count(), 0);
}

void TestSettingsData::importListsWhatItCouldNotRead()
{
    QVERIFY(m_ledger->start());
    build();
    ZipArchive zip;
    // Well-formed JSON, but an array where a record should be an object. It is reported as invalid
    // JSON under its name in the archive.
    zip.addFile(QStringLiteral("accounts/broken.json"), QByteArray("[1, 2]"));
    zip.addFile(QStringLiteral("manifest.json"), QByteArray("{\"version\": 1}"));
    const QString path = m_ledger->env->filePath(QStringLiteral("partly.zip"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zip.finish());
    }
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    Answered answered;
    answerImport(QStringLiteral("Replace all with backup data"), answered);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(answered.seen);
    // A bad record does not fail the import. The title says complete even with 0 items imported,
    // and the error is counted and listed below the totals; compare importNotAZip, where the
    // archive itself cannot be opened.
    QCOMPARE(answered.title, QStringLiteral("Import Complete"));
    QCOMPARE(answered.text,
        QStringLiteral("Imported 0 items, skipped 0.\n\n1 error(s) occurred.\n\naccounts/broken.json: invalid JSON"));
}

// Both directions run long on a large ledger: a window-modal progress
// dialog follows the records.
void TestSettingsData::backupAndRestoreShowProgress()
{
    QVERIFY(m_ledger->start());
    m_ledger->addAccount(QStringLiteral("Checking"));
    build();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    QStringList labels;
    int modal = 0;
    // Looks for the progress dialog at the moment the service starts working, as it is gone again
    // before click() returns. If no dialog exists yet, nothing is recorded and the label
    // comparison below fails.
    connect(m_ledger->state->backupService(), &BackupService::workStarted, this, [&](int) {
        const QProgressDialog *dialog = m_screen->findChild<QProgressDialog *>();
        if (!dialog)
            return;
        labels << dialog->labelText();
        modal += dialog->windowModality() == Qt::WindowModal ? 1 : 0;
    });
    const QString target = m_ledger->env->filePath(QStringLiteral("progress.zip"));
    SettingsFileDialogs::saveChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    };
    Answered exported;
    // No button is passed, because only the progress dialog matters in this test.
    answerMessage(exported, nullptr);
    child<QPushButton>("exportBackupButton")->click();
    QVERIFY(exported.seen);
    SettingsFileDialogs::openChooser() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    };
    Answered imported;
    answerImport(QStringLiteral("Skip existing items"), imported);
    child<QPushButton>("importBackupButton")->click();
    QVERIFY(imported.seen);
    // One label for each direction, in the order they ran. modal must then be 2, one for each
    // dialog that blocked its window.
    QCOMPARE(labels,
        (QStringList { QStringLiteral("Writing the backup..."), QStringLiteral("Restoring the backup...") }));
    QCOMPARE(modal, 2);
    // The dialog has to be removed after each run; a leftover one would also be found by the next
    // lookup in place of the new dialog.
    QVERIFY(!m_screen->findChild<QProgressDialog *>());
}

void TestSettingsData::restoreBringsBackRowsDeletedWithTheAccount()
{
    QVERIFY(m_ledger->start());
    const Account account = m_ledger->addAccount(QStringLiteral("Savings"));
    TransactionRepository *transactions = m_ledger->state->transactionRepository();
    // Three rows with different deletion times around the account's 10:00:00. "Together" has the
    // same time, "Just before" is 5 seconds earlier and "Earlier" is 60 seconds earlier.
    const Transaction together = makeTransaction(account.id, QStringLiteral("Together"));
    const Transaction earlier = makeTransaction(account.id, QStringLiteral("Earlier"));
    const Transaction justBefore = makeTransaction(account.id, QStringLiteral("Just before"));
    for (const Transaction &t : { together, earlier, justBefore })
        QVERIFY(transactions->insert(t));
    Reconciliation reconciliation;
    reconciliation.id = SettingsTestLedger::newId();
    reconciliation.accountId = account.id;
    reconciliation.statementDate = QDate(2026, 1, 1);
    reconciliation.completedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_ledger->state->reconciliationRepository()->insert(reconciliation));

    setDeletedAt(QStringLiteral("accounts"), account.id, QStringLiteral("2026-01-10T10:00:00Z"));
    setDeletedAt(QStringLiteral("transactions"), together.id, QStringLiteral("2026-01-10T10:00:00Z"));
    setDeletedAt(QStringLiteral("transactions"), earlier.id, QStringLiteral("2026-01-10T09:59:00Z"));
    setDeletedAt(QStringLiteral("transactions"), justBefore.id, QStringLiteral("2026-01-10T09:59:55Z"));
    setDeletedAt(
        QStringLiteral("reconciliations"), reconciliation.id, QStringLiteral("2026-01-10T10:00:00Z"));

    // Built after the deletion times are written, so that refresh() finds the account among the
    // deleted ones.
    build();
    auto *list = child<QListWidget>("deletedAccountsList");
    QVERIFY(!child<QWidget>("deletedAccountsWidget")->isHidden());
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Savings"));
    list->setCurrentRow(0);
    QSignalSpy restored(m_screen.get(), &SettingsScreen::deletedAccountRestored);
    child<QPushButton>("restoreButton")->click();
    QCOMPARE(restored.count(), 1);

    QVERIFY(!m_ledger->state->accountRepository()->findById(account.id)->deletedAt);
    QVERIFY(!transactions->findById(together.id)->deletedAt);
    QVERIFY(!transactions->findById(justBefore.id)->deletedAt);
    // Deleted a full minute before the account, so it counts as a separate deletion and stays
    // deleted. The row from 5 seconds before came back, so the limit lies somewhere between those
    // two gaps.
    QVERIFY(transactions->findById(earlier.id)->deletedAt);
    QVERIFY(!m_ledger->state->reconciliationRepository()->findById(reconciliation.id)->deletedAt);
    // That was the last deleted account.
    QVERIFY(child<QWidget>("deletedAccountsWidget")->isHidden());
}

void TestSettingsData::restoreButtonFollowsSelection()
{
    QVERIFY(m_ledger->start());
    const Account first = m_ledger->addAccount(QStringLiteral("Alpha"));
    const Account second = m_ledger->addAccount(QStringLiteral("Beta"));
    QVERIFY(m_ledger->state->accountRepository()->softDelete(first.id));
    QVERIFY(m_ledger->state->accountRepository()->softDelete(second.id));
    build();
    auto *list = child<QListWidget>("deletedAccountsList");
    auto *restore = child<QPushButton>("restoreButton");
    QCOMPARE(list->count(), 2);
    // Nothing is selected after a refresh, so there is nothing to restore yet.
    QVERIFY(!restore->isEnabled());
    // Row 1 is Beta, the second account; the check on second.id below confirms that the selected
    // row decides which account is restored.
    list->setCurrentRow(1);
    QVERIFY(restore->isEnabled());
    restore->click();
    QVERIFY(!m_ledger->state->accountRepository()->findById(second.id)->deletedAt);
    QCOMPARE(list->count(), 1);
    // Restoring reloads the list and drops the selection. Alpha is still listed, but the button
    // must stay disabled until a row is chosen, so a second click cannot restore an account nobody
    // picked.
    QVERIFY(!restore->isEnabled());
    QVERIFY(!child<QWidget>("deletedAccountsWidget")->isHidden());
    // A further refresh with a row still in the list must not select it or enable the button.
    m_screen->refresh();
    QVERIFY(!restore->isEnabled());
}

QTEST_MAIN(TestSettingsData)
#include "tst_settingsdata.moc"
