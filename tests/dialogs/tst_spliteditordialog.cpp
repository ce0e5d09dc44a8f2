/*
 * Drives the split editor dialog the way a user would and checks the split lines it hands back.
 * Each test builds its own DialogsFixture, opens a dialog on a signed total with optional existing
 * lines, and reaches the widgets by object name or table cell. Amounts go in and out in the
 * currency's smallest unit, while the spin boxes show them unsigned, such as 60 for -6000 cents.
 * Tests that send input show the dialog first, and results are read through labels, result() and
 * splitLines().
 */
#include "AppState.h"
#include "CategoryRepository.h"
#include "DialogTestUtil.h"
#include "DialogsFixture.h"
#include "SplitEditorDialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

QTableWidget *table(SplitEditorDialog *dialog)
{
    return field<QTableWidget>(dialog, "splitTable");
}

// Column 0 holds the category picker as a cell widget, column 1 the amount, and column 2 is a
// plain table item with the memo. The cast gives null for a row that does not exist and callers
// use the result directly, so pass only rows the table has.
QComboBox *comboAt(SplitEditorDialog *dialog, int row)
{
    return qobject_cast<QComboBox *>(table(dialog)->cellWidget(row, 0));
}

QDoubleSpinBox *spinAt(SplitEditorDialog *dialog, int row)
{
    return qobject_cast<QDoubleSpinBox *>(table(dialog)->cellWidget(row, 1));
}

// Types an amount into a row's spin box as the user would.
void typeAmount(SplitEditorDialog *dialog, int row, const QString &text)
{
    QDoubleSpinBox *spin = spinAt(dialog, row);
    spin->setFocus();
    // Select all first, so the typed text replaces the value already in the box instead of being
    // inserted into it.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

// Builds an existing line to open the dialog with. The amount is signed and in the smallest unit,
// so -1510 is a payment of 15.10; transactionId is left as constructed.
SplitLine line(const QString &categoryId, qint64 amount, const QString &memo = QString())
{
    SplitLine l;
    l.id = DialogsFixture::newId();
    l.categoryId = categoryId;
    l.amount = amount;
    l.memo = memo;
    return l;
}

} // namespace

