/*
 * Tests the categories window and its tree model. The model tests feed hand-made categories
 * straight into a CategoryTreeModel, while the others work a real screen on a fresh ledger and
 * then compare what the tree shows with what the repositories hold. The screen's actions open
 * modal dialogs, so a test arms a DialogAnswerer first, calls the action, and checks afterwards
 * that the dialog was answered. Rows are looked up by name again after a change, because a model
 * index does not stay valid when the tree is rebuilt.
 */
#include "CategoriesScreen.h"
#include "CategoryTreeModel.h"

#include "CategoryRepository.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "RecurringRepository.h"
#include "SettingsTestLedger.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Fills in just what the tree needs. The other fields keep their defaults, which is enough because
// these categories go to the model and not to the database.
Category makeCategory(const QString &id, const QString &name, const QString &parentId = QString())
{
    Category category;
    category.id = id;
    category.name = name;
    category.parentId = parentId;
    return category;
}

// Index of the row shown with that name, searched through the view's model.
QModelIndex findShown(const QAbstractItemModel *model, const QString &name, const QModelIndex &parent = {})
{
    // The search is depth first: the children of a row are looked at before its next sibling, and
    // the first match wins. The index belongs to the model passed in, so with view()->model() it
    // can be handed straight to the view. No match gives an invalid index.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = findShown(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Opens the context menu at pos and returns its action texts (the menu is
// closed again without choosing anything).
QStringList contextMenuTexts(QTreeView *view, const QPoint &pos)
{
    QStringList texts;
    bool seen = false;
    // A std::function is used because the lambda has to name itself to be scheduled again. It
    // holds the locals by reference, so it relies on the emit below not returning until the menu
    // has closed: the timers run inside the menu's own event loop.
    std::function<void()> poll;
    int remaining = 300;
    poll = [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                // Separators are left out, so the expected lists name commands only.
                if (!action->isSeparator())
                    texts.append(action->text());
            }
            seen = true;
            menu->close();
            return;
        }
        // With 300 tries and 10 ms between them the wait ends after about three seconds, so a menu
        // that does not appear cannot keep the polling going forever.
        if (--remaining > 0)
            QTimer::singleShot(10, poll);
    };
    QTimer::singleShot(0, poll);
    emit view->customContextMenuRequested(pos);
    if (!seen)
        qWarning("no context menu appeared");
    return texts;
}

// Fills and accepts the next category form.
void fillNextForm(DialogAnswerer &answerer, const QString &name)
{
    // Must be called before the action that opens the form, since that action blocks until the
    // form closes. The name is captured by value because the handler runs after this function has
    // returned.
    answerer.answerNext([name](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(name);
        dialog->accept();
    });
}

} // namespace

class TestCategoriesScreen final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    // Qt Test calls init() before and cleanup() after each test function, so changes made to the
    // ledger by one test do not reach the next.
    void init();
    void cleanup();

    void modelBuildsTreeWithStyles();
    void modelPutsOrphansAndCyclesAtTopLevel();
    void modelIndexForIdAndDefaults();
    void searchShowsMatchesAndTheirParents();
    void newSubcategoryExpandsParentAndKeepsExpansion();
    void contextMenuEntries();
    void emptyNameStoresNothing();
    void deleteParentLeavesChildAtTopLevel();
    void deleteAnsweredNoKeepsCategory();
    void deleteUncategorizesWhatUsedIt();
    void failedDeleteChangesNothing();

