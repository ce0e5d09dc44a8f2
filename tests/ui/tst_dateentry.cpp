/*
 * Checks two date inputs, DateField and SmartDateEdit, the free functions for date text, parsing
 * and shortcut keys, and a line edit that accepts completions with Return. The tests drive real
 * widgets with keys, focus changes and calendar signals, then compare the held date, the shown
 * text and the dateChanged signals. Held date and typed text are separate: typing alone does not
 * change the date, leaving the field commits it, and shortcuts start from the held date. The first
 * day of the week is shared by the whole program, so cleanup() restores it after each test.
 */
#include "DateEntry.h"
#include "DateField.h"
#include "Money.h"
#include "RegisterLineEdit.h"
#include "SmartDateEdit.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Null when no popup is open or when the open one is not a calendar, so callers check the result
// before they use it.
QCalendarWidget *openPopup()
{
    return qobject_cast<QCalendarWidget *>(QApplication::activePopupWidget());
}

} // namespace

class DateEntryTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void newFieldShowsTodayWithCalendarAction();
    void calendarIconIsTheFontGlyph();
    void shortcutKeys_data();
    void shortcutKeys();
    void shortcutStartsFromCommittedDate();
    void shortcutGivingHeldDateChangesNothing();
    void otherKeysAreTyped();
    void parsedDate_data();
    void parsedDate();
    void focusOutCommitsOrRestores();
    void setDateEmitsOnlyOnChange();
    void calendarPopupOpensBelowField_data();
    void calendarPopupOpensBelowField();
    void calendarClickSetsDate();
    void smartDateEditCalendarAndText();
    void registerLineEditTakesCompletion();
    void registerLineEditReturnWithoutPopupPassesOn();

private:
    // The first day of the week as it was before any test changed it.
    int m_weekStart = 0;
};

void DateEntryTest::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    // weekStartDay() gives a reference to the setting, so it is both read and assigned through the
    // same call. It has to be saved here, before a test writes to it.
    m_weekStart = weekStartDay();
    // Registers the icon font from the resources; a negative id means it could not be loaded. The
    // icon test below depends on it.
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf")) >= 0);
}

// Runs after failed tests too. A popup left open by a check that ended its test early would
// otherwise be found by openPopup() in the next one.
void DateEntryTest::cleanup()
{
    weekStartDay() = m_weekStart;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void DateEntryTest::newFieldShowsTodayWithCalendarAction()
{
    DateField field;
    QCOMPARE(field.date(), QDate::currentDate());
    QCOMPARE(field.text(), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    const QList<QAction *> actions = field.actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->toolTip(), QStringLiteral("Open calendar (F4)"));
    QVERIFY(!actions.first()->icon().isNull());

    SmartDateEdit edit;
    QCOMPARE(edit.date(), QDate::currentDate());
    // All text is selected from the start, so the first key typed replaces today's date instead of
    // adding to it.
    QCOMPARE(edit.selectedText(), edit.text());
    QCOMPARE(edit.actions().first()->toolTip(), QStringLiteral("Open calendar (F4)"));

    QCOMPARE(dateEntryText(QDate(2025, 1, 5)), QStringLiteral("1/5/2025"));
    // An invalid date is shown as an empty text.
    QCOMPARE(dateEntryText(QDate()), QString());
}

void DateEntryTest::calendarIconIsTheFontGlyph()
{
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
    // Asks the font itself for the glyph. Without this check another font could step in, and the
    // pixel test below would look at some other shape.
    QVERIFY(QFontMetrics(QFont(QStringLiteral("Material Icons"))).inFont(QChar(0xE935)));

    QPalette palette;
    // A colour unlikely to come from anywhere else, so that matching pixels prove the icon is
    // drawn in the palette's placeholder colour.
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#6E8A7E")));
    const QImage image
        = calendarIcon(palette).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels must have the exact colour. Those on the smoothed edge are
            // partly transparent, and their colour may be off by rounding.
            if (pixel.alpha() == 255) {
                ++opaque;
                QCOMPARE(pixel.rgb(), QColor(QStringLiteral("#6E8A7E")).rgb());
            }
        }
    }
    // The glyph covers a good part of the square; the corners stay clear.
    QVERIFY2(opaque > 40, qPrintable(QString::number(opaque)));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

