/*
 * Checks what the transaction details dialog displays for a given transaction and what its buttons
 * change in storage. A test hands the dialog a Transaction, and the dialog turns the ids in it
 * into category names, account names and split lines. A click that leads to a message box needs a
 * DialogAnswerer armed beforehand, since the box runs while the click is still in progress. Stored
 * results are read back with findById() instead of being taken from the dialog's own copy.
 */
#include "AppState.h"
#include "DialogAnswerer.h"
#include "DialogTestUtil.h"
#include "DialogsFixture.h"
#include "ThemeManager.h"
#include "TransactionDetailsDialog.h"
#include "TransactionRepository.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A label that is not found yields a text naming it, so the QCOMPARE fails with a readable value
// instead of the test crashing on a null pointer.
QString labelText(QWidget *dialog, const char *name)
{
    QLabel *label = field<QLabel>(dialog, name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Answers the delete question with Yes and then the failure message that
// follows it (both open while the click is still being handled).
void confirmThenAcknowledge(DialogAnswerer &confirm, DialogAnswerer &failure)
{
    // The second answerer is armed inside the first one's callback, just before Yes is clicked.
    // Earlier, both would be waiting when the question opens; later is too late, because the click
    // itself leads into the failure message. failure is captured by reference, so it must live
    // until the callback has run.
    confirm.answerNext([&failure](QWidget *w) {
        failure.pressNext(QMessageBox::Ok);
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
}

} // namespace

class TestTransactionDetailsDialog final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void amountTextAndColour_data()
    {
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // A payment shows a minus, a space and the unsigned amount: -4510 becomes "- $45.10".
        // Deposits carry no sign. The colour depends on sign and theme together, which gives the
        // first four rows.
        QTest::newRow("payment light") << Currency::USD << Q_INT64_C(-4510) << false << "- $45.10"
                                       << "#C62828";
        QTest::newRow("deposit light") << Currency::USD << Q_INT64_C(4510) << false << "$45.10"
                                       << "#2E7D32";
        QTest::newRow("payment dark") << Currency::USD << Q_INT64_C(-4510) << true << "- $45.10"
                                      << "#FF8A80";
        QTest::newRow("deposit dark") << Currency::USD << Q_INT64_C(4510) << true << "$45.10"
                                      << "#66BB6A";
        // Zero is treated like a deposit: no minus, and the same colour.
        QTest::newRow("zero") << Currency::USD << Q_INT64_C(0) << false << "$0.00"
                              << "#2E7D32";
        // Yen amounts have no decimals, so 1500 is ¥1,500, while 123456 euro cents are €1,234.56.
        QTest::newRow("whole yen") << Currency::JPY << Q_INT64_C(-1500) << false << "- ¥1,500"
                                   << "#C62828";
        QTest::newRow("euro cents") << Currency::EUR << Q_INT64_C(123456) << false << "€1,234.56"
                                    << "#2E7D32";
    }

    void amountTextAndColour()
    {
        QFETCH(Currency, currency);
        QFETCH(qint64, amount);
        QFETCH(bool, dark);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        // The theme is set before the dialog is built, because the style sheet is read straight
        // after construction and nothing here waits for a theme change to be picked up.
        fixture.app()->themeManager()->setTheme(dark ? ThemeManager::Dark : ThemeManager::Light);
        const QString account = fixture.addAccount(QStringLiteral("Main"), currency);
        const Transaction t
            = fixture.addTransaction(account, QDate(2024, 3, 1), QStringLiteral("Grocer"), amount);
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(labelText(&dialog, "amountValue"), text);
        QVERIFY(field<QLabel>(&dialog, "amountValue")->styleSheet().contains(colour));
        QVERIFY(
            field<QLabel>(&dialog, "amountValue")->styleSheet().contains(QStringLiteral("font-weight: 600")));
        fixture.app()->themeManager()->setTheme(ThemeManager::Light);
    }

    void fieldsAndDashes()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString other = fixture.addAccount(QStringLiteral("Savings"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        // This transaction is not stored. The dialog takes its fields from the object it is
        // handed, and just the accounts and the category have to exist for their names to be
        // found.
        Transaction t;
        t.accountId = account;
        t.date = QDate(2024, 3, 1);
        t.payee = QStringLiteral("<b>Evil</b> & Co");
        t.amount = -100;
        t.categoryId = food;
        t.transferDestAccountId = other;
        // An invalid creation time must show as a dash, while the valid update time must not.
        t.createdAt = QDateTime();
        t.updatedAt = QDateTime(QDate(2024, 3, 2), QTime(10, 0), Qt::UTC);
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Transaction Details"));
        QCOMPARE(labelText(&dialog, "dateValue"), QLocale().toString(QDate(2024, 3, 1), QLocale::LongFormat));
        // Outside text is shown as it is, never as markup.
        QCOMPARE(labelText(&dialog, "payeeValue"), t.payee);
        QCOMPARE(field<QLabel>(&dialog, "payeeValue")->textFormat(), Qt::PlainText);
        QCOMPARE(labelText(&dialog, "categoryValue"), QStringLiteral("Food"));
        QCOMPARE(labelText(&dialog, "memoValue"), QStringLiteral("\u2014"));
        QCOMPARE(labelText(&dialog, "checkNumberValue"), QStringLiteral("\u2014"));
        QCOMPARE(labelText(&dialog, "transferValue"), QStringLiteral("Savings"));
        QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Uncleared"));
        QCOMPARE(labelText(&dialog, "enteredLabel"), QStringLiteral("Entered: \u2014"));
        QVERIFY(labelText(&dialog, "modifiedLabel").startsWith(QStringLiteral("Last modified: ")));
        QVERIFY(!labelText(&dialog, "modifiedLabel").contains(QStringLiteral("\u2014")));
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        // The payee could appear in further labels of the dialog, so each label with that text is
        // checked for plain text, not just payeeValue.
        for (QLabel *label : labels) {
            if (label->text() == t.payee)
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QVERIFY(dialog.minimumWidth() >= 480 && dialog.minimumHeight() >= 420);
    }

    void missingReferences()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        Transaction t = fixture.addTransaction(account, QDate(2024, 3, 1), QStringLiteral("X"), -1);
        // The ids are changed only in this copy, after storing, and point at nothing. The two
        // fallbacks differ: an unknown category becomes a dash, while an unknown account shows its
        // raw id.
        t.categoryId = QStringLiteral("no-such-category");
        t.transferDestAccountId = QStringLiteral("no-such-account");
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(labelText(&dialog, "categoryValue"), QStringLiteral("\u2014"));
        QCOMPARE(labelText(&dialog, "transferValue"), QStringLiteral("no-such-account"));
    }

    void splitLinesListed()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString home = fixture.addCategory(QStringLiteral("Home"));
        Transaction t;
        t.accountId = account;
        t.date = QDate(2024, 3, 1);
        t.payee = QStringLiteral("Market");
        t.amount = -4510;
        t.isSplit = true;
        // The returned copy is kept because the split lines are attached through its id.
        t = fixture.addTransaction(t);
        // Lines are stored with the sign of the payment but listed without it: -3000 shows as
        // $30.00 and -1510 as $15.10. Together they make the $45.10 total.
        fixture.addSplitLine(t.id, food, -3000, QStringLiteral("weekly shop"));
        fixture.addSplitLine(t.id, home, -1510);
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(labelText(&dialog, "categoryValue"), QStringLiteral("\u2014Split\u2014"));
        QVERIFY(field<QLabel>(&dialog, "splitHeading"));
        QStringList categories;
        QStringList amounts;
        // The split rows repeat the same object names, so a lookup by name would give one label
        // only. Going through all labels collects each row, and as the lists are compared in
        // order, the rows must also keep the order in which the lines were added.
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->objectName() == QLatin1String("splitCategory"))
                categories << label->text();
            if (label->objectName() == QLatin1String("splitAmount"))
                amounts << label->text();
        }
        QCOMPARE(categories, (QStringList { QStringLiteral("Food"), QStringLiteral("Home") }));
        QCOMPARE(amounts, (QStringList { QStringLiteral("$30.00"), QStringLiteral("$15.10") }));
        QCOMPARE(labelText(&dialog, "splitMemo"), QStringLiteral("weekly shop"));
        QCOMPARE(labelText(&dialog, "splitTotal"), QStringLiteral("$45.10"));
        QCOMPARE(field<QLabel>(&dialog, "splitTotal")->font().weight(), QFont::Weight(600));
    }

    void splitWithoutLines()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        Transaction t;
        t.accountId = fixture.addAccount(QStringLiteral("Main"));
        t.date = QDate(2024, 3, 1);
        t.payee = QStringLiteral("Market");
        t.amount = -10;
        // The split flag is set but no lines are stored; the dialog then shows a note in place of
        // a list.
        t.isSplit = true;
        t = fixture.addTransaction(t);
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(labelText(&dialog, "noSplitLines"), QStringLiteral("(no split lines on record)"));
    }

    void toggleClearedIsStored()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const Transaction t
            = fixture.addTransaction(account, QDate(2024, 3, 1), QStringLiteral("Shop"), -500);
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The button names the action it will take, so its text is the opposite of the status
        // label: "Mark Cleared" beside "Uncleared". Both have to change together on each toggle.
        auto *mark = field<QPushButton>(&dialog, "markButton");
        QCOMPARE(mark->text(), QStringLiteral("Mark Cleared"));
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Cleared"));
        QCOMPARE(mark->text(), QStringLiteral("Mark Uncleared"));
        QVERIFY(dialog.isVisible());
        // Read again from the repository, because the dialog's labels would not reveal a change
        // that was never written.
        std::optional<Transaction> stored = fixture.app()->transactionRepository()->findById(t.id);
        QVERIFY(stored && stored->cleared);
        QCOMPARE(stored->syncStatus, SyncStatus::Pending);

        // Space presses the focused button, which covers the keyboard way in as well as the switch
        // back to uncleared.
        mark->setFocus();
        QTest::keyClick(mark, Qt::Key_Space);
        QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Uncleared"));
        stored = fixture.app()->transactionRepository()->findById(t.id);
        QVERIFY(stored && !stored->cleared);
    }

    void toggleFailureIsReported()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const Transaction t
            = fixture.addTransaction(account, QDate(2024, 3, 1), QStringLiteral("Shop"), -500);
        // The trigger aborts an UPDATE of any row in the transactions table, so the toggle's write
        // fails with a real database error. Inserts and reads are not affected.
        QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER block_update BEFORE UPDATE ON transactions BEGIN "
                                            "SELECT RAISE(ABORT, 'blocked'); END")));
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer answerer;
        // Armed before the click: the message box opens inside mouseClick(), which would otherwise
        // not return.
        answerer.pressNext(QMessageBox::Ok);
        QTest::mouseClick(field<QPushButton>(&dialog, "markButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Could Not Save"));
        // After a failed write the label, the button and transaction() must all still give the old
        // state, so nothing claims a change that is not in storage.
        QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Uncleared"));
        QCOMPARE(field<QPushButton>(&dialog, "markButton")->text(), QStringLiteral("Mark Cleared"));
        QVERIFY(!dialog.transaction().cleared);
        QVERIFY(dialog.isVisible());
    }

    void reconciledHasNoMarkButton()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        Transaction t;
        t.accountId = fixture.addAccount(QStringLiteral("Main"));
        t.date = QDate(2024, 3, 1);
        // Both flags are set, and reconciled wins over cleared in the status text. The button is
        // not just disabled: no widget of that name may exist.
        t.cleared = true;
        t.reconciled = true;
        TransactionDetailsDialog dialog(fixture.app(), t);
        QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Reconciled"));
        QVERIFY(!field<QPushButton>(&dialog, "markButton"));
    }

    void editRequested()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const Transaction t = fixture.addTransaction(
            fixture.addAccount(QStringLiteral("Main")), QDate(2024, 3, 1), QStringLiteral("A"), 1);
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(field<QPushButton>(&dialog, "editButton"), Qt::LeftButton);
        // Edit closes with Accepted, and so does a successful delete. A caller has to ask
        // editRequested() and wasDeleted() to tell the two apart.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.editRequested());
        QVERIFY(!dialog.wasDeleted());
    }

    void closeRejects()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const Transaction t = fixture.addTransaction(
            fixture.addAccount(QStringLiteral("Main")), QDate(2024, 3, 1), QStringLiteral("A"), 1);
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return in a QDialog clicks the default button, so with Close as the default a stray
        // Return neither edits nor deletes.
        QVERIFY(field<QPushButton>(&dialog, "closeButton")->isDefault());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.editRequested());
    }

    void deleteAnsweredNoKeepsEverything()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const Transaction t = fixture.addTransaction(fixture.addAccount(QStringLiteral("Main")),
            QDate(2024, 3, 1), QStringLiteral("<i>Shop</i>"), -1234);
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer answerer;
        // Starts as AutoText, so the PlainText check below fails if the callback never sets it.
        Qt::TextFormat format = Qt::AutoText;
        // A callback is used instead of pressNext() because the text format has to be read while
        // the box is still open.
        answerer.answerNext([&format](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            format = box->textFormat();
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(field<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Delete Transaction"));
        // The payee's markup appears literally, and -1234 is quoted without its sign as $12.34.
        QCOMPARE(answerer.lastText(), QStringLiteral("Delete \"<i>Shop</i>\" for $12.34?"));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.wasDeleted());
        // Deletion is recorded in deletedAt and the row itself stays, so an unset deletedAt is
        // what shows that nothing was deleted.
        QVERIFY(!fixture.app()->transactionRepository()->findById(t.id)->deletedAt);
    }

    void deleteTransferDeletesBothLegs()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString checking = fixture.addAccount(QStringLiteral("Checking"));
        const QString savings = fixture.addAccount(QStringLiteral("Savings"));
        // Each leg stores the other's id in transferLinkId, so both ids must be made before either
        // leg is filled in. The amounts are opposite: 20000 cents leave one account and enter the
        // other.
        Transaction out;
        out.id = DialogsFixture::newId();
        Transaction in;
        in.id = DialogsFixture::newId();
        out.accountId = checking;
        out.date = QDate(2024, 3, 1);
        out.payee = QStringLiteral("Transfer to Savings");
        out.amount = -20000;
        out.transferLinkId = in.id;
        out.transferDestAccountId = savings;
        in.accountId = savings;
        in.date = out.date;
        in.payee = QStringLiteral("Transfer from Checking");
        in.amount = 20000;
        in.transferLinkId = out.id;
        in.transferDestAccountId = checking;
        fixture.addTransaction(out);
        fixture.addTransaction(in);

        TransactionDetailsDialog dialog(fixture.app(), out);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Yes);
        QTest::mouseClick(field<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastText(),
            QStringLiteral("Delete transfer \"Transfer to Savings\" for $200.00?\n\n"
                           "Both sides of the transfer will be deleted."));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.wasDeleted());
        // findById() still returns deleted rows, so the optional has a value here and deletedAt
        // tells the outcome.
        QVERIFY(fixture.app()->transactionRepository()->findById(out.id)->deletedAt);
        QVERIFY(fixture.app()->transactionRepository()->findById(in.id)->deletedAt);
    }

    // When this leg cannot be deleted, the other leg stays as well and the
    // dialog says so instead of closing.
    void deleteFailureKeepsBothLegs()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString checking = fixture.addAccount(QStringLiteral("Checking"));
        const QString savings = fixture.addAccount(QStringLiteral("Savings"));
        Transaction out;
        out.id = DialogsFixture::newId();
        Transaction in;
        in.id = DialogsFixture::newId();
        out.accountId = checking;
        out.date = QDate(2024, 3, 1);
        out.payee = QStringLiteral("Transfer to Savings");
        out.amount = -20000;
        out.transferLinkId = in.id;
        in.accountId = savings;
        in.date = out.date;
        in.payee = QStringLiteral("Transfer from Checking");
        in.amount = 20000;
        in.transferLinkId = out.id;
        fixture.addTransaction(out);
        fixture.addTransaction(in);
        // A delete sets deletedAt through an UPDATE, so a BEFORE UPDATE trigger can block it. The
        // WHEN clause limits the trigger to the opened leg: the update of the other leg goes
        // through first, and only a rollback can bring that one back. Blocking both rows would
        // fail at the first update and leave the rollback untested.
        QVERIFY(fixture.exec(
            QStringLiteral("CREATE TRIGGER block_out BEFORE UPDATE ON transactions WHEN OLD.id = '%1' "
                           "BEGIN SELECT RAISE(ABORT, 'blocked'); END")
                .arg(out.id)));

        TransactionDetailsDialog dialog(fixture.app(), out);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer confirm;
        DialogAnswerer failure;
        confirmThenAcknowledge(confirm, failure);
        QTest::mouseClick(field<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(confirm.answered());
        QTRY_VERIFY(failure.answered());
        QCOMPARE(failure.lastTitle(), QStringLiteral("Could Not Delete"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.wasDeleted());
        const std::optional<Transaction> storedOut = fixture.app()->transactionRepository()->findById(out.id);
        const std::optional<Transaction> storedIn = fixture.app()->transactionRepository()->findById(in.id);
        QVERIFY(storedOut && !storedOut->deletedAt);
        // The other leg was deleted first and came back with the rollback.
        QVERIFY(storedIn && !storedIn->deletedAt);
    }

    void deleteSingleFailureIsReported()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        // A row that was never stored cannot be deleted.
        Transaction t;
        // The id is new and belongs to no row, so the delete finds nothing to change. No trigger
        // is needed to make it fail.
        t.id = DialogsFixture::newId();
        t.accountId = fixture.addAccount(QStringLiteral("Main"));
        t.date = QDate(2024, 3, 1);
        TransactionDetailsDialog dialog(fixture.app(), t);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer confirm;
        DialogAnswerer failure;
        confirmThenAcknowledge(confirm, failure);
        QTest::mouseClick(field<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(confirm.answered());
        QTRY_VERIFY(failure.answered());
        QCOMPARE(failure.lastText(), QStringLiteral("The transaction could not be deleted."));
        // The dialog stays open with wasDeleted() false, so a caller does not treat the
        // transaction as gone.
        QVERIFY(!dialog.wasDeleted());
        QVERIFY(dialog.isVisible());
    }
};

// This defines a main() of its own, so the file has to be built as a separate test program.
QTEST_MAIN(TestTransactionDetailsDialog)
#include "tst_transactiondetailsdialog.moc"