private:
    // A transaction, a split transaction with a Food line and a recurring
    // item filed under Food, and a Groceries transaction.
    struct FiledRows
    {
        QString plain;
        QString split;
        QString recurring;
        QString groceries;
    };
    FiledRows addRowsFiledUnderFood();
    QTreeView *view() const { return m_screen->findChild<QTreeView *>(QStringLiteral("treeView")); }
    // The rectangle is in viewport coordinates, as the context menu signal expects. A row under a
    // collapsed parent has no valid rectangle, so the parent must be expanded first.
    QRect rectOf(const QString &name) const { return view()->visualRect(findShown(view()->model(), name)); }
    // Makes the row current, which is how the tests tell the edit, delete and subcategory actions
    // what to work on.
    void selectRow(const QString &name) { view()->setCurrentIndex(findShown(view()->model(), name)); }

    std::unique_ptr<SettingsTestLedger> m_ledger;
    std::unique_ptr<CategoriesScreen> m_screen;
    Category m_food;
    Category m_groceries;
    Category m_restaurants;
    Category m_salary;
};

void TestCategoriesScreen::init()
{
    m_ledger = std::make_unique<SettingsTestLedger>();
    QVERIFY(m_ledger->start());
    // The seeded categories have to go before the test's own are added, or the exact row counts
    // below would not hold. What remains is Food with two children, and Salary, so two top-level
    // rows.
    m_ledger->clearCategories();
    m_food = m_ledger->addCategory(QStringLiteral("Food"));
    m_groceries = m_ledger->addCategory(QStringLiteral("Groceries"), m_food.id);
    m_restaurants = m_ledger->addCategory(QStringLiteral("Restaurants"), m_food.id);
    m_salary = m_ledger->addCategory(QStringLiteral("Salary"), QString(), CategoryType::Income);
    m_screen = std::make_unique<CategoriesScreen>(m_ledger->state.get());
    m_screen->resize(600, 500);
    m_screen->show();
    // The tests use row rectangles and popup menus, which need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    m_screen->refresh();
}

void TestCategoriesScreen::cleanup()
{
    // The screen was given a plain pointer to the ledger's state, so it has to be destroyed first.
    m_screen.reset();
    m_ledger.reset();
}