// Each row gives the held date, the key and the date that must follow. Letters appear in both
// cases because a shortcut works with and without Shift.
void DateEntryTest::shortcutKeys_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("expected");

    const QDate today = QDate::currentDate();
    const QDate feb = QDate(2024, 2, 10);
    QTest::newRow("t") << feb << QStringLiteral("t") << today;
    QTest::newRow("T") << feb << QStringLiteral("T") << today;
    QTest::newRow("+") << feb << QStringLiteral("+") << QDate(2024, 2, 11);
    QTest::newRow("=") << feb << QStringLiteral("=") << QDate(2024, 2, 11);
    // One day back from 1 March 2024 is 29 February, so the step follows the calendar into a leap
    // month.
    QTest::newRow("- across a month") << QDate(2024, 3, 1) << QStringLiteral("-") << QDate(2024, 2, 29);
    QTest::newRow("m") << feb << QStringLiteral("m") << QDate(2024, 2, 1);
    QTest::newRow("h leap February") << feb << QStringLiteral("h") << QDate(2024, 2, 29);
    QTest::newRow("H plain February") << QDate(2023, 2, 3) << QStringLiteral("H") << QDate(2023, 2, 28);
    // Already the last day of its month: the date stays and does not move on to the end of May.
    QTest::newRow("h April") << QDate(2024, 4, 30) << QStringLiteral("h") << QDate(2024, 4, 30);
    QTest::newRow("y") << feb << QStringLiteral("y") << QDate(2024, 1, 1);
    QTest::newRow("r") << feb << QStringLiteral("r") << QDate(2024, 12, 31);
    // 2024-03-10 is a Sunday, 2024-03-16 a Saturday.
    QTest::newRow("w on Sunday stays") << QDate(2024, 3, 10) << QStringLiteral("w") << QDate(2024, 3, 10);
    // The week runs from Sunday to Saturday, and neither key leaves it: from Saturday the 16th,
    // "w" goes back six days to the 10th, and from Sunday the 10th, "k" goes forward six days to
    // the 16th.
    QTest::newRow("w on Saturday") << QDate(2024, 3, 16) << QStringLiteral("w") << QDate(2024, 3, 10);
    QTest::newRow("W on Wednesday") << QDate(2024, 3, 13) << QStringLiteral("W") << QDate(2024, 3, 10);
    QTest::newRow("k on Sunday") << QDate(2024, 3, 10) << QStringLiteral("k") << QDate(2024, 3, 16);
    QTest::newRow("k on Saturday stays") << QDate(2024, 3, 16) << QStringLiteral("k") << QDate(2024, 3, 16);
    QTest::newRow("K on Monday") << QDate(2024, 3, 11) << QStringLiteral("K") << QDate(2024, 3, 16);
    // Without a valid date the step counts from today, so "+" gives tomorrow.
    QTest::newRow("invalid start is today") << QDate() << QStringLiteral("+") << today.addDays(1);
}

// Sends each row through both widgets and through the bare function, so the three cannot drift
// apart.
void DateEntryTest::shortcutKeys()
{
    QFETCH(QDate, start);
    QFETCH(QString, key);
    QFETCH(QDate, expected);

    // The week keys ignore the configured first day of the week.
    weekStartDay() = 1;

    DateField field;
    field.setDate(start);
    // With no date held, the field is given some stray text, which the shortcut has to replace by
    // the new date.
    if (!start.isValid())
        field.setText(QStringLiteral("x"));
    QTest::keyClick(&field, key.at(0).toLatin1());
    QCOMPARE(field.date(), expected);
    QCOMPARE(field.text(), expected.toString(QStringLiteral("M/d/yyyy")));
    // The result is left selected, so typing a date straight after a shortcut replaces it.
    QCOMPARE(field.selectedText(), field.text());

    SmartDateEdit edit;
    edit.setDate(start);
    // The tests redraw a SmartDateEdit by hand after setDate(); for a DateField, setDate() with a
    // new date does so itself.
    edit.updateText();
    QTest::keyClick(&edit, key.at(0).toLatin1());
    QCOMPARE(edit.date(), expected);
    QCOMPARE(edit.text(), expected.toString(QStringLiteral("M/d/yyyy")));
    QCOMPARE(edit.selectedText(), edit.text());

    QDate direct = start;
    // The event carries no usable key code, only text, so this passes only if the function goes by
    // the typed character. That way "+" works wherever it lies on the keyboard.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QVERIFY(applyDateShortcut(&event, direct));
    QCOMPARE(direct, expected);
}

