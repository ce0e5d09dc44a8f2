/*
 * Drives the recurring transactions screen against a database fixture and checks what the user
 * would see, what ends up stored and which signals are sent. A test builds its own LedgerFixture,
 * fills it, creates the screen from the fixture's application state and calls refresh() so that
 * the model holds the stored items. Menus and message boxes block their caller, so whatever closes
 * them has to be armed before the call that opens them. Checks that use cell positions also need
 * the window shown and exposed first. Tests share no ledger data, and the application palette,
 * which outlives a test, is put back by a guard.
 */
#include "AppState.h"
#include "DialogAnswerer.h"
#include "InterfaceLanguage.h"
#include "LedgerFixture.h"
#include "RecurringModel.h"
#include "RecurringRepository.h"
#include "RecurringScreen.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What a context menu held while it was open. texts and enabled run in parallel: entry i of one
// belongs to entry i of the other, and separators appear in neither.
struct MenuState
{
    // Stays false when no popup came up, which tells a suppressed menu from one without entries.
    bool shown = false;
    QStringList texts;
    QList<bool> enabled;
};

// Runs the screen's context menu at the given viewport position, records its
// entries and picks the entry with the given text (or closes it).
MenuState runMenu(RecurringScreen *screen, QPoint pos, const QString &pick = QString())
{
    // Shared ownership, because a queued timer may still hold the state and the counter after this
    // function has returned.
    auto state = std::make_shared<MenuState>();
    // Limits the polling: 200 tries at 10 ms intervals give a menu about two seconds to appear.
    auto remaining = std::make_shared<int>(200);
    auto poll = std::make_shared<std::function<void()>>();
    // Each queued copy reaches the function weakly: a strong capture would
    // keep the function alive through itself for good.
    const std::weak_ptr<std::function<void()>> weakPoll = poll;
    *poll = [state, remaining, weakPoll, pick] {
        // An open menu runs its own event loop inside onContextMenu(), so the timer is served
        // there and finds the menu as the active popup.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            // lock() gives null once runMenu() has returned and released the function, so a late
            // timer ends here instead of queuing another.
            const auto again = weakPoll.lock();
            if (again && --*remaining > 0)
                QTimer::singleShot(10, *again);
            return;
        }
        state->shown = true;
        QAction *chosen = nullptr;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            // The text keeps its mnemonic ampersand, so pick has to be written as "&Confirm" and
            // not "Confirm".
            state->texts.append(action->text());
            state->enabled.append(action->isEnabled());
            if (action->text() == pick)
                chosen = action;
        }
        // Either branch has to end the menu, or onContextMenu() would not return. Return triggers
        // the active entry as it would for a keyboard user, and close() leaves without choosing
        // anything.
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    };
    // Queued before the menu is opened, since the call that opens it does not return until the
    // menu is gone.
    QTimer::singleShot(0, *poll);
    screen->onContextMenu(pos);
    // The menu was not opened: let the poll run out quietly.
    *remaining = 0;
    // Returned as a copy, so the caller's result does not depend on the shared state.
    return *state;
}

// Gives the middle of the row's payee cell in viewport coordinates, which both runMenu() and the
// simulated mouse events expect. The view has to be laid out, or the rectangle does not match what
// is on screen.
QPoint cellCentre(QTableView *view, int row)
{
    return view->visualRect(view->model()->index(row, 1)).center();
}

// Changes the application's window colour for its own lifetime, so that a test can run as if under
// a light or dark theme. The destructor also runs when a failed QVERIFY or QCOMPARE returns early,
// so the colour does not leak into later tests.
class PaletteGuard
{
public:
    // The old palette is saved in the initialiser list, before setPalette() replaces it.
    explicit PaletteGuard(const QColor &window) : m_saved(QApplication::palette())
    {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
    }
    ~PaletteGuard() { QApplication::setPalette(m_saved); }
    // A copy would restore the palette a second time and could undo a change made in between.
    PaletteGuard(const PaletteGuard &) = delete;
    PaletteGuard &operator=(const PaletteGuard &) = delete;

private:
    QPalette m_saved;
};

} // namespace

