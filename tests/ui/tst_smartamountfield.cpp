/*
 * Drives an amount field with simulated keys and checks both the text shown and the amount the
 * field reports. The tests use two views of that amount: value(), which holds the last good
 * number, and typedValue() or typedMinorUnits(), which are empty while the text is no complete
 * amount. Most input goes to the field as key clicks, while the inner line edit is used to read
 * the text and to place the cursor or selection. Data slots feed rows to the tests of the same
 * name, and each row starts with a new field.
 */
#include "SmartAmountField.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The line edit inside the spin box is protected; tests reach it by name.
static QLineEdit *editOf(SmartAmountField &field)
{
    // Finds the first line edit by its type, without a name. It belongs to the field, so the
    // pointer is valid only as long as the field lives.
    return field.findChild<QLineEdit *>();
}

class SmartAmountFieldTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction();
    void decimalKeyJumpsPastSeparator_data();
    void decimalKeyJumpsPastSeparator();
    void decimalKeyWithoutSeparatorIsNormal();
    void typedText_data();
    void typedText();
    void refusedTextNeverBecomesZero();
    void pastedTextIsRefused();
    void minorUnits_data();
    void minorUnits();
};

void SmartAmountFieldTest::initTestCase()
{
    // Tests that set no locale of their own expect a point before the decimals and a comma between
    // groups.
    TestEnvironment::pinLocaleAndTimeZone();
}

void SmartAmountFieldTest::construction()
{
    SmartAmountField field;
    QCOMPARE(field.decimals(), 2);
    // alignment() returns a set of flags, so the horizontal one is tested alone and a vertical one
    // may be set beside it.
    QVERIFY(field.alignment() & Qt::AlignRight);
    QCOMPARE(field.prefix(), QString());
    QCOMPARE(field.suffix(), QString());
}

void SmartAmountFieldTest::decimalKeyJumpsPastSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The cursor has to land just behind the separator. In 12.50 that sits at index 2, so 3 is
    // expected; the two characters of the "$ " prefix move it to 5.
    QTest::newRow("point") << us << QString() << '.' << QStringLiteral("12.50") << 3;
    QTest::newRow("comma in a point locale") << us << QString() << ',' << QStringLiteral("12.50") << 3;
    QTest::newRow("with prefix") << us << QStringLiteral("$ ") << '.' << QStringLiteral("$ 12.50") << 5;
    // Point and comma both work as the decimal key in either locale, and the text keeps the
    // locale's own separator.
    QTest::newRow("point in a comma locale") << german << QString() << '.' << QStringLiteral("12,50") << 3;
    QTest::newRow("comma in a comma locale") << german << QString() << ',' << QStringLiteral("12,50") << 3;
}

void SmartAmountFieldTest::decimalKeyJumpsPastSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, prefix);
    QFETCH(char, key);
    QFETCH(QString, text);
    QFETCH(int, cursor);

    SmartAmountField field;
    field.setLocale(locale);
    field.setRange(0, 1000);
    field.setPrefix(prefix);
    field.setValue(12.5);
    QLineEdit *edit = editOf(field);
    QCOMPARE(edit->text(), text);
    edit->setCursorPosition(prefix.size());
    // Selects the 12 and leaves the cursor right before the separator. Handled as ordinary typing,
    // the key would replace the selection, so the unchanged text and value below show that it only
    // moved the cursor.
    edit->setSelection(prefix.size(), 2);

    QTest::keyClick(&field, key);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), cursor);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(field.value(), 12.5);
}

void SmartAmountFieldTest::decimalKeyWithoutSeparatorIsNormal()
{
    SmartAmountField field;
    // Without decimals the text is a bare 12 with no separator to jump over, and position 2 is its
    // end.
    field.setDecimals(0);
    field.setRange(0, 1000);
    field.setValue(12);
    QLineEdit *edit = editOf(field);
    edit->setCursorPosition(2);
    QTest::keyClick(&field, '.');
    // No jump: the key went to the spin box's own handling, which types it.
    QCOMPARE(edit->text(), QStringLiteral("12."));
    QCOMPARE(edit->cursorPosition(), 3);
}

void SmartAmountFieldTest::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("amount");

    QTest::newRow("plain") << QStringLiteral("12.5") << QStringLiteral("$ 12.5") << true << 12.5;
    QTest::newRow("whole") << QStringLiteral("250") << QStringLiteral("$ 250") << true << 250.0;
    QTest::newRow("negative") << QStringLiteral("-3.25") << QStringLiteral("$ -3.25") << true << -3.25;
    QTest::newRow("largest") << QStringLiteral("99999999.99") << QStringLiteral("$ 99999999.99") << true
                             << 99999999.99;
    // Keys arrive one at a time, so a refused character is dropped and the ones after it still
    // count: 1x2 leaves 12, and 1e5 leaves 15 rather than 100000.
    QTest::newRow("letters refused") << QStringLiteral("abc") << QStringLiteral("$ ") << false << 0.0;
    QTest::newRow("letters inside refused")
        << QStringLiteral("1x2") << QStringLiteral("$ 12") << true << 12.0;
    QTest::newRow("exponent refused") << QStringLiteral("1e5") << QStringLiteral("$ 15") << true << 15.0;
    QTest::newRow("third decimal refused")
        << QStringLiteral("1.999") << QStringLiteral("$ 1.99") << true << 1.99;
    // Eight digits fit the range; the ninth would make 123456789, above 99999999.99, so that key
    // alone is refused.
    QTest::newRow("too large refused")
        << QStringLiteral("123456789") << QStringLiteral("$ 12345678") << true << 12345678.0;
    // A lone minus or point may be the start of an amount, so it stays visible, but it must not be
    // reported as one.
    QTest::newRow("lone minus") << QStringLiteral("-") << QStringLiteral("$ -") << false << 0.0;
    QTest::newRow("lone point") << QStringLiteral(".") << QStringLiteral("$ .") << false << 0.0;
    QTest::newRow("nothing") << QString() << QStringLiteral("$ ") << false << 0.0;
    QTest::newRow("grouped") << QStringLiteral("1,234.5") << QStringLiteral("$ 1,234.5") << true << 1234.5;
    // Commas are let through while typing, as the text may still become a well-grouped number, but
    // 1,2,3 as it stands gives no amount.
    QTest::newRow("misplaced group separators")
        << QStringLiteral("1,2,3") << QStringLiteral("$ 1,2,3") << false << 0.0;
}