// Typed text that has not been committed does not count for a shortcut: with 10 January held and
// 3/15/2024 typed, "+" gives 11 January, not 16 March. The typed text is lost.
void DateEntryTest::shortcutStartsFromCommittedDate()
{
    DateField field;
    field.setDate(QDate(2024, 1, 10));
    QSignalSpy changed(&field, &DateField::dateChanged);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("3/15/2024"));
    QCOMPARE(field.text(), QStringLiteral("3/15/2024"));
    QCOMPARE(field.parsedDate(), QDate(2024, 3, 15));
    QTest::keyClick(&field, '+');
    QCOMPARE(field.date(), QDate(2024, 1, 11));
    QCOMPARE(field.text(), QStringLiteral("1/11/2024"));
    // Only the shortcut reports a change; typing fifteen March before it does not.
    QCOMPARE(changed.count(), 1);

    SmartDateEdit edit;
    edit.setDate(QDate(2024, 1, 10));
    edit.updateText();
    // No selectAll() is needed here, as updateText() has left the text selected and the first key
    // replaces it.
    QTest::keyClicks(&edit, QStringLiteral("3/15/2024"));
    QTest::keyClick(&edit, '+');
    QCOMPARE(edit.date(), QDate(2024, 1, 11));
}

void DateEntryTest::shortcutGivingHeldDateChangesNothing()
{
    DateField field;
    field.setDate(QDate(2024, 2, 29));
    QSignalSpy changed(&field, &DateField::dateChanged);
    // Half a date is typed while 29 February is held. "h" leads to that same day, so the text is
    // the only thing that could change.
    field.setText(QStringLiteral("2/2"));
    QTest::keyClick(&field, 'h');
    QCOMPARE(changed.count(), 0);
    QCOMPARE(field.date(), QDate(2024, 2, 29));
    // Not redrawn, but selected, and the key's character is not typed.
    QCOMPARE(field.text(), QStringLiteral("2/2"));
    QCOMPARE(field.selectedText(), QStringLiteral("2/2"));
}

void DateEntryTest::otherKeysAreTyped()
{
    DateField field;
    field.clear();
    // Digits and slashes are no shortcuts and must reach the field, or no date could be typed.
    QTest::keyClicks(&field, QStringLiteral("12/5"));
    QCOMPARE(field.text(), QStringLiteral("12/5"));
    QDate untouched(2024, 5, 6);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QVERIFY(!applyDateShortcut(&event, untouched));
    QCOMPARE(untouched, QDate(2024, 5, 6));
    // Text of two characters is refused even though it begins with a shortcut letter; only a
    // single character counts.
    QKeyEvent twoChars(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("tt"));
    QVERIFY(!applyDateShortcut(&twoChars, untouched));
}

void DateEntryTest::parsedDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    // Must be the same date as in parsedDate(), since rows with unreadable text expect to get it
    // back.
    const QDate fallback(2023, 7, 4);
    QTest::newRow("M/d/yyyy") << QStringLiteral("3/15/2024") << QDate(2024, 3, 15);
    QTest::newRow("MM/dd/yyyy") << QStringLiteral("03/05/2024") << QDate(2024, 3, 5);
    QTest::newRow("yy 00") << QStringLiteral("1/2/00") << QDate(2000, 1, 2);
    QTest::newRow("yy 24") << QStringLiteral("3/5/24") << QDate(2024, 3, 5);
    QTest::newRow("MM/dd/yy 24") << QStringLiteral("03/05/24") << QDate(2024, 3, 5);
    // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. The rows on both sides hold
    // that border in place.
    QTest::newRow("yy 49") << QStringLiteral("12/31/49") << QDate(2049, 12, 31);
    QTest::newRow("yy 50") << QStringLiteral("1/1/50") << QDate(1950, 1, 1);
    QTest::newRow("yy 99") << QStringLiteral("12/31/99") << QDate(1999, 12, 31);
    QTest::newRow("leap day of 2000") << QStringLiteral("2/29/00") << QDate(2000, 2, 29);
    // 2023 has no 29 February. The text is refused as a whole and not moved on to 1 March.
    QTest::newRow("no leap day in 2023") << QStringLiteral("2/29/23") << fallback;
    QTest::newRow("month 13") << QStringLiteral("13/1/2024") << fallback;
    QTest::newRow("month 0") << QStringLiteral("0/1/24") << fallback;
    // A year has two or four digits. Three are refused, not read as the year 24.
    QTest::newRow("three-digit year") << QStringLiteral("3/5/024") << fallback;
    QTest::newRow("not trimmed") << QStringLiteral(" 3/5/2024") << fallback;
    QTest::newRow("letters") << QStringLiteral("abc") << fallback;
    QTest::newRow("empty") << QString() << fallback;
    QTest::newRow("dashes") << QStringLiteral("2024-03-05") << fallback;
}