void TestCategoriesScreen::modelBuildsTreeWithStyles()
{
    CategoryTreeModel model;
    Category salary = makeCategory(QStringLiteral("3"), QStringLiteral("Salary"));
    salary.type = CategoryType::Income;
    Category mortgage = makeCategory(QStringLiteral("4"), QStringLiteral("Mortgage"));
    mortgage.isTaxRelevant = true;
    mortgage.taxCategory = QStringLiteral("mortgage_interest");
    // Carries a tax code although isTaxRelevant is not set, to check that the code alone is not
    // shown.
    Category notTax = makeCategory(QStringLiteral("5"), QStringLiteral("Gifts"));
    notTax.taxCategory = QStringLiteral("stale_code");
    model.setCategories({ makeCategory(QStringLiteral("1"), QStringLiteral("Food")),
        makeCategory(QStringLiteral("2"), QStringLiteral("Groceries"), QStringLiteral("1")), salary, mortgage,
        notTax });

    // Five categories give four top-level rows, since Groceries names category 1 as its parent and
    // moves below Food.
    QCOMPARE(model.rowCount(), 4);
    const QModelIndex food = model.indexForId(QStringLiteral("1"));
    QCOMPARE(food.data().toString(), QStringLiteral("Food"));
    QCOMPARE(model.rowCount(food), 1);
    QCOMPARE(model.index(0, 0, food).data().toString(), QStringLiteral("Groceries"));
    // Going down to a child and back up must yield the same index, and a top-level row must have
    // an invalid parent. Views depend on both.
    QCOMPARE(model.parent(model.index(0, 0, food)), food);
    QVERIFY(!model.parent(food).isValid());
    QCOMPARE(food.data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    // The bold font marks a row at the top level. The child supplies no font, so the view draws it
    // with its default one.
    QVERIFY(!model.index(0, 0, food).data(Qt::FontRole).isValid());

    QCOMPARE(food.siblingAtColumn(1).data().toString(), QStringLiteral("Expense"));
    // An expense leaves the text colour to the view, while income below sets its own green.
    QVERIFY(!food.siblingAtColumn(1).data(Qt::ForegroundRole).isValid());
    const QModelIndex salaryIndex = model.indexForId(QStringLiteral("3"));
    QCOMPARE(salaryIndex.siblingAtColumn(1).data().toString(), QStringLiteral("Income"));
    QCOMPARE(salaryIndex.siblingAtColumn(1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
    QCOMPARE(model.indexForId(QStringLiteral("4")).siblingAtColumn(2).data().toString(),
        QStringLiteral("mortgage_interest"));
    QVERIFY(model.indexForId(QStringLiteral("5")).siblingAtColumn(2).data().toString().isEmpty());
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tax Code"));
}

void TestCategoriesScreen::modelPutsOrphansAndCyclesAtTopLevel()
{
    CategoryTreeModel model;
    // A names B and B names A; C names itself; D hangs below A; E names a
    // category that is not there.
    model.setCategories({ makeCategory(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b")),
        makeCategory(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")),
        makeCategory(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("c")),
        makeCategory(QStringLiteral("d"), QStringLiteral("D"), QStringLiteral("a")),
        makeCategory(QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("gone")) });
    QStringList top;
    for (int row = 0; row < model.rowCount(); ++row)
        top.append(model.index(row, 0).data().toString());
    // Both members of the loop come to the top level, not just one of them, and the rows keep the
    // order in which they were given.
    QCOMPARE(top,
        QStringList({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E") }));
    const QModelIndex a = model.indexForId(QStringLiteral("a"));
    // D is the single child of A. B also names A as its parent but was already moved to the top,
    // and a row must not appear twice.
    QCOMPARE(model.rowCount(a), 1);
    QCOMPARE(model.index(0, 0, a).data().toString(), QStringLiteral("D"));
    QCOMPARE(model.rowCount(model.indexForId(QStringLiteral("c"))), 0);
    // Rebuilding deletes the old tree without looping.
    model.setCategories({});
    QCOMPARE(model.rowCount(), 0);
}

void TestCategoriesScreen::modelIndexForIdAndDefaults()
{
    CategoryTreeModel model;
    model.setCategories({ makeCategory(QStringLiteral("1"), QStringLiteral("Food")) });
    // An empty id must not match anything, including the invisible root of the tree.
    QVERIFY(!model.indexForId(QString()).isValid());
    QVERIFY(!model.indexForId(QStringLiteral("missing")).isValid());
    // With one category, row 0 is the sole valid row. Rows past the end and negative rows give an
    // invalid index and not a crash.
    QVERIFY(!model.index(1, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    // An invalid index yields a default category, recognizable by its empty id, so callers can
    // test the id and need no separate check of the index.
    const Category none = model.categoryAt(QModelIndex());
    QVERIFY(none.id.isEmpty());
    QCOMPARE(none.type, CategoryType::Expense);
    QCOMPARE(model.columnCount(), 3);
}

void TestCategoriesScreen::searchShowsMatchesAndTheirParents()
{
    auto *search = m_screen->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    // The lower-case text matches Groceries regardless of case. Food does not contain it and stays
    // visible just because its child matches, which leaves one top-level row.
    search->setText(QStringLiteral("gro"));
    const QAbstractItemModel *shown = view()->model();
    QCOMPARE(shown->rowCount(), 1);
    const QModelIndex food = findShown(shown, QStringLiteral("Food"));
    QVERIFY(food.isValid());
    // The match would be hidden under a collapsed parent, so searching has to expand Food as well.
    QVERIFY(view()->isExpanded(food));
    QVERIFY(findShown(shown, QStringLiteral("Groceries")).isValid());
    QVERIFY(!findShown(shown, QStringLiteral("Restaurants")).isValid());
    QVERIFY(!findShown(shown, QStringLiteral("Salary")).isValid());

    // The filter survives a refresh.
    m_screen->refresh();
    QVERIFY(!findShown(view()->model(), QStringLiteral("Restaurants")).isValid());

    search->clear();
    // Clearing the search returns Food to the collapsed state it had before, and Food and Salary
    // are again the two top-level rows.
    const QModelIndex foodAgain = findShown(view()->model(), QStringLiteral("Food"));
    QVERIFY(!view()->isExpanded(foodAgain));
    QCOMPARE(view()->model()->rowCount(), 2);
}

void TestCategoriesScreen::newSubcategoryExpandsParentAndKeepsExpansion()
{
    QVERIFY(!view()->isExpanded(findShown(view()->model(), QStringLiteral("Food"))));
    selectRow(QStringLiteral("Food"));
    DialogAnswerer answerer;
    // The spaces around the name check trimming: the row is expected as Snacks in the tree and in
    // the repository.
    fillNextForm(answerer, QStringLiteral("  Snacks "));
    m_screen->onCreateSubcategory();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("New Subcategory"));

    const QModelIndex snacks = findShown(view()->model(), QStringLiteral("Snacks"));
    QVERIFY(snacks.isValid());
    // The new row has to be in sight, so its parent must have been expanded. A row placed at the
    // top level by mistake would fail here too, as its parent index is invalid.
    QVERIFY(view()->isExpanded(snacks.parent()));
    // The id of the new category is not known to the test, so the stored record is found by its
    // name.
    std::optional<Category> stored;
    for (const Category &c : m_ledger->state->categoryRepository()->findAll()) {
        if (c.name == QLatin1String("Snacks"))
            stored = c;
    }
    QVERIFY(stored);
    QCOMPARE(stored->parentId, m_food.id);

    // Editing another category keeps Food expanded.
    selectRow(QStringLiteral("Salary"));
    fillNextForm(answerer, QStringLiteral("Wages"));
    m_screen->onEditCategory();
    QVERIFY(answerer.answered());
    // Looking it up by the old id shows that the edit renamed the existing record and did not
    // insert another.
    QCOMPARE(m_ledger->state->categoryRepository()->findById(m_salary.id)->name, QStringLiteral("Wages"));
    QVERIFY(view()->isExpanded(findShown(view()->model(), QStringLiteral("Food"))));
    QVERIFY(findShown(view()->model(), QStringLiteral("Wages")).isValid());
}

void TestCategoriesScreen::contextMenuEntries()
{
    // A point five pixels above the bottom edge lies below the few rows of this fixture. The next
    // check confirms that no row is there.
    const QPoint empty(10, view()->viewport()->height() - 5);
    QVERIFY(!view()->indexAt(empty).isValid());
    QCOMPARE(contextMenuTexts(view(), empty), QStringList({ QStringLiteral("&New Category") }));

    // A top-level row offers a subcategory command. Groceries below, already a subcategory, does
    // not.
    QCOMPARE(contextMenuTexts(view(), rectOf(QStringLiteral("Food")).center()),
        QStringList({ QStringLiteral("&New Category"), QStringLiteral("Add &Subcategory"),
            QStringLiteral("&Edit"), QStringLiteral("&Delete") }));

    // Food starts collapsed, and Groceries has no rectangle to click until it is expanded.
    view()->expandAll();
    QCOMPARE(contextMenuTexts(view(), rectOf(QStringLiteral("Groceries")).center()),
        QStringList({ QStringLiteral("&New Category"), QStringLiteral("&Edit"), QStringLiteral("&Delete") }));
}

void TestCategoriesScreen::emptyNameStoresNothing()
{
    const int before = m_ledger->state->categoryRepository()->countActive();
    // Created after the fixture's own inserts, so the spy counts just what the form causes. The
    // name is four spaces, which trimming reduces to nothing: the form is accepted, yet no record
    // is added and no change is announced.
    QSignalSpy changed(m_ledger->state->categoryRepository(), &CategoryRepository::categoriesChanged);
    DialogAnswerer answerer;
    fillNextForm(answerer, QStringLiteral("    "));
    m_screen->onCreateCategory();
    QVERIFY(answerer.answered());
    QCOMPARE(m_ledger->state->categoryRepository()->countActive(), before);
    QCOMPARE(changed.count(), 0);
}

void TestCategoriesScreen::deleteParentLeavesChildAtTopLevel()
{
    selectRow(QStringLiteral("Food"));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    m_screen->onDeleteCategory();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Delete Category"));
    QCOMPARE(answerer.lastText(),
        QStringLiteral("Delete \"Food\"?\n\nTransactions and recurring transactions using this category will "
                       "become uncategorized. Lines of split transactions keep it, marked as deleted, until "
                       "the split is edited."));

    // The deletion is soft: the record can still be found by its id and carries a deletion time.
    QVERIFY(m_ledger->state->categoryRepository()->findById(m_food.id)->deletedAt);
    const QModelIndex groceries = findShown(view()->model(), QStringLiteral("Groceries"));
    QVERIFY(groceries.isValid());
    QVERIFY(!groceries.parent().isValid());
    // The child's stored parent is left as it was. Groceries moves to the top level of the tree
    // just because its parent is no longer listed, like the orphan in the model test, and its menu
    // still has no subcategory command.
    QCOMPARE(m_ledger->state->categoryRepository()->findById(m_groceries.id)->parentId, m_food.id);
    QCOMPARE(contextMenuTexts(view(), view()->visualRect(groceries).center()),
        QStringList({ QStringLiteral("&New Category"), QStringLiteral("&Edit"), QStringLiteral("&Delete") }));
}

void TestCategoriesScreen::deleteAnsweredNoKeepsCategory()
{
    selectRow(QStringLiteral("Salary"));
    DialogAnswerer answerer;
    answerer.answerNext([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // No is the default: pressing Return declines.
        QVERIFY(box && static_cast<QAbstractButton *>(box->defaultButton()) == box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    });
    m_screen->onDeleteCategory();
    QVERIFY(answerer.answered());
    QVERIFY(!m_ledger->state->categoryRepository()->findById(m_salary.id)->deletedAt);
}

// The rows are written straight through the repositories, before Food is deleted, and their ids
// are returned so the tests can read them again afterwards.
TestCategoriesScreen::FiledRows TestCategoriesScreen::addRowsFiledUnderFood()
{
    AppState *app = m_ledger->state.get();
    const Account checking = m_ledger->addAccount(QStringLiteral("Checking"));
    const auto transaction = [app, &checking](const QString &payee, const QString &categoryId, bool split) {
        Transaction t;
        t.id = SettingsTestLedger::newId();
        t.accountId = checking.id;
        t.date = QDate(2024, 5, 1);
        t.payee = payee;
        t.amount = -3000;
        t.categoryId = categoryId;
        t.isSplit = split;
        t.createdAt = t.updatedAt = QDateTime::currentDateTimeUtc();
        // Starting as Synced is what makes a later change to Pending visible. A row left alone by
        // the deletion keeps this value.
        t.syncStatus = SyncStatus::Synced;
        app->transactionRepository()->insert(t);
        return t.id;
    };
    FiledRows rows;
    rows.plain = transaction(QStringLiteral("Grocer"), m_food.id, false);
    rows.groceries = transaction(QStringLiteral("Market"), m_groceries.id, false);
    // The split transaction has no category itself. Its categories are on the lines added below.
    rows.split = transaction(QStringLiteral("Mall"), QString(), true);
    // Two lines of -1500 add up to the -3000 of the transaction. Food comes before Salary, and the
    // deletion test reads the lines back in that order.
    for (const QString &category : { m_food.id, m_salary.id }) {
        SplitLine line;
        line.id = SettingsTestLedger::newId();
        line.transactionId = rows.split;
        line.categoryId = category;
        line.amount = -1500;
        line.createdAt = line.updatedAt = QDateTime::currentDateTimeUtc();
        app->splitLineRepository()->insert(line);
    }
    RecurringTransaction item;
    item.id = SettingsTestLedger::newId();
    item.accountId = checking.id;
    item.payee = QStringLiteral("Veg box");
    item.amount = -2000;
    item.categoryId = m_food.id;
    // The due date is set a week after the current date, so the item is not yet due when the test
    // runs.
    item.startDate = item.nextDueDate = QDate::currentDate().addDays(7);
    item.createdAt = item.updatedAt = QDateTime::currentDateTimeUtc();
    item.syncStatus = SyncStatus::Synced;
    app->recurringRepository()->insert(item);
    rows.recurring = item.id;
    return rows;
}

void TestCategoriesScreen::deleteUncategorizesWhatUsedIt()
{
    const FiledRows rows = addRowsFiledUnderFood();
    AppState *app = m_ledger->state.get();
    selectRow(QStringLiteral("Food"));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    m_screen->onDeleteCategory();
    QVERIFY(answerer.answered());

    QVERIFY(app->categoryRepository()->findById(m_food.id)->deletedAt);
    const std::optional<Transaction> plain = app->transactionRepository()->findById(rows.plain);
    QVERIFY(plain->categoryId.isEmpty());
    // Losing its category is a change to the transaction, so it must be marked for the next sync.
    // It was stored as Synced.
    QCOMPARE(plain->syncStatus, SyncStatus::Pending);
    // Every split line needs a category: the lines keep the deleted one
    // (the split editor asks for another when the split is next edited).
    const QList<SplitLine> lines = app->splitLineRepository()->findByTransaction(rows.split);
    // Neither the Food line nor the Salary line may be dropped or emptied.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).categoryId, m_food.id);
    QCOMPARE(lines.at(1).categoryId, m_salary.id);
    const std::optional<RecurringTransaction> item = app->recurringRepository()->findById(rows.recurring);
    QVERIFY(item->categoryId.isEmpty());
    QCOMPARE(item->syncStatus, SyncStatus::Pending);
    // A subcategory is a category of its own: its rows stay filed under it.
    QCOMPARE(app->transactionRepository()->findById(rows.groceries)->categoryId, m_groceries.id);
    // Still Synced, so the deletion did not write to this row at all.
    QCOMPARE(app->transactionRepository()->findById(rows.groceries)->syncStatus, SyncStatus::Synced);
}

void TestCategoriesScreen::failedDeleteChangesNothing()
{
    const FiledRows rows = addRowsFiledUnderFood();
    AppState *app = m_ledger->state.get();
    // A temporary SQLite trigger belongs to the connection that created it, so it has to be made
    // on the application's own connection. It aborts an update of recurring_transactions, which
    // makes the deletion fail while it clears the recurring item.
    QSqlQuery trigger(app->database()->database());
    QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON recurring_transactions "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    selectRow(QStringLiteral("Food"));
    DialogAnswerer answerer;
    DialogAnswerer failure;
    // The second answerer is armed inside the first one's handler, just before Yes is clicked.
    // Armed earlier, it could have picked up the confirmation box in place of the failure message.
    answerer.answerNext([&failure](QWidget *w) {
        failure.pressNext(QMessageBox::Ok);
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    m_screen->onDeleteCategory();
    QVERIFY(answerer.answered());
    // QTRY_VERIFY goes on processing events while it waits, so a message that is answered after
    // onDeleteCategory() has returned still counts.
    QTRY_VERIFY(failure.answered());
    QCOMPARE(failure.lastTitle(), QStringLiteral("Could Not Delete"));
    // The deletion has to be all or nothing. The category, the transaction and the recurring item
    // must read as they did before, and Food must still be in the tree.
    QVERIFY(!app->categoryRepository()->findById(m_food.id)->deletedAt);
    QCOMPARE(app->transactionRepository()->findById(rows.plain)->categoryId, m_food.id);
    QCOMPARE(app->recurringRepository()->findById(rows.recurring)->categoryId, m_food.id);
    QVERIFY(findShown(view()->model(), QStringLiteral("Food")).isValid());
}

// Supplies main() with an application object and runs the test slots. The moc file is included
// after it because a class with Q_OBJECT defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(TestCategoriesScreen)
#include "tst_categoriesscreen.moc"
