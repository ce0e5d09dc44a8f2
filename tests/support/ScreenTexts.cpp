/*
 * Measures and lists the texts of a live widget tree. cutTexts() walks the window and its shown
 * descendants and hands those of a known class to a check function, which compares the room a text
 * needs with the room the style leaves and appends a line to a common list. shownTexts() makes the
 * same walk but records each text with its place, and untranslated() compares two such records
 * entry by entry. identicalTranslations() supplies texts that may be equal in both. Geometry is
 * read as it stands, so the window must be shown and laid out before cutTexts() runs.
 */
#include "ScreenTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Rounding of fractional advances: a pixel either way is not a cut.
constexpr int slack = 1;

// Gives the class with the object name, as in QPushButton#okButton, or the class alone when no
// object name is set. The result becomes part of a shown text's place, so it must hold nothing
// that differs between two runs.
QString describe(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    return name;
}

// Drops the marker and keeps the character after it: "&File" becomes "File" and "Save && close"
// becomes "Save & close". Widths are measured on this form, since a shortcut's ampersand takes no
// room on screen.
QString withoutMnemonic(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

// Rich text is reduced to what its markup displays. In plain text an ampersand marks a shortcut
// only when the label has a buddy; without one "R&D" is shown as it stands and must keep its
// ampersand.
QString plainText(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return label->buddy() ? withoutMnemonic(label->text()) : label->text();
}

// horizontalAdvance() does not break at line feeds, so the lines are measured apart and the widest
// counts: lines of 40 and 65 px give 65. An empty text gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// simplified() turns line breaks into spaces, so a finding stays on one line, for example:
// QLabel#total "Balance" needs 80 px, has 60 px. Callers append a suffix such as " of height" when
// the numbers are not the plain text width.
QString cut(const QWidget *widget, const QString &text, int needed, int has)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4 px")
        .arg(describe(widget), text.simplified())
        .arg(needed)
        .arg(has);
}

// Takes one of three paths: rich text is laid out in a document, unwrapped plain text is judged by
// its widest line, and wrapped plain text by its widest unbreakable piece and then by its height.
// ElidedLabel is recognised by its class name, so no header is needed here, but renaming that
// class would bring its labels into the check.
void checkLabel(const QLabel *label, QStringList &found)
{
    if (label->text().isEmpty() || label->inherits("ElidedLabel"))
        return;
    const int margin = label->margin();
    // The label's own margin lies inside the contents rectangle and is taken off on both sides:
    // 100 px of contents with a margin of 5 leave 90.
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        // A text document has a margin of its own by default. It would be added to the measured
        // size although the label shows none, so it is set to 0.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        // With wrapping the width is fixed at the label's and the height is what can overflow.
        // Without it, idealWidth() tells how wide the text wants to be, and the height is not
        // compared.
        if (label->wordWrap()) {
            document.setTextWidth(area.width());
            const int height = qCeil(document.size().height());
            if (height > area.height() + slack)
                found << cut(label, plainText(label), height, area.height()) + QStringLiteral(" of height");
        } else if (qCeil(document.idealWidth()) > area.width() + slack) {
            found << cut(label, plainText(label), qCeil(document.idealWidth()), area.width());
        }
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = plainText(label);
    // Without wrapping, lines end at line feeds alone, so the width decides. In a label 100 px
    // wide a line of 101 px passes because of slack, and one of 102 px is reported.
    if (!label->wordWrap()) {
        const int needed = widestLine(metrics, text);
        if (needed > area.width() + slack)
            found << cut(label, text, needed, area.width());
        return;
    }
    // A word-wrapped label breaks where a line may break (between words, and
    // between most characters of Japanese): no piece between two such places
    // may be wider than the label, and the lines must fit its height.
    QStringList words;
    // The finder starts at 0 and returns -1 after the last boundary, so a piece runs from the
    // previous boundary to the current one. "Net worth" gives "Net " and "worth"; trimming takes
    // off the space, which needs no room at the end of a line.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() >= 0) {
        const qsizetype end = breaks.position();
        const QString word = text.mid(start, end - start).trimmed();
        if (!word.isEmpty())
            words << word;
        start = end;
    }
    // Wrapping cannot help a piece that is wider than the label. The first such piece ends the
    // check, so a label gives one finding here and its height is not tested on top of a width that
    // is already too small.
    for (const QString &word : std::as_const(words)) {
        if (metrics.horizontalAdvance(word) > area.width() + slack) {
            found << cut(label, text, metrics.horizontalAdvance(word), area.width())
                    + QStringLiteral(" for \"%1\"").arg(word);
            return;
        }
    }
    // The rectangle is as wide as the label but far taller than a label's text needs, so the
    // height that comes back is that of the wrapped lines and not a limit. Lines that need 64 px
    // in an area 48 px high are reported.
    const QRect lines = metrics.boundingRect(QRect(0, 0, area.width(), 100000),
        int(label->alignment()) | Qt::TextWordWrap, text);
    if (lines.height() > area.height() + slack)
        found << cut(label, text, lines.height(), area.height()) + QStringLiteral(" of height");
}