void DateEntryTest::parsedDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    const QDate fallback(2023, 7, 4);
    QCOMPARE(parseTypedDate(text, fallback), expected);

    DateField field;
    field.setDate(fallback);
    // setText() only fills in the text, so 4 July 2023 stays the held date, and parsedDate() falls
    // back to it when the text cannot be read.
    field.setText(text);
    QCOMPARE(field.parsedDate(), expected);

    SmartDateEdit edit;
    edit.setDate(fallback);
    edit.setText(text);
    QCOMPARE(edit.parsedDate(), expected);
}

void DateEntryTest::focusOutCommitsOrRestores()
{
    QWidget window;
    auto *field = new DateField(&window);
    // The second field is there only to take the focus away, which is what makes the first one
    // commit.
    auto *other = new RegisterLineEdit(&window);
    other->move(0, 40);
    window.show();
    // Focus moves only in an active window, so the test waits for that, and below for each change
    // of focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setDate(QDate(2024, 1, 10));
    QSignalSpy changed(field, &DateField::dateChanged);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setText(QStringLiteral("03/05/24"));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Leaving the field turns 03/05/24 into the held date and rewrites the text in the usual form,
    // without zeros and with a full year.
    QCOMPARE(field->date(), QDate(2024, 3, 5));
    QCOMPARE(field->text(), QStringLiteral("3/5/2024"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2024, 3, 5));

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Text that is no date is thrown away on leaving: the last good date is shown again and no
    // further change is reported.
    field->setText(QStringLiteral("someday"));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(field->date(), QDate(2024, 3, 5));
    QCOMPARE(field->text(), QStringLiteral("3/5/2024"));
    QCOMPARE(changed.count(), 1);
}

void DateEntryTest::setDateEmitsOnlyOnChange()
{
    DateField field;
    field.setDate(QDate(2024, 6, 1));
    QSignalSpy changed(&field, &DateField::dateChanged);
    // The stray text shows whether setDate() redraws. Setting the held date again does nothing at
    // all, so "typed" stays; a new date replaces it and is reported once.
    field.setText(QStringLiteral("typed"));
    field.setDate(QDate(2024, 6, 1));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(field.text(), QStringLiteral("typed"));
    field.setDate(QDate(2024, 6, 2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.text(), QStringLiteral("6/2/2024"));
}

// Keys and modifiers travel as plain integers and are cast back in the test. The two rows cover
// both ways to open the calendar and two different first days of the week.
void DateEntryTest::calendarPopupOpensBelowField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("weekStart");

    QTest::newRow("F4, Monday weeks") << int(Qt::Key_F4) << int(Qt::NoModifier) << 1;
    QTest::newRow("Alt+Down, Sunday weeks") << int(Qt::Key_Down) << int(Qt::AltModifier) << 7;
}

void DateEntryTest::calendarPopupOpensBelowField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, weekStart);

    weekStartDay() = weekStart;
    QWidget window;
    auto *field = new DateField(&window);
    field->move(10, 10);
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setDate(QDate(2024, 1, 10));
    // Typed but not committed, so the two dates differ: the calendar must open at 20 February,
    // while the held date stays 10 January.
    field->setText(QStringLiteral("2/20/2024"));
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCalendarWidget *calendar = openPopup();
    QVERIFY(calendar);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 2, 20));
    QCOMPARE(int(calendar->firstDayOfWeek()), weekStart);
    // Within the few pixels of window frame the platform may add.
    const QPoint offset = calendar->pos() - field->mapToGlobal(QPoint(0, field->height()));
    QVERIFY2(offset.manhattanLength() <= 4,
        qPrintable(QStringLiteral("offset %1,%2").arg(offset.x()).arg(offset.y())));
    // The key is not typed into the field.
    QCOMPARE(field->text(), QStringLiteral("2/20/2024"));

    // The popup taking the focus does not commit the typed text.
    QCOMPARE(field->date(), QDate(2024, 1, 10));

    // Closing without a click leaves the date alone and deletes the popup.
    field->updateText();
    // This guard turns null once the calendar is deleted. Deletion may come only when events are
    // handled after close(), hence the waiting check.
    QPointer<QCalendarWidget> guard(calendar);
    calendar->close();
    QTRY_VERIFY(!guard);
    QCOMPARE(field->date(), QDate(2024, 1, 10));
}