// Qt Test runs the private slots as tests. initTestCase() goes first and once, and a slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending, which
// then runs once per row.
class TestRecurringScreen final : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts contain formatted dates and amounts such as "-$1,200.00", which would
    // differ under another machine's locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void emptyList()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        RecurringScreen screen(fx.app());
        screen.refresh();
        QCOMPARE(screen.model()->rowCount(), 0);
        QCOMPARE(screen.model()->columnCount(), 7);
        // With nothing due the label is blank rather than showing a zero count.
        QVERIFY(child<QLabel>(&screen, "dueLabel")->text().isEmpty());
        QCOMPARE(screen.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Next Due"));
        // The vertical header offers no data, so rows carry no numbers.
        QVERIFY(!screen.model()->headerData(0, Qt::Vertical).isValid());
    }

    // Checks texts, colours and menu entries for three kinds of item: due, inactive with a past
    // date, and active but not yet due. Only the first may be confirmed or skipped.
    void dueAndInactiveRows()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const QDate today = QDate::currentDate();
        // Amounts are in cents, so -120000 reads "-$1,200.00". The items are added out of date
        // order on purpose, to show that the model's order does not come from insertion.
        fx.addRecurring(account, QStringLiteral("Rent"), -120000, today);
        // The final false makes the item inactive. Its date is ten days past, so only the flag
        // keeps it from counting as due.
        fx.addRecurring(account, QStringLiteral("Old gym"), -3000, today.addDays(-10), false);
        fx.addRecurring(account, QStringLiteral("Salary"), 250000, today.addDays(5));

        RecurringScreen screen(fx.app());
        screen.resize(700, 500);
        screen.show();
        // The menu checks further down take cell rectangles and the viewport height from the view,
        // which need an exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.refresh();
        RecurringModel *model = screen.model();
        QCOMPARE(model->rowCount(), 3);
        // Ordered by next due date: inactive (10 days ago), rent (today), salary.
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Old gym"));
        QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("Inactive"));
        QCOMPARE(model->index(0, 6).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        // The due colour needs an active item: this date has passed, yet the cell has no colour of
        // its own.
        QVERIFY(!model->index(0, 4).data(Qt::ForegroundRole).isValid());
        // The same green as the label's "#008800", since 136 is 0x88.
        QCOMPARE(model->index(1, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
        QCOMPARE(model->index(1, 4).data().toString(), today.toString(QStringLiteral("M/d/yyyy")));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Checking"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("-$1,200.00"));
        QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("Monthly"));
        QCOMPARE(model->index(1, 5).data().toString(), QStringLiteral("No"));
        QCOMPARE(model->index(2, 6).data().toString(), QStringLiteral("Active"));
        QCOMPARE(model->index(2, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        // Two of the three dates are today or earlier, but the inactive one is left out of the
        // count.
        QCOMPARE(child<QLabel>(&screen, "dueLabel")->text(), QStringLiteral("(1 due)"));
        {
            // One due item is one, in a language that counts it so.
            const InterfaceLanguage french(QStringLiteral("fr"));
            QVERIFY(french.isValid());
            // The label text is built during a refresh, so a change of language shows only after
            // one. The refresh after this block does the same for the way back.
            screen.refresh();
            QCOMPARE(child<QLabel>(&screen, "dueLabel")->text(), QStringLiteral("(1 \u00e9chue)"));
        }
        screen.refresh();
        QCOMPARE(child<QLabel>(&screen, "dueLabel")->styleSheet(), QStringLiteral("color: #008800;"));

        auto *view = child<QTableView>(&screen, "recurringView");
        const MenuState inactive = runMenu(&screen, cellCentre(view, 0));
        QVERIFY(inactive.shown);
        QCOMPARE(inactive.texts,
            (QStringList { QStringLiteral("&Edit"), QStringLiteral("&Confirm"), QStringLiteral("&Skip"),
                QStringLiteral("&Delete") }));
        // The flags follow the order Edit, Confirm, Skip, Delete. An inactive item can still be
        // edited or deleted.
        QCOMPARE(inactive.enabled, (QList<bool> { true, false, false, true }));
        const MenuState due = runMenu(&screen, cellCentre(view, 1));
        QCOMPARE(due.enabled, (QList<bool> { true, true, true, true }));
        const MenuState later = runMenu(&screen, cellCentre(view, 2));
        // Salary is active but due in five days, so it gets the same entries as the inactive item.
        QCOMPARE(later.enabled, (QList<bool> { true, false, false, true }));

        // The empty area below the rows shows nothing.
        const MenuState none = runMenu(&screen, QPoint(10, view->viewport()->height() - 5));
        QVERIFY(!none.shown);
    }

    // An empty colour means that the cell must offer no foreground at all, leaving the text to the
    // view's palette. The currency travels as an int and is cast back in the test.
    void amountColoursAndCurrencies_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<int>("currency");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("light negative") << QColor(Qt::white) << int(Currency::USD) << Q_INT64_C(-500)
                                        << QStringLiteral("-$5.00") << QStringLiteral("#c62828");
        // The amount is the same as in the row before. Only the window colour differs, and on the
        // dark one the red has to be lighter.
        QTest::newRow("dark negative") << QColor(20, 20, 20) << int(Currency::USD) << Q_INT64_C(-500)
                                       << QStringLiteral("-$5.00") << QStringLiteral("#ff8a80");
        QTest::newRow("positive") << QColor(Qt::white) << int(Currency::USD) << Q_INT64_C(500)
                                  << QStringLiteral("$5.00") << QString();
        // Yen has no minor unit, so 1500 stays 1,500, while the same stored number in euros reads
        // 15.00.
        QTest::newRow("yen") << QColor(Qt::white) << int(Currency::JPY) << Q_INT64_C(1500)
                             << QStringLiteral("¥1,500") << QString();
        QTest::newRow("euro") << QColor(Qt::white) << int(Currency::EUR) << Q_INT64_C(1500)
                              << QStringLiteral("€15.00") << QString();
    }

    void amountColoursAndCurrencies()
    {
        QFETCH(QColor, window);
        QFETCH(int, currency);
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        // Declared after the fixture and before the screen, so on the way out the screen goes
        // first, then the palette is restored, then the fixture ends.
        const PaletteGuard guard(window); // after the theme manager set its own
        const QString account = fx.addAccount(QStringLiteral("A"), Currency(currency));
        fx.addRecurring(account, QStringLiteral("Item"), amount, QDate::currentDate().addDays(3));
        RecurringScreen screen(fx.app());
        screen.refresh();
        const QModelIndex index = screen.model()->index(0, 2);
        QCOMPARE(index.data().toString(), text);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (colour.isEmpty())
            QVERIFY(!foreground.isValid());
        else
            QCOMPARE(foreground.value<QColor>().name(), colour);
    }

    // An item whose account row is gone must still be listed, so that the user can see and remove
    // it.
    void missingAccountKeepsTheRow()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Doomed"), Currency::EUR);
        fx.addRecurring(account, QStringLiteral("Item"), -100, QDate::currentDate().addDays(3));
        // With enforcement on, SQLite would refuse the deletion or apply the key's delete action,
        // and the orphaned item could not be set up.
        fx.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        QVERIFY(fx.exec(QStringLiteral("DELETE FROM accounts")));
        RecurringScreen screen(fx.app());
        screen.refresh();
        QCOMPARE(screen.model()->rowCount(), 1);
        QCOMPARE(screen.model()->index(0, 0).data().toString(), QString());
        // The currency is known only through the account, so the amount falls back to dollars
        // although the account was in euros.
        QCOMPARE(screen.model()->index(0, 2).data().toString(), QStringLiteral("-$1.00"));
        fx.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    // Presses the button once with nothing due and once with one due item. The first press must
    // neither send the signal nor reload the model.
    void confirmAllDue()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addRecurring(account, QStringLiteral("Later"), -100, QDate::currentDate().addDays(3));
        RecurringScreen screen(fx.app());
        screen.refresh();
        QSignalSpy posted(&screen, &RecurringScreen::transactionsChanged);
        QSignalSpy resets(screen.model(), &QAbstractItemModel::modelReset);
        auto *button = child<QPushButton>(&screen, "confirmAllButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(posted.count(), 0);
        QCOMPARE(resets.count(), 0);

        // Added without a refresh(), so the model has not seen it. The press must still find it,
        // which means that due items are looked up at that moment and not taken from the displayed
        // rows.
        fx.addRecurring(account, QStringLiteral("Rent"), -1000, QDate::currentDate());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(posted.count(), 1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(fx.app()->transactionRepository()->findByAccount(account).size(), 1);
        // Confirming moved the item to its next date, so nothing is due any more.
        QVERIFY(child<QLabel>(&screen, "dueLabel")->text().isEmpty());
    }

    // Both actions move the due date on by one month, but only confirming posts a transaction. A
    // due date of 10 March becomes 10 April after the confirm and 10 May after the skip.
    void confirmAndSkipSelected()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const QDate today = QDate::currentDate();
        const RecurringTransaction rent = fx.addRecurring(account, QStringLiteral("Rent"), -1000, today);
        RecurringScreen screen(fx.app());
        screen.resize(700, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.refresh();
        auto *view = child<QTableView>(&screen, "recurringView");
        QSignalSpy posted(&screen, &RecurringScreen::transactionsChanged);

        // Without a current row the call must do nothing, neither post nor crash.
        screen.confirmSelected(); // no current row
        QCOMPARE(posted.count(), 0);

        runMenu(&screen, cellCentre(view, 0), QStringLiteral("&Confirm"));
        QCOMPARE(posted.count(), 1);
        QCOMPARE(fx.app()->transactionRepository()->findByAccount(account).size(), 1);
        QCOMPARE(fx.app()->recurringRepository()->findById(rent.id)->nextDueDate, today.addMonths(1));

        // skipSelected() works on the view's current row, so the row is set explicitly after the
        // confirm has changed the list.
        view->setCurrentIndex(screen.model()->index(0, 1));
        screen.skipSelected();
        // The count is still the one from the confirm: a skip leaves the registers alone and so
        // sends no signal.
        QCOMPARE(posted.count(), 1);
        QCOMPARE(fx.app()->recurringRepository()->findById(rent.id)->nextDueDate, today.addMonths(2));
        QCOMPARE(fx.app()->transactionRepository()->findByAccount(account).size(), 1);
    }

    void deleteAsks()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // The payee contains markup characters, to show that the question carries them unchanged
        // in its text.
        const RecurringTransaction item
            = fx.addRecurring(account, QStringLiteral("<b>Gym</b>"), -1000, QDate::currentDate().addDays(2));
        RecurringScreen screen(fx.app());
        screen.refresh();
        auto *view = child<QTableView>(&screen, "recurringView");
        view->setCurrentIndex(screen.model()->index(0, 1));

        DialogAnswerer no;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Armed before deleteSelected(), which waits for the message box. The default button is
        // noted while the box still exists and compared after it has closed.
        no.answerNext([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        screen.deleteSelected();
        QVERIFY(no.answered());
        QCOMPARE(no.lastTitle(), QStringLiteral("Delete"));
        QCOMPARE(no.lastText(), QStringLiteral("Delete recurring \"<b>Gym</b>\"?"));
        // No is the default, so that a stray Return does not delete the item.
        QCOMPARE(defaultButton, QMessageBox::No);
        QCOMPARE(screen.model()->rowCount(), 1);

        DialogAnswerer yes;
        yes.pressNext(QMessageBox::Yes);
        // The refusal left the row current, so this second call asks about the same item.
        screen.deleteSelected();
        QVERIFY(yes.answered());
        QCOMPARE(screen.model()->rowCount(), 0);
        // The deletion is soft: the item leaves the list, but its record stays in the database
        // with a deletion time.
        QVERIFY(fx.app()->recurringRepository()->findById(item.id)->deletedAt.has_value());
    }

    void doubleClickOpensTheEditForm()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addRecurring(account, QStringLiteral("Rent"), -1000, QDate::currentDate().addDays(2));
        RecurringScreen screen(fx.app());
        screen.resize(700, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.refresh();
        auto *view = child<QTableView>(&screen, "recurringView");

        const QPoint empty(10, view->viewport()->height() - 5);
        // An item view reports a double click only on the index that was pressed before, so a
        // press is sent ahead of the double click here and below.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, empty);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        DialogAnswerer answerer;
        answerer.answerNext([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cellCentre(view, 0));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, 0));
        // Runs the event loop while waiting, so it does not matter whether the form opens within
        // the click or shortly after.
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastClassName(), QStringLiteral("RecurringFormDialog"));
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Edit Recurring Transaction"));
    }

    void failedSaveSaysSo_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new item") << false;
        QTest::newRow("edited item") << true;
    }

    // Makes the database refuse the write and checks that the user is told and that the stored
    // item keeps its old values, for a new item as well as an edited one.
    void failedSaveSaysSo()
    {
        QFETCH(bool, editing);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // Stored before the triggers exist, because they would refuse this insert too.
        const RecurringTransaction stored
            = fx.addRecurring(account, QStringLiteral("Rent"), -120000, QDate::currentDate().addDays(3));
        // RAISE(ABORT) makes the statement fail and undoes what it did. A temporary trigger
        // belongs to the connection, so it vanishes with it.
        QVERIFY(fx.exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse_insert BEFORE INSERT ON recurring_transactions "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        QVERIFY(fx.exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse_update BEFORE UPDATE ON recurring_transactions "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        RecurringScreen screen(fx.app());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.refresh();

        DialogAnswerer form;
        // A second answerer, armed only from inside the form's answer. Armed earlier, it could
        // take the form itself for the box it is waiting for.
        DialogAnswerer warning;
        form.answerNext([&warning](QWidget *w) {
            auto *payee = w->findChild<QLineEdit *>(QStringLiteral("payeeEdit"));
            payee->setText(QStringLiteral("Gym"));
            qobject_cast<QDialog *>(w)->accept();
            // The next modal box is the message about the failed write.
            warning.pressNext(QMessageBox::Ok);
        });
        // The 0 is the row of the only item in the model.
        if (editing)
            screen.showEditForm(0);
        else
            screen.showNewForm();
        QVERIFY(form.answered());
        QTRY_VERIFY(warning.answered());
        QCOMPARE(warning.lastTitle(), QStringLiteral("Could Not Save"));
        QCOMPARE(warning.lastText(), QStringLiteral("The recurring transaction could not be saved."));
        // One row with the old payee proves both cases: the refused insert added nothing and the
        // refused update changed nothing.
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 1);
        QCOMPARE(fx.scalar(QStringLiteral("SELECT payee FROM recurring_transactions")), stored.payee);
    }
};

// The test class is declared in a source file, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestRecurringScreen)
#include "tst_recurringscreen.moc"