// Compares the text's width with the contents rectangle that the style reports for this kind of
// button; the height is not compared. Tool buttons and buttons without text are passed over.
void checkButton(const QAbstractButton *button, QStringList &found)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty() || qobject_cast<const QToolButton *>(button))
        return;
    // The style works out the rectangle from this option, so the option has to mirror the real
    // button. A flag left out below could yield a rectangle other than the one the button is
    // painted with.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Stays as it is for a push button and for any other class that the casts below do not match.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    int needed = button->fontMetrics().horizontalAdvance(text);
    if (!option.icon.isNull())
        needed += option.iconSize.width() + 4;
    if (qobject_cast<const QCheckBox *>(button)) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton *>(button)) {
        element = QStyle::SE_RadioButtonContents;
    } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // A button with a menu paints an arrow beside its text, so the arrow's width is needed as
        // well: a text of 60 px and an indicator of 12 px need 72.
        if (push->menu()) {
            option.features |= QStyleOptionButton::HasMenu;
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        }
    }
    const QRect contents = button->style()->subElementRect(element, &option, button);
    if (needed > contents.width() + slack)
        found << cut(button, text, needed, contents.width());
}

// Vertical headers and headers without a model are passed over. Hidden sections must be skipped
// because their size is 0, which would make their texts look cut.
void checkHeader(const QHeaderView *header, QStringList &found)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        // The hint keeps room for the sort arrow whenever the header shows one.
        const int needed = header->sectionSizeHint(section);
        const int has = header->sectionSize(section);
        if (needed > has + slack)
            found << cut(header, text, needed, has) + QStringLiteral(" (column %1)").arg(section);
    }
}

// A visible tab is put to two tests: its text against the style's text rectangle, and, in a bar
// without scroll buttons, its own rectangle against the bar. One tab can therefore add two lines.
void checkTabs(const QTabBar *bar, QStringList &found)
{
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (!bar->isTabVisible(tab))
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.shape = bar->shape();
        option.text = bar->tabText(tab);
        // initFrom() has set the rectangle of the whole bar. The style derives the text rectangle
        // from this value, so it must be replaced by the tab's before subElementRect() is called.
        option.rect = bar->tabRect(tab);
        option.icon = bar->tabIcon(tab);
        option.iconSize = bar->iconSize();
        const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const QString text = withoutMnemonic(bar->tabText(tab));
        const int needed = bar->fontMetrics().horizontalAdvance(text);
        if (needed > textRect.width() + slack)
            found << cut(bar, text, needed, textRect.width());
        // A bar with scroll buttons may hold more tabs than it shows; one
        // without them must show them all.
        if (!bar->usesScrollButtons() && (option.rect.right() > bar->width() || option.rect.left() < 0))
            found << QStringLiteral("%1 tab \"%2\" lies outside the bar (%3 px wide)")
                         .arg(describe(bar), text)
                         .arg(bar->width());
    }
}

// Tests the rows of a list in two ways: whether the row reaches past the viewport, and whether the
// delegate wants more width than the row has. A row that shows a widget of its own is skipped, as
// cutTexts() meets that widget on its walk.
void checkListRows(const QListView *view, QStringList &found)
{
    if (!view->model() || view->viewMode() != QListView::ListMode)
        return;
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, view->modelColumn(), view->rootIndex());
        const QString text = index.data().toString();
        if (text.isEmpty() || view->isRowHidden(row) || view->indexWidget(index))
            continue;
        // Rows scrolled out of the viewport are not judged; a row that is partly in view is.
        const QRect rect = view->visualRect(index);
        if (!rect.intersects(view->viewport()->rect()))
            continue;
        // A row reaching past the list's right edge is cut by the list.
        if (rect.right() > view->viewport()->width() + slack)
            found << cut(view, text, rect.width(), view->viewport()->width() - rect.left());
        // The delegate computes its size hint from the font and decoration size given here, so
        // both are taken from the view. A view without a valid icon size gets the style's small
        // icon size.
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.widget = view;
        option.font = view->font();
        option.rect = rect;
        option.decorationSize = view->iconSize().isValid()
            ? view->iconSize()
            : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                view->style()->pixelMetric(QStyle::PM_SmallIconSize));
        const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
        if (needed > rect.width() + slack)
            found << cut(view, text, needed, rect.width());
    }
}

