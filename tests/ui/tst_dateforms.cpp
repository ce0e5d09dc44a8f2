// One short date form per interface language, the same in the register,
// the forms, the reports, the search and the recurring and reconciliation
// windows; and no placeholder date in the recurring form's unset end date.
#include "AppState.h"
#include "DateField.h"
#include "DateText.h"
#include "InterfaceLanguage.h"
#include "RecurringFormDialog.h"
#include "RecurringModel.h"
#include "RegisterModel.h"
#include "RegisterText.h"
#include "ReportsScreen.h"
#include "SearchScreen.h"
#include "StyleHelpers.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

// Every test has a _data slot of the same name, and Qt Test runs the test once per row of it, so a
// failure names its row. In each test the InterfaceLanguage object is declared ahead of the models
// and widgets, so it is destroyed after them.
class TestDateForms final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first row of any test.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void everyScreenShowsTheLanguagesForm_data();
    void everyScreenShowsTheLanguagesForm();
    void typedDatesInTheLanguagesForm_data();
    void typedDatesInTheLanguagesForm();
    void recurringEndDateShowsNoPlaceholder_data();
    void recurringEndDateShowsNoPlaceholder();
};

void TestDateForms::everyScreenShowsTheLanguagesForm_data()
{
    // Every row writes 5 March 2024. Day and month differ and both are below ten, so a swapped
    // order and a missing or extra zero each change the text: en gives 3/5/2024, es 5/3/2024 and
    // fr 05/03/2024.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("3/5/2024");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("5/3/2024");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("05.03.2024");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("05/03/2024");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("2024/03/05");
}

void TestDateForms::everyScreenShowsTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    const InterfaceLanguage speaking(language);
    QVERIFY(speaking.isValid());
    const QDate date(2024, 3, 5);
    // Checked first, because the same expected text is then held against each model and widget
    // below. If this fails, the shared function is at fault rather than a screen.
    QCOMPARE(shortDateText(date), shown);

    RegisterEntry entry;
    entry.transaction.id = QStringLiteral("t1");
    entry.transaction.date = date;
    entry.transaction.payee = QStringLiteral("Grocer");
    entry.transaction.amount = -4500;
    RegisterModel registerModel;
    registerModel.setRows({ entry });
    QCOMPARE(registerModel.index(0, RegisterColumn::Date).data().toString(), shown);

    DateField field;
    field.setDate(date);
    QCOMPARE(field.text(), shown);

    QDateEdit edit(date);
    configureDateEdit(&edit);
    QCOMPARE(edit.text(), shown);

    RecurringTransaction item;
    item.id = QStringLiteral("r1");
    item.payee = QStringLiteral("Rent");
    item.startDate = date;
    item.nextDueDate = date;
    RecurringModel recurring(nullptr);
    recurring.setItems({ item });
    // The date is looked for in all columns of the single row, so the test doesn't depend on the
    // column order. A cell counts only if its whole text equals the expected form.
    bool recurringShows = false;
    for (int column = 0; column < recurring.columnCount(); ++column)
        recurringShows = recurringShows || recurring.index(0, column).data().toString() == shown;
    QVERIFY2(recurringShows, "the recurring list shows the next due date in another form");

    // The screens below keep working on the state through the pointer they are given, so state is
    // declared before them and outlives them.
    TestEnvironment env;
    AppState state;
    QVERIFY(state.initialize());
    SearchScreen search(&state);
    // findChild searches by object name through all levels of children and gives null when nothing
    // matches. The names used here must therefore stay in step with the ones the screens set.
    auto *from = search.findChild<QDateEdit *>(QStringLiteral("fromEdit"));
    from->setDate(date);
    QCOMPARE(from->text(), shown);

    ReportsScreen reports(&state);
    reports.refresh();
    auto *period = reports.findChild<QComboBox *>(QStringLiteral("periodCombo"));
    // Both choices in this combo go by position: the custom period has to be the last entry and
    // last year the one at index 5. Adding or moving entries means changing these numbers too.
    period->setCurrentIndex(period->count() - 1); // custom: the two date edits
    auto *reportFrom = reports.findChild<QDateEdit *>(QStringLiteral("fromEdit"));
    reportFrom->setDate(date);
    QCOMPARE(reportFrom->text(), shown);
    period->setCurrentIndex(5); // last year: the range in words
    const QString range = reports.findChild<QLabel *>(QStringLiteral("rangeLabel"))->text();
    // The range must open with 1 January of the previous year. Run in 2025, the English text has
    // to start with 1/1/2024; startsWith leaves the separator and the end date free.
    const QDate lastYear(QDate::currentDate().year() - 1, 1, 1);
    QVERIFY2(range.startsWith(shortDateText(lastYear)), qPrintable(range));
}

