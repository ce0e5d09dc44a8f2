// The register's columns: which are shown, how wide they are, the column
// menu, the two-line mode and the saved sort.

#include "RegisterScreen.h"

#include "AppState.h"
#include "DateText.h"
#include "PreferencesRepository.h"
#include "RegisterDelegate.h"
#include "RegisterModel.h"
#include "RegisterTableView.h"
#include "ThemeManager.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QStyle>

#include <array>

namespace {

// The key holds the column's number, as in register/colWidth/2, so renumbering the columns would
// hand saved widths to the wrong ones. Being under "register" lets resetColumnLayout remove it
// together with the hidden flags and the sort.
QString widthKey(int column)
{
    return QStringLiteral("register/colWidth/%1").arg(column);
}

QString hiddenKey(int column)
{
    return QStringLiteral("register/colHidden/%1").arg(column);
}

// Payee and memo share the room the other columns leave, in this ratio.
constexpr std::array<int, RegisterColumn::Count> slackShare = { 0, 0, 250, 0, 180, 0, 0, 0, 0 };

// Indexes the array unchecked, so the column must lie between 0 and RegisterColumn::Count - 1.
bool sharesSlack(int column)
{
    return slackShare[std::size_t(column)] > 0;
}

// The room a cell needs for what it shows at the table's fonts: the widest
// date, six check digits, amounts up to a million, a category name of
// eighteen average letters. Payee and memo get the least they may have.
int contentWidth(int column, const QWidget *table)
{
    const QFontMetrics text(table->font());
    const QFontMetrics figures(ThemeManager::monospaceFont());
    // The style's focus margin plus one pixel lies on both sides of the text, with 8 pixels to
    // spare: a style margin of 2 gives 2 * 3 + 8 = 14 pixels of padding.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int padding = 2 * margin + 8;
    // The date editor's calendar button and its frame.
    const int calendarButton = 16 + 12;
    switch (column) {
    case RegisterColumn::Date:
        // A two-digit day in a two-digit month, so dates written without leading zeros are
        // measured at their longest.
        return text.horizontalAdvance(shortDateText(QDate(2000, 12, 28))) + padding + calendarButton;
    case RegisterColumn::CheckNumber:
        return text.horizontalAdvance(QStringLiteral("000000")) + padding;
    case RegisterColumn::Payee:
        return text.averageCharWidth() * 16 + padding;
    case RegisterColumn::Category:
        return text.averageCharWidth() * 18 + padding;
    case RegisterColumn::Memo:
        return text.averageCharWidth() * 12 + padding;
    case RegisterColumn::Payment:
    case RegisterColumn::Deposit:
        // Amounts are measured in the monospace font, where digits are equally wide, so zeros can
        // stand in for other figures.
        return figures.horizontalAdvance(QStringLiteral("000,000.00")) + padding;
    case RegisterColumn::Cleared:
        return text.horizontalAdvance(QLatin1Char('R')) + padding;
    case RegisterColumn::Balance:
        return figures.horizontalAdvance(QStringLiteral("-0,000,000.00")) + padding;
    default:
        return 0;
    }
}

} // namespace

void RegisterScreen::showHeaderContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    menu.addSection(tr("Show columns"));
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        QAction *action = menu.addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        // Set before the signal is connected; otherwise ticking the visible columns would already
        // run the handler and write settings.
        action->setChecked(!m_table->isColumnHidden(column));
        // Date and balance cannot be hidden, and memo stays hidden as long as two-line mode is on.
        // applyColumnLayout enforces the same rules on stored flags.
        const bool fixed = column == RegisterColumn::Date || column == RegisterColumn::Balance
            || (column == RegisterColumn::Memo && m_model->twoLineMode());
        action->setEnabled(!fixed);
        connect(action, &QAction::toggled, this, [this, column](bool visible) {
            m_table->setColumnHidden(column, !visible);
            QSettings().setValue(hiddenKey(column), !visible);
            // Comes after the column is hidden or shown, because fitColumns skips hidden columns
            // and shares their room among payee and memo.
            fitColumns();
        });
    }
    menu.addSeparator();
    menu.addAction(tr("Reset register layout"), this, &RegisterScreen::resetColumnLayout);
    menu.exec(m_table->horizontalHeader()->mapToGlobal(pos));
}

void RegisterScreen::applyTwoLineMode(bool on)
{
    // Hiding memo here does not touch its stored flag, so leaving the mode brings back the user's
    // own choice. The model must have the new mode before applyRowHeight runs, which reads it from
    // there.
    m_delegate->setTwoLineMode(on);
    if (on)
        m_table->setColumnHidden(RegisterColumn::Memo, true);
    else
        m_table->setColumnHidden(
            RegisterColumn::Memo, QSettings().value(hiddenKey(RegisterColumn::Memo), false).toBool());
    m_model->setTwoLineMode(on);
    emit m_model->headerDataChanged(Qt::Horizontal, RegisterColumn::Payee, RegisterColumn::Payee);
    applyRowHeight();
    fitColumns();
    m_table->viewport()->update();
}

void RegisterScreen::applyRowHeight()
{
    m_table->verticalHeader()->setDefaultSectionSize(
        m_model->twoLineMode() ? RegisterDelegate::twoLineHeight() : RegisterDelegate::singleLineHeight());
}