// An editable combo box is passed over because its line edit is a child widget and reaches
// checkLineEdit() by itself. The current text alone is measured, so a longer item that is not
// chosen gives no finding.
void checkCombo(const QComboBox *combo, QStringList &found)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    // The edit field is what remains beside the arrow and the frame, so it is the room for the
    // icon and the text together.
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
    if (!option.currentIcon.isNull())
        needed += option.iconSize.width() + 4;
    if (needed > field.width() + slack)
        found << cut(combo, combo->currentText(), needed, field.width());
}

// The width a line edit gives its text: inside the frame, the text margins
// and the icons of its actions.
int textRoom(const QLineEdit *edit)
{
    // Example: an edit 200 px wide without text margins, with a 2 px frame and a visible button
    // starting at x 176, has left at 2 and right at min(198, 176) = 176, which gives 176 - 2 - 4 =
    // 170.
    int left = edit->textMargins().left();
    int right = edit->width() - edit->textMargins().right();
    if (edit->hasFrame()) {
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        left += frame;
        right -= frame;
    }
    const QList<QToolButton *> buttons = edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    for (const QToolButton *button : buttons) {
        if (!button->isVisible())
            continue;
        // A button belongs to the side on which its centre lies. With several on one side the
        // innermost sets the limit, which qMin and qMax keep whatever the order of the buttons.
        // QRect::right() is the last pixel inside, hence the + 1.
        if (button->geometry().center().x() > edit->width() / 2)
            right = qMin(right, button->geometry().left());
        else
            left = qMax(left, button->geometry().right() + 1);
    }
    return right - left - 4; // the line edit's own margin of 2 px each side
}

// An empty field is judged by its placeholder, any other by the text as displayed, which for a
// password field is the masked form.
void checkLineEdit(const QLineEdit *edit, QStringList &found)
{
    const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    if (shown.isEmpty())
        return;
    // Typed data scrolls within its field; the program's own texts must fit.
    const bool ownText = edit->text().isEmpty() || edit->isReadOnly()
        || qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()) || edit->inherits("DateField");
    if (!ownText)
        return;
    const int needed = edit->fontMetrics().horizontalAdvance(shown);
    const int room = textRoom(edit);
    if (needed > room + slack) {
        // The inner edit of a spin box is reported under the spin box, the widget that a
        // maintainer can look up by name.
        const QWidget *owner = qobject_cast<const QAbstractSpinBox *>(edit->parentWidget())
            ? edit->parentWidget()
            : static_cast<const QWidget *>(edit);
        found << cut(owner, shown, needed, room);
    }
}

// A widget counts as shown when it and its ancestors are; one that is covered by another or
// scrolled out of sight still counts.
bool shownIn(const QWidget *widget, const QWidget *window)
{
    return widget->isVisible() && (widget == window || widget->isVisibleTo(window));
}

// Blank texts are dropped here, so callers can pass a tool tip or title without testing it first.
// A text that is blank in one language alone makes the two runs' lists differ in length, which
// untranslated() reports.
void addShown(QList<ScreenTexts::Shown> &list, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        list.append({ where, text });
}

// Goes down into submenus and builds the place from indexes: where/2/0 is the first entry of the
// submenu under the third action. The index also counts hidden actions and separators, so skipping
// one does not renumber those after it.
void addMenu(QList<ScreenTexts::Shown> &list, const QString &where, const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction *action = actions.at(i);
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString place = QStringLiteral("%1/%2").arg(where).arg(i);
        addShown(list, place, withoutMnemonic(action->text()));
        if (action->menu())
            addMenu(list, place, action->menu());
    }
}