void TestDateForms::typedDatesInTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // Rows with a two-digit year pin down the century: 24 is read as 2024, while 99 in the German
    // row below is read as 1999.
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("3/5/24") << QDate(2024, 3, 5);
    QTest::newRow("en padded") << QStringLiteral("en") << QStringLiteral("03/05/2024") << QDate(2024, 3, 5);
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("5/3/2024") << QDate(2024, 3, 5);
    QTest::newRow("de short") << QStringLiteral("de") << QStringLiteral("5.3.24") << QDate(2024, 3, 5);
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("05.03.2024") << QDate(2024, 3, 5);
    QTest::newRow("de 1999") << QStringLiteral("de") << QStringLiteral("31.12.99") << QDate(1999, 12, 31);
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("05/03/2024") << QDate(2024, 3, 5);
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("2024/3/5") << QDate(2024, 3, 5);
    QTest::newRow("ja two digits") << QStringLiteral("ja") << QStringLiteral("24/03/05") << QDate(2024, 3, 5);
    // The last two rows expect a null QDate. Slashes are not accepted as a German date, even
    // though the same text is a good English one, and 31 February has the right form but doesn't
    // exist.
    QTest::newRow("de: American order") << QStringLiteral("de") << QStringLiteral("3/5/2024") << QDate();
    QTest::newRow("de: no such day") << QStringLiteral("de") << QStringLiteral("31.02.2024") << QDate();
}

void TestDateForms::typedDatesInTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    const InterfaceLanguage speaking(language);
    // Two null dates compare equal, so this one line covers both the accepted and the refused
    // rows.
    QCOMPARE(parseRegisterDate(typed), date);
    // Round trip: what the register writes for a date must be read back as that date in the same
    // language. Refused rows have no date to write, so they skip it.
    if (date.isValid())
        QCOMPARE(parseRegisterDate(registerDateText(date)), date);
}

void TestDateForms::recurringEndDateShowsNoPlaceholder_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the list of languages itself, so a language added there is tested here
    // without an edit.
    const QStringList languages = InterfaceLanguage::all();
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestDateForms::recurringEndDateShowsNoPlaceholder()
{
    QFETCH(QString, language);
    const InterfaceLanguage speaking(language);
    TestEnvironment env;
    AppState state;
    QVERIFY(state.initialize());
    RecurringFormDialog dialog(&state);
    auto *end = dialog.findChild<QDateEdit *>(QStringLiteral("endDateEdit"));
    auto *hasEnd = dialog.findChild<QCheckBox *>(QStringLiteral("hasEndDateCheck"));
    // Both pointers are checked before use, so a renamed widget fails the test here instead of
    // crashing it.
    QVERIFY(end && hasEnd);
    QVERIFY(!hasEnd->isChecked());
    // Any digit counts as a date, since the short forms are written in digits. The test thus
    // needn't know what the empty field shows in each language. Being static, the expression is
    // built once for all rows.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QVERIFY2(!end->text().contains(digit), qPrintable(end->text()));

    // Checked, it offers a real date: the start date.
    hasEnd->setChecked(true);
    // A new form starts today, so the start date offered here equals the current date.
    QCOMPARE(end->text(), shortDateText(QDate::currentDate()));
    hasEnd->setChecked(false);
    QVERIFY2(!end->text().contains(digit), qPrintable(end->text()));
    // The edit held a real date a moment ago. Unchecking must drop it from the result as well as
    // from the display, or a saved item would end on a day the user took back.
    QVERIFY(!dialog.recurring().endDate);
}

// The class is declared in this source file, so its moc output has to be included after it;
// QTEST_MAIN supplies the main function with the application object that widgets need.
QTEST_MAIN(TestDateForms)
#include "tst_dateforms.moc"