void RegisterScreen::applyColumnLayout()
{
    QSettings settings;
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        // Starts from the stored flag, visible when none exists, and lets the fixed rules below
        // override it.
        bool hidden = settings.value(hiddenKey(column), false).toBool();
        if (column == RegisterColumn::Date || column == RegisterColumn::Balance)
            hidden = false;
        if (column == RegisterColumn::Memo && m_model->twoLineMode())
            hidden = true;
        m_table->setColumnHidden(column, hidden);
    }
    fitColumns();

    int column = RegisterColumn::Date;
    Qt::SortOrder order = Qt::AscendingOrder;
    // Without a saved sort the register is ordered by date, and the preference only decides the
    // direction. Once a sort column is saved, that preference is no longer consulted.
    if (!settings.contains(QStringLiteral("register/sortColumn"))) {
        PreferencesRepository *prefs = m_appState->preferencesRepository();
        if (prefs && prefs->boolValue(QStringLiteral("registerNewestFirst"), false))
            order = Qt::DescendingOrder;
    } else {
        column = settings.value(QStringLiteral("register/sortColumn")).toInt();
        // A number outside the known columns falls back to date, while the saved direction still
        // applies.
        if (column < 0 || column >= RegisterColumn::Count)
            column = RegisterColumn::Date;
        order = settings.value(QStringLiteral("register/sortOrder"), 0).toInt() == 1 ? Qt::DescendingOrder
                                                                                     : Qt::AscendingOrder;
    }
    sortTable(column, order);
}

int RegisterScreen::fittedColumnWidth(int column) const
{
    // Takes the wider of header and content, so neither a long title nor a long amount is cut off.
    return qMax(m_table->horizontalHeader()->sectionSizeHint(column), contentWidth(column, m_table));
}

void RegisterScreen::fitColumns()
{
    const QSettings settings;
    const QHeaderView *header = m_table->horizontalHeader();
    std::array<int, RegisterColumn::Count> widths {};
    int taken = 0;
    int shares = 0;
    int leastShared = 0;
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        if (m_table->isColumnHidden(column))
            continue;
        // A width the user dragged stays; 0 is what a hidden section reports.
        const int stored = settings.value(widthKey(column)).toInt();
        // A missing setting reads as 0 and so falls below the minimum, which sends the column on
        // to its fitted width.
        if (stored >= header->minimumSectionSize()) {
            widths[std::size_t(column)] = stored;
            taken += stored;
            continue;
        }
        widths[std::size_t(column)] = fittedColumnWidth(column);
        if (sharesSlack(column)) {
            shares += slackShare[std::size_t(column)];
            leastShared += widths[std::size_t(column)];
        } else {
            taken += widths[std::size_t(column)];
        }
    }
    // Payee and memo grow into what the view has left; when even their least
    // does not fit, the view scrolls. The last of them takes the rounding.
    const int room = m_table->viewport()->width() - taken;
    // Example: 1000 pixels of view with 600 taken leave room for 400. Payee and memo need at least
    // 100 and 80, so extra is 220.
    const int extra = qMax(0, room - leastShared);
    int shared = 0;
    int lastShared = -1;
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        if (widths[std::size_t(column)] == 0 || !sharesSlack(column)
            || settings.value(widthKey(column)).toInt() >= header->minimumSectionSize())
            continue;
        // Continuing the example, payee gains 220 * 250 / 430 = 127 and memo 92, making 227 and
        // 172; the missing pixel goes to memo below. With memo hidden, shares is 250 and payee
        // gets all of extra. The division is safe from zero because a column reaching this line
        // has already added its share to shares in the first pass.
        widths[std::size_t(column)] += extra * slackShare[std::size_t(column)] / shares;
        shared += widths[std::size_t(column)];
        lastShared = column;
    }
    if (lastShared >= 0 && room > shared)
        widths[std::size_t(lastShared)] += room - shared;

    // While this is set, onSectionResized ignores the resizes made here. Without it the computed
    // widths would be stored as the user's, and each would start another fit.
    m_applyingLayout = true;
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        if (widths[std::size_t(column)] > 0 && m_table->columnWidth(column) != widths[std::size_t(column)])
            m_table->setColumnWidth(column, widths[std::size_t(column)]);
    }
    m_applyingLayout = false;
}

void RegisterScreen::onFontScaleChanged()
{
    // Row height and fitted widths both follow the fonts; widths the user dragged stay at their
    // stored pixels.
    applyRowHeight();
    fitColumns();
}

void RegisterScreen::sortTable(int column, Qt::SortOrder order)
{
    // Hands over the open editor's text before sorting, which can move the row being edited.
    commitEditorData();
    m_table->sortByColumn(column, order);
}

void RegisterScreen::resetColumnLayout()
{
    // Removing the group key also removes everything below it: widths, hidden flags and sort.
    // applyColumnLayout then finds no values and works from the defaults.
    QSettings().remove(QStringLiteral("register"));
    applyColumnLayout();
}

void RegisterScreen::saveSortSettings(int column, Qt::SortOrder order)
{
    QSettings settings;
    settings.setValue(QStringLiteral("register/sortColumn"), column);
    // Stored as Qt's own number, 0 for ascending and 1 for descending, which applyColumnLayout
    // compares against.
    settings.setValue(QStringLiteral("register/sortOrder"), int(order));
}

void RegisterScreen::onSectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    // Hiding a column resizes it to 0; that is not a width to keep.
    if (m_applyingLayout || newSize <= 0)
        return;
    // Must be stored before the fit, which reads widths from the settings: a column dragged to 140
    // would otherwise spring back to its earlier width.
    QSettings().setValue(widthKey(logicalIndex), newSize);
    // The column the user sized keeps its width; payee and memo take up
    // what is left over.
    fitColumns();
}