// Reads the cells directly below the view's root index, without going into child rows. Rows are
// counted from the top of the model and not from the scroll position. A cell can give two entries,
// its text and its tool tip; one with an empty rectangle, as in a hidden column, gives none.
void addItemView(QList<ScreenTexts::Shown> &list, const QString &where, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // The rows the view shows, a screen's worth at most.
    const int rows = qMin(model->rowCount(view->rootIndex()), 60);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            if (view->visualRect(index).isEmpty())
                continue;
            addShown(list, QStringLiteral("%1(%2,%3)").arg(where).arg(row).arg(column), index.data().toString());
            const QString tip = index.data(Qt::ToolTipRole).toString();
            addShown(list, QStringLiteral("%1(%2,%3)tip").arg(where).arg(row).arg(column), tip);
        }
    }
}

// Adds the tool tips of the widget and its actions first, then the texts of the first branch that
// fits the class. An action without a tool tip of its own reports its text there.
void addWidget(QList<ScreenTexts::Shown> &list, const QString &where, QWidget *widget)
{
    addShown(list, where + QStringLiteral(" tip"), widget->toolTip());
    const QList<QAction *> actions = widget->actions();
    for (const QAction *action : actions)
        addShown(list, where + QStringLiteral(" action"), action->toolTip());
    if (const auto *label = qobject_cast<QLabel *>(widget)) {
        addShown(list, where, plainText(label));
    } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
        addShown(list, where, withoutMnemonic(button->text()));
    } else if (const auto *group = qobject_cast<QGroupBox *>(widget)) {
        addShown(list, where, withoutMnemonic(group->title()));
    } else if (const auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The whole list is recorded, not just the chosen item, so a closed box gives up all its
        // texts.
        for (int i = 0; i < combo->count(); ++i)
            addShown(list, QStringLiteral("%1[%2]").arg(where).arg(i), combo->itemText(i));
    } else if (const auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        addShown(list, where + QStringLiteral(" special"), spin->specialValueText());
    } else if (const auto *edit = qobject_cast<QLineEdit *>(widget)) {
        addShown(list, where + QStringLiteral(" placeholder"), edit->placeholderText());
    } else if (const auto *bar = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < bar->count(); ++i)
            addShown(list, QStringLiteral("%1[%2]").arg(where).arg(i), withoutMnemonic(bar->tabText(i)));
    } else if (const auto *header = qobject_cast<QHeaderView *>(widget)) {
        // The branch for headers must stand before the one for item views: a QHeaderView is also a
        // QAbstractItemView and would otherwise be read cell by cell.
        if (header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    addShown(list, QStringLiteral("%1[%2]").arg(where).arg(i),
                        header->model()->headerData(i, header->orientation()).toString());
            }
        }
    } else if (const auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        addItemView(list, where, view);
    } else if (const auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        const QList<QAction *> menus = menuBar->actions();
        for (int i = 0; i < menus.size(); ++i) {
            const QString place = QStringLiteral("%1/%2").arg(where).arg(i);
            addShown(list, place, withoutMnemonic(menus.at(i)->text()));
            if (menus.at(i)->menu())
                addMenu(list, place, menus.at(i)->menu());
        }
    } else if (const auto *menu = qobject_cast<QMenu *>(widget)) {
        addMenu(list, where, menu);
    }
}

// %1..%9 of a catalogue text stand for any text.
QRegularExpression patternOf(const QString &source)
{
    // Escaping comes first, so that a dot or bracket in the text stands for itself. It also puts a
    // backslash before a percent sign, which is why the marker looks for one. "%1 of %2" thus ends
    // up as any text, " of ", any text, and matches "3 of 12".
    QString pattern = QRegularExpression::escape(withoutMnemonic(source));
    static const QRegularExpression marker(QStringLiteral(R"(\\%L?[1-9n])"));
    pattern.replace(marker, QStringLiteral(".*"));
    // Anchoring makes "Total" explain exactly that text and not "Total assets". The option lets a
    // placeholder stand for text with line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
        QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

namespace ScreenTexts {

QStringList cutTexts(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() leaves out the window itself, which may be a widget to check too.
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!shownIn(widget, window) || widget->width() <= 0)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, found);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, found);
        else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            checkHeader(header, found);
        else if (const auto *bar = qobject_cast<const QTabBar *>(widget))
            checkTabs(bar, found);
        else if (const auto *list = qobject_cast<const QListView *>(widget))
            checkListRows(list, found);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            checkCombo(combo, found);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            checkLineEdit(edit, found);
    }
    return found;
}