class TestSplitEditorDialog final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Expected texts such as "$100.00" depend on the locale's
    // separators, so it is pinned before a dialog formats anything.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void opensWithTwoEmptyRows()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.addCategory(QStringLiteral("Food"));
        const QString autoId = fixture.addCategory(QStringLiteral("Auto"));
        fixture.addCategory(QStringLiteral("Fuel"), autoId);
        SplitEditorDialog dialog(fixture.app(), -10000, {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Split Transaction"));
        QCOMPARE(field<QLabel>(&dialog, "totalLabel")->text(), QStringLiteral("Total: $100.00"));
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->text(), QStringLiteral("Remaining: $100.00"));
        QVERIFY(field<QLabel>(&dialog, "remainingLabel")->styleSheet().isEmpty());
        QCOMPARE(table(&dialog)->rowCount(), 2);
        QCOMPARE(comboAt(&dialog, 0)->currentText(), QStringLiteral("(none)"));
        // Own names only, by name; no parent prefix here.
        QStringList names;
        for (int i = 0; i < comboAt(&dialog, 0)->count(); ++i)
            names << comboAt(&dialog, 0)->itemText(i);
        // The categories were added as Food, Auto, Fuel, so this order comes from sorting and not
        // from insertion. (none) stays in front as the choice for an unassigned row.
        QCOMPARE(names, (QStringList { "(none)", "Auto", "Food", "Fuel" }));
        QCOMPARE(spinAt(&dialog, 0)->prefix(), QStringLiteral("$ "));
        QCOMPARE(spinAt(&dialog, 0)->decimals(), 2);
        QCOMPARE(table(&dialog)->horizontalHeaderItem(1)->text(), QStringLiteral("Amount"));
        // Rows with amount 0 and no category are dropped, so an untouched dialog returns an empty
        // list and not two blank lines.
        QVERIFY(dialog.splitLines().isEmpty());
    }

    // The total is 100.00 in each case. 60 + 40 leaves exactly 0 and turns the label green, 60 +
    // 50 overshoots by 10.00 and turns it red, and 60 + 39.99 leaves 0.01 with no colour, so one
    // cent short does not count as balanced.
    void remainingFollowsTheRows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::newRow("balanced") << "60"
                                  << "40"
                                  << "Remaining: $0.00"
                                  << "color: green;";
        QTest::newRow("over") << "60"
                              << "50"
                              << "Remaining: -$10.00"
                              << "color: #cc0000;";
        QTest::newRow("under") << "60"
                               << "39.99"
                               << "Remaining: $0.01"
                               << "";
    }

    void remainingFollowsTheRows()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, text);
        QFETCH(QString, style);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        SplitEditorDialog dialog(fixture.app(), -10000, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeAmount(&dialog, 0, first);
        typeAmount(&dialog, 1, second);
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->text(), text);
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->styleSheet(), style);
    }

    // The user types unsigned amounts and the dialog gives them the sign of the total: 60 becomes
    // -6000 under -10000 and 6000 under 10000. A total of 0 has no sign, and the lines then come
    // out positive.
    void linesTakeTheSignOfTheTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::newRow("payment") << Q_INT64_C(-10000) << Q_INT64_C(-6000) << Q_INT64_C(-4000);
        QTest::newRow("deposit") << Q_INT64_C(10000) << Q_INT64_C(6000) << Q_INT64_C(4000);
        QTest::newRow("zero total") << Q_INT64_C(0) << Q_INT64_C(6000) << Q_INT64_C(4000);
    }

    void linesTakeTheSignOfTheTotal()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString home = fixture.addCategory(QStringLiteral("Home"));
        SplitEditorDialog dialog(fixture.app(), total, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(pickWithMouse(comboAt(&dialog, 0), QStringLiteral("Food")));
        typeAmount(&dialog, 0, QStringLiteral("60"));
        comboAt(&dialog, 1)->setFocus();
        QTest::keyClick(comboAt(&dialog, 1), Qt::Key_End); // last item: Home
        typeAmount(&dialog, 1, QStringLiteral("40"));
        table(&dialog)->item(1, 2)->setText(QStringLiteral("<b>lamp</b>"));
        // A third row left at 0 produces no line.
        QTest::mouseClick(field<QPushButton>(&dialog, "addLineButton"), Qt::LeftButton);
        QCOMPARE(table(&dialog)->rowCount(), 3);
        // OK accepts in the zero total case too, though the rows add up to 100.00, so an
        // unbalanced split does not block the dialog.
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).categoryId, food);
        QCOMPARE(lines.at(0).amount, first);
        QVERIFY(lines.at(0).memo.isEmpty());
        QCOMPARE(lines.at(1).categoryId, home);
        QCOMPARE(lines.at(1).amount, second);
        QCOMPARE(lines.at(1).memo, QStringLiteral("<b>lamp</b>"));
        // The dialog fills in ids and equal timestamps but leaves transactionId empty, so the link
        // to a transaction has to be set elsewhere.
        for (const SplitLine &l : lines) {
            QVERIFY(isBracelessUuid(l.id));
            QVERIFY(l.transactionId.isEmpty());
            QVERIFY(l.createdAt.isValid());
            QCOMPARE(l.updatedAt, l.createdAt);
        }
        // Each call to splitLines() builds the lines with fresh ids. Call it once and keep the
        // list if the ids have to stay the same.
        QVERIFY(dialog.splitLines().at(0).id != lines.at(0).id);
    }

    void existingLinesAndRemoval()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString home = fixture.addCategory(QStringLiteral("Home"));
        SplitEditorDialog dialog(
            fixture.app(), -4510, { line(food, -3000, QStringLiteral("shop")), line(home, -1510) });
        QCOMPARE(table(&dialog)->rowCount(), 2);
        QCOMPARE(comboAt(&dialog, 0)->currentText(), QStringLiteral("Food"));
        QCOMPARE(spinAt(&dialog, 0)->value(), 30.0);
        QCOMPARE(table(&dialog)->item(0, 2)->text(), QStringLiteral("shop"));
        QCOMPARE(spinAt(&dialog, 1)->value(), 15.10);
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->text(), QStringLiteral("Remaining: $0.00"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Without a current row, Remove does nothing.
        table(&dialog)->setCurrentCell(-1, -1);
        QTest::mouseClick(field<QPushButton>(&dialog, "removeLineButton"), Qt::LeftButton);
        QCOMPARE(table(&dialog)->rowCount(), 2);
        // Remove acts on the current row. Dropping row 0 takes its 30.00 away, and 45.10 - 15.10
        // leaves 30.00.
        table(&dialog)->setCurrentCell(0, 2);
        QTest::mouseClick(field<QPushButton>(&dialog, "removeLineButton"), Qt::LeftButton);
        QCOMPARE(table(&dialog)->rowCount(), 1);
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->text(), QStringLiteral("Remaining: $30.00"));
    }

    // A line with an amount and no category would be lost when stored: OK is
    // refused and the line says why.
    void lineWithoutCategoryIsRefused()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.addCategory(QStringLiteral("Food"));
        SplitEditorDialog dialog(fixture.app(), -10000, {});
        // isVisible() on a child is true only while its window is shown, so the problemLabel
        // checks below depend on this.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(pickWithMouse(comboAt(&dialog, 0), QStringLiteral("Food")));
        typeAmount(&dialog, 0, QStringLiteral("60"));
        typeAmount(&dialog, 1, QStringLiteral("40"));
        pressOk(&dialog);
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a QDialog starts with, so it is the visibility check above
        // that shows OK did not close the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The row index counts from 0, while the message counts lines from 1.
        QCOMPARE(dialog.firstRowWithoutCategory(), 1);
        QLabel *problem = field<QLabel>(&dialog, "problemLabel");
        QVERIFY(problem->isVisible());
        QVERIFY(problem->text().contains(QStringLiteral("Line 2 has no category")));
        QVERIFY(!comboAt(&dialog, 1)->toolTip().isEmpty());
        QCOMPARE(QApplication::focusWidget(), comboAt(&dialog, 1));

        // Removing the marked line takes its message away too.
        QTest::mouseClick(field<QPushButton>(&dialog, "addLineButton"), Qt::LeftButton);
        typeAmount(&dialog, 2, QStringLiteral("40"));
        // Removing row 1 moves the new row 2 up into its place. That row has 40 and no category
        // either, yet it is reported only when OK is pressed, again as row 1.
        table(&dialog)->setCurrentCell(1, 2);
        QTest::mouseClick(field<QPushButton>(&dialog, "removeLineButton"), Qt::LeftButton);
        QVERIFY(!problem->isVisible());
        pressOk(&dialog);
        QCOMPARE(dialog.firstRowWithoutCategory(), 1);
        QVERIFY(problem->isVisible());

        QVERIFY(pickWithMouse(comboAt(&dialog, 1), QStringLiteral("Food")));
        QVERIFY(!problem->isVisible());
        QVERIFY(comboAt(&dialog, 1)->toolTip().isEmpty());
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.splitLines().size(), 2);
    }

    void deletedCategoryMustBeReplaced()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString old = fixture.addCategory(QStringLiteral("Hobbies"));
        // The category is deleted softly, so its name can still be shown with "(deleted)" after
        // it. A line using it counts as having no category, and the dialog reports that on
        // opening, before OK is pressed.
        QVERIFY(fixture.app()->categoryRepository()->softDelete(old));
        SplitEditorDialog dialog(fixture.app(), -5000, { line(food, -2000), line(old, -3000) });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(comboAt(&dialog, 1)->currentText(), QStringLiteral("Hobbies (deleted)"));
        QLabel *problem = field<QLabel>(&dialog, "problemLabel");
        QVERIFY(problem->isVisible());
        QVERIFY(problem->text().contains(QStringLiteral("has been deleted")));
        pressOk(&dialog);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.firstRowWithoutCategory(), 1);

        QVERIFY(pickWithMouse(comboAt(&dialog, 1), QStringLiteral("Food")));
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).categoryId, food);
        QCOMPARE(lines.at(1).amount, Q_INT64_C(-3000));
    }

    void cancelAlwaysRejects()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        SplitEditorDialog dialog(fixture.app(), -10000, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // An amount without a category would make OK refuse, but it must not hold up Escape.
        typeAmount(&dialog, 0, QStringLiteral("5"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void wholeYen()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        // Yen amounts have no smaller unit, so -1500 means ¥1,500 and not 15.00. 1500 - 1000
        // leaves 500, and the line comes back as -1000 with no factor of 100 at either end.
        SplitEditorDialog dialog(fixture.app(), -1500, { line(food, -1000) }, Currency::JPY);
        QCOMPARE(field<QLabel>(&dialog, "totalLabel")->text(), QStringLiteral("Total: ¥1,500"));
        QCOMPARE(spinAt(&dialog, 0)->value(), 1000.0);
        QCOMPARE(spinAt(&dialog, 0)->decimals(), 0);
        QCOMPARE(spinAt(&dialog, 0)->prefix(), QStringLiteral("¥ "));
        QCOMPARE(field<QLabel>(&dialog, "remainingLabel")->text(), QStringLiteral("Remaining: ¥500"));
        QCOMPARE(dialog.splitLines().at(0).amount, Q_INT64_C(-1000));
    }
};

// Starts a QApplication, which widgets need, and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestSplitEditorDialog)
#include "tst_spliteditordialog.moc"