void DateEntryTest::calendarClickSetsDate()
{
    QWidget window;
    auto *field = new DateField(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setDate(QDate(2024, 1, 10));
    QSignalSpy changed(field, &DateField::dateChanged);
    field->openCalendarPopup();
    QCalendarWidget *calendar = openPopup();
    QVERIFY(calendar);
    QPointer<QCalendarWidget> guard(calendar);

    // Moving with the keyboard and pressing Return chooses nothing.
    emit calendar->activated(QDate(2024, 1, 12));
    // Activation neither sets the date nor closes the popup; only a click chooses.
    QCOMPARE(field->date(), QDate(2024, 1, 10));
    QVERIFY(guard);

    emit calendar->clicked(QDate(2024, 1, 10));
    // A click on the date already held reports no change but still closes and deletes the popup.
    QCOMPARE(changed.count(), 0);
    QTRY_VERIFY(!guard);

    // The first calendar is gone, so a new one has to be opened and looked up; the old pointer
    // must not be used again.
    field->openCalendarPopup();
    calendar = openPopup();
    QVERIFY(calendar);
    emit calendar->clicked(QDate(2024, 1, 15));
    QCOMPARE(field->date(), QDate(2024, 1, 15));
    QCOMPARE(field->text(), QStringLiteral("1/15/2024"));
    QCOMPARE(changed.count(), 1);
}

void DateEntryTest::smartDateEditCalendarAndText()
{
    QWidget window;
    auto *edit = new SmartDateEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    edit->setDate(QDate(2024, 8, 1));
    edit->updateText();
    QCOMPARE(edit->text(), QStringLiteral("8/1/2024"));
    QCOMPARE(edit->selectedText(), QStringLiteral("8/1/2024"));
    edit->setText(QStringLiteral("9/9/99"));
    QCOMPARE(edit->parsedDate(), QDate(1999, 9, 9));

    QTest::keyClick(edit, Qt::Key_F4);
    QCalendarWidget *calendar = openPopup();
    QVERIFY(calendar);
    // The calendar follows the typed text here too, with the two-digit year read as 1999.
    QCOMPARE(calendar->selectedDate(), QDate(1999, 9, 9));
    // The clicked date is the one already held, yet the typed 9/9/99 must go: a click writes the
    // text anew and selects it even when the date stays the same.
    emit calendar->clicked(QDate(2024, 8, 1));
    QCOMPARE(edit->date(), QDate(2024, 8, 1));
    QCOMPARE(edit->text(), QStringLiteral("8/1/2024"));
    QCOMPARE(edit->selectedText(), QStringLiteral("8/1/2024"));
}

void DateEntryTest::registerLineEditTakesCompletion()
{
    QWidget window;
    auto *edit = new RegisterLineEdit(&window);
    auto *completer = new QCompleter(QStringList({ QStringLiteral("Grocery Mart"),
                                         QStringLiteral("Green Energy Co"), QStringLiteral("Gym") }),
        edit);
    edit->setCompleter(completer);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // "Gr" matches Grocery Mart and Green Energy Co but not Gym, so the second row of the popup,
    // index 1, is Green Energy Co.
    QTest::keyClicks(edit, QStringLiteral("Gr"));
    QTRY_VERIFY(completer->popup()->isVisible());
    QAbstractItemView *popup = completer->popup();
    popup->setCurrentIndex(popup->model()->index(1, 0));

    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    // The key goes to the popup, which receives the keyboard while it is open. The field must take
    // the highlighted entry and close the list.
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("Green Energy Co"));
    QVERIFY(!popup->isVisible());
}

// With no completion list open, Return works as in a plain line edit: it is reported once and the
// text stays as it is.
void DateEntryTest::registerLineEditReturnWithoutPopupPassesOn()
{
    RegisterLineEdit edit;
    edit.setText(QStringLiteral("Rent"));
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(returned.count(), 1);
    QCOMPARE(edit.text(), QStringLiteral("Rent"));
}

// Widgets, focus and popups need a full application object, unlike the storage tests.
QTEST_MAIN(DateEntryTest)
#include "tst_dateentry.moc"