QList<Shown> shownTexts(QWidget *window)
{
    QList<Shown> list;
    addShown(list, QStringLiteral("title"), window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    // The index counts hidden widgets as well, so a place such as 12:QLabel#total stays the same
    // when an earlier widget is hidden in just one of the runs.
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *widget = widgets.at(i);
        if (!shownIn(widget, window))
            continue;
        addWidget(list, QStringLiteral("%1:%2").arg(i).arg(describe(widget)), widget);
    }
    return list;
}

// Pairs the lists by index, so entry i of both runs has to come from the same spot. Unequal
// lengths put that in doubt and are reported first, with the places that one run alone has; the
// comparison then covers the shorter length.
QStringList untranslated(const QList<Shown> &english, const QList<Shown> &translated,
    const QStringList &ledgerTexts, const QStringList &allowed)
{
    QStringList found;
    if (english.size() != translated.size()) {
        found << QStringLiteral("the English run shows %1 texts, the translated one %2")
                     .arg(english.size())
                     .arg(translated.size());
        // Name what only one of the runs shows.
        const auto onlyIn = [&found](const QList<Shown> &run, const QList<Shown> &other, const QString &which) {
            QStringList places;
            for (const Shown &shown : other)
                places << shown.where;
            for (const Shown &shown : run) {
                if (!places.contains(shown.where))
                    found << QStringLiteral("only %1: %2: \"%3\"").arg(which, shown.where, shown.text.simplified());
            }
        };
        onlyIn(english, translated, QStringLiteral("in English"));
        onlyIn(translated, english, QStringLiteral("translated"));
    }
    QList<QRegularExpression> explained;
    for (const QString &text : allowed)
        explained.append(patternOf(text));
    // Longer data first, so that a name containing another is removed whole.
    QStringList data = ledgerTexts;
    // An empty string matches between any two characters, so the replacement below would scatter
    // spaces through the text and no two letters would stay together.
    data.removeAll(QString());
    std::sort(data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });

    static const QRegularExpression letter(QStringLiteral("\\p{L}{2,}"));
    // A date or time pattern such as MM/dd/yyyy reads the same everywhere.
    static const QRegularExpression formatCodes(QStringLiteral("^[dMyhHmsap]+([/.:\\- ][dMyhHmsap]+)+$"));
    const qsizetype count = qMin(english.size(), translated.size());
    for (qsizetype i = 0; i < count; ++i) {
        const Shown &source = english.at(i);
        const Shown &shown = translated.at(i);
        if (source.text != shown.text)
            continue;
        QString rest = shown.text;
        // A space takes the place of the data, so the letters on either side do not join into a
        // word. With "Rent" as data, "Rent: due" leaves " : due", and "due" still has to be
        // explained.
        for (const QString &datum : std::as_const(data))
            rest.replace(datum, QStringLiteral(" "));
        // The rest needs two letters in a row to count, so "12.50" or a lone "A" passes. The
        // format pattern is tried on the whole text and asks for a separator, so "May", which
        // consists of code letters alone, is still treated as a word.
        if (!rest.contains(letter) || formatCodes.match(shown.text).hasMatch())
            continue;
        // The patterns are tried on the full text, not on the rest: an allowed "Total: %1"
        // explains "Total: 5".
        const bool isExplained = std::any_of(explained.cbegin(), explained.cend(),
            [&shown](const QRegularExpression &pattern) { return pattern.match(shown.text).hasMatch(); });
        if (!isExplained)
            found << QStringLiteral("%1: \"%2\"").arg(shown.where, shown.text.simplified());
    }
    return found;
}

QStringList identicalTranslations(const QString &folder, const QString &language)
{
    QStringList same;
    // For "de" the filter is *_de.ts. A folder that does not exist gives no names and so an empty
    // result.
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*_%1.ts").arg(language) }, QDir::Files);
    for (const QString &name : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            // readNextStartElement() also returns false at an end tag. Going on from there carries
            // the reader through all levels until atEnd() is true, which is also the case after a
            // parse error.
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                // Kept for the translation element, which follows the source within the same
                // message.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // A type attribute marks an entry as unfinished, vanished or obsolete, and such an
                // entry does not count as translated on purpose.
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                // Plural entries hold their forms in child elements. By default those would raise
                // an error and end the reading of the file.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (finished && text == source)
                    same << source;
            }
        }
    }
    return same;
}

} // namespace ScreenTexts