void SmartAmountFieldTest::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, valid);
    QFETCH(double, amount);

    SmartAmountField field;
    field.setRange(-99999999.99, 99999999.99);
    field.setPrefix(QStringLiteral("$ "));
    // Gives the field a number before its text is cleared. If the empty row were answered from an
    // earlier number rather than from the text, it would report an amount and fail.
    field.setValue(7);
    field.clear();
    QTest::keyClicks(&field, typed);

    QCOMPARE(editOf(field)->text(), shown);
    QCOMPARE(field.hasValidAmount(), valid);
    QCOMPARE(field.typedValue().has_value(), valid);
    // Reading an empty optional is undefined, so the amount is compared only in rows that expect
    // one.
    if (valid)
        QCOMPARE(*field.typedValue(), amount);
}

void SmartAmountFieldTest::refusedTextNeverBecomesZero()
{
    QWidget window;
    auto *field = new SmartAmountField(&window);
    field->setRange(0, 99999999.99);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // A widget gets keyboard focus only in an active window, and this test turns on the focus
    // leaving the field.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setValue(42.5);
    field->setFocus();
    // Focus may change only after events are processed, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(field->hasFocus());
    editOf(*field)->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("zz"));
    QCOMPARE(editOf(*field)->text(), QString());
    // With the text gone there is no typed amount, though value() still holds 42.5. Code that
    // reads value() alone can't see that the field is empty.
    QVERIFY(!field->typedValue());
    QCOMPARE(field->value(), 42.5);

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Unfinished text reverts to the amount held before, not to 0.00.
    QCOMPARE(editOf(*field)->text(), QStringLiteral("42.50"));
    QCOMPARE(field->value(), 42.5);
    // The restored text is a complete amount again, so both views agree once more.
    QCOMPARE(*field->typedValue(), 42.5);
}

void SmartAmountFieldTest::pastedTextIsRefused()
{
    SmartAmountField field;
    field.setRange(0, 1000);
    field.setValue(10);
    QLineEdit *edit = editOf(field);
    edit->selectAll();
    // insert() replaces the selection in one step, as a paste does, and needs no clipboard. The
    // line edit takes back an insertion its validator rejects, so the whole text is refused and
    // 10.00 returns, unlike typed keys, which are judged one by one.
    edit->insert(QStringLiteral("ten dollars"));
    QCOMPARE(edit->text(), QStringLiteral("10.00"));
    edit->selectAll();
    // A proper number this time, but above the range's upper end of 1000, so it is refused as
    // well.
    edit->insert(QStringLiteral("5000"));
    QCOMPARE(edit->text(), QStringLiteral("10.00"));
    QCOMPARE(field.value(), 10.0);
}

void SmartAmountFieldTest::minorUnits_data()
{
    QTest::addColumn<double>("value");
    // The factor is the number of minor units in one whole unit: 12.34 with 100 gives 1234, and
    // with a factor of 1 the amount stays as it is.
    QTest::addColumn<int>("factor");
    QTest::addColumn<qint64>("minor");

    QTest::newRow("cents") << 12.34 << 100 << qint64(1234);
    QTest::newRow("negative cents") << -0.07 << 100 << qint64(-7);
    // 9999999999 is more than a 32-bit integer can hold, so the result has to be 64 bits wide
    // throughout.
    QTest::newRow("largest") << 99999999.99 << 100 << qint64(9999999999);
    QTest::newRow("whole yen") << 1500.0 << 1 << qint64(1500);
}

void SmartAmountFieldTest::minorUnits()
{
    QFETCH(double, value);
    QFETCH(int, factor);
    QFETCH(qint64, minor);

    SmartAmountField field;
    field.setRange(-99999999.99, 99999999.99);
    // Set before the value, because the spin box rounds a value to the decimals in force when it
    // is set.
    if (factor == 1)
        field.setDecimals(0);
    field.setValue(value);
    QCOMPARE(field.typedMinorUnits(factor), std::optional<qint64>(minor));

    field.clear();
    // An empty field gives no amount at all, which a caller can tell apart from a typed 0.
    QCOMPARE(field.typedMinorUnits(factor), std::nullopt);
}

QTEST_MAIN(SmartAmountFieldTest)
#include "tst_smartamountfield.moc"
