/*
 * Edits and paints the cells of the register table. The view asks createEditor for a widget by
 * column, setEditorData loads it from the model, and setModelData writes it back, through setData
 * or straight into the model's edit fields. When a payee is picked or committed on the blank row,
 * the latest matching transaction of the current account supplies fields that are still empty. The
 * two-line flag decides the payee editor's shape, the editor geometry, the row height and the
 * painting, so it should be set before the view lays out rows or opens an editor.
 */
#include "RegisterDelegate.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryChoice.h"
#include "CategoryRepository.h"
#include "FontRole.h"
#include "RegisterComboBox.h"
#include "RegisterLineEdit.h"
#include "RegisterModel.h"
#include "RegisterText.h"
#include "SmartDateEdit.h"
#include "TabCompleter.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These object names tie createEditor to the methods that later read and write the two-line payee
// editor. Its container is a plain QWidget, so the name is what tells it from the other editors.
const QString kPayeeMemoEditor = QStringLiteral("PayeeMemoEditor");
const QString kPayeeEdit = QStringLiteral("payeeEdit");
const QString kMemoEdit = QStringLiteral("memoEdit");

// The search starts at the widget itself and climbs through its parents. A payee edit made in
// one-line mode has no such container above it and gives null.
QWidget *payeeMemoContainer(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == kPayeeMemoEditor)
            return w;
    }
    return nullptr;
}

// An index hands out a const model, but auto-fill has to write to it, hence the cast. A null
// model, or one of another class, gives null, so callers check the result.
RegisterModel *registerModel(const QAbstractItemModel *model)
{
    return qobject_cast<RegisterModel *>(const_cast<QAbstractItemModel *>(model));
}

// The text of the combo box's entry that matches its edit text exactly, or
// -1 when the user typed something the list does not hold.
int exactItem(const QComboBox *combo, const QString &text)
{
    // The result is an index, and of two entries with the same text the first one is taken.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

RegisterDelegate::RegisterDelegate(AppState *appState, QObject *parent)
    : QStyledItemDelegate(parent), m_appState(appState)
{ }

// Each transfer entry is prepended, so the accounts end up in reverse of the repository's order:
// accounts A and B give "[Transfer] B", "[Transfer] A", then the payees.
QStringList RegisterDelegate::payeeWords() const
{
    QStringList words = m_appState->transactionRepository()->distinctPayees();
    const QList<Account> accounts = m_appState->accountRepository()->findAll();
    for (const Account &account : accounts) {
        // The register's own account cannot be the other side of its transfer.
        if (account.id == m_accountId)
            continue;
        const QString entry = QStringLiteral("[Transfer] %1").arg(account.name);
        // A stored payee that already has this exact text keeps its place, and the word is not
        // listed twice.
        if (!words.contains(entry, Qt::CaseSensitive))
            words.prepend(entry);
    }
    return words;
}

// A line spacing of 20 or less keeps the usual 36 pixels; a spacing of 24 gives 24 + 16 = 40.
int RegisterDelegate::singleLineHeight()
{
    constexpr int usual = 36;
    constexpr int padding = 16;
    return qMax(usual, QFontMetrics(ThemeManager::scaledFont()).lineSpacing() + padding);
}

// A memo line spacing of 14 or less gives 36 + 16 = 52 at the usual first-line height; a spacing
// of 20 adds 22 instead. paint() splits the row at singleLineHeight(), so the first line must be
// measured the same way here.
int RegisterDelegate::twoLineHeight()
{
    // The memo line is italic, one point below the row's font.
    constexpr int usualMemoLine = 16;
    QFont memo = ThemeManager::scaledFont();
    memo.setItalic(true);
    // The floor of 7 also covers a font sized in pixels, whose pointSize() is -1.
    memo.setPointSize(qMax(memo.pointSize() - 1, 7));
    return singleLineHeight() + qMax(usualMemoLine, QFontMetrics(memo).lineSpacing() + 2);
}

// The completer is a child of the line edit and is deleted with it. The persistent index follows
// its row when rows are inserted or removed above it, and the QPointer turns null when the edit is
// gone, so an activation does not act on a stale row or widget.
void RegisterDelegate::attachTabCompleter(
    QLineEdit *lineEdit, const QStringList &words, const QModelIndex &index) const
{
    auto *completer = new TabCompleter(words, lineEdit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    lineEdit->setCompleter(completer);
    const QPersistentModelIndex persistent(index);
    QPointer<QLineEdit> edit(lineEdit);
    connect(completer, qOverload<const QString &>(&QCompleter::activated), lineEdit,
        [this, persistent, edit](const QString &text) { autoFillFromPayee(persistent, text, edit); });
}

// The two-line payee editor is returned from inside its case, because focus reaches it through a
// proxy; the other editors share the focus policy set at the end.
QWidget *RegisterDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    QWidget *editor = nullptr;
    switch (index.column()) {
    case RegisterColumn::Date:
        editor = new SmartDateEdit(parent);
        break;
    case RegisterColumn::Payee: {
        const QStringList words = payeeWords();
        if (!m_twoLineMode) {
            auto *edit = new RegisterLineEdit(parent);
            attachTabCompleter(edit, words, index);
            editor = edit;
            break;
        }
        auto *container = new QWidget(parent);
        container->setObjectName(kPayeeMemoEditor);
        // The cell beneath is already painted with its texts, which would show through an unfilled
        // container.
        container->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *payee = new RegisterLineEdit(container);
        payee->setObjectName(kPayeeEdit);
        attachTabCompleter(payee, words, index);
        auto *memo = new RegisterLineEdit(container);
        memo->setObjectName(kMemoEdit);
        memo->setProperty("tavrFontRole", int(FontRole::Small));
        memo->setProperty("tavrFontItalic", true);
        QFont font = ThemeManager::baseFont();
        const int base = font.pointSize() > 0 ? font.pointSize() : 10;
        // With a base size of 10 and a scale of 120 this gives 12, and the memo is then set at 10
        // points. Integer division rounds down, and the lower bounds keep the size valid at small
        // scales.
        const int scaled = qMax(1, base * ThemeManager::fontScale() / 100);
        font.setItalic(true);
        font.setPointSize(qMax(scaled - 2, 7));
        memo->setFont(font);
        memo->setPlaceholderText(RegisterModel::tr("Memo"));
        layout->addWidget(payee);
        layout->addWidget(memo);
        // The view gives focus to the container it received; the proxy passes it on, so typing
        // starts in the payee line.
        container->setFocusProxy(payee);
        return container;
    }
    case RegisterColumn::Category: {
        auto *combo = new RegisterComboBox(parent);
        combo->setEditable(true);
        // Enter on an unknown name must not add it to the list as if it were a category.
        combo->setInsertPolicy(QComboBox::NoInsert);
        CategoryChoice::fill(combo, m_appState, QString());
        auto *completer = new TabCompleter(combo->model(), combo);
        // Categories are a closed list: Tab completes what was begun.
        completer->setTakeBestMatch(true);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        combo->setCompleter(completer);
        QPointer<RegisterComboBox> guard(combo);
        // Making the item current, rather than only showing its text, lets the item's id go along
        // with the name. The combo box is the connection's context, so the connection ends with
        // it.
        connect(completer, qOverload<const QString &>(&QCompleter::activated), combo,
            [guard](const QString &text) {
                if (!guard)
                    return;
                const int item = exactItem(guard, text);
                if (item >= 0)
                    guard->setCurrentIndex(item);
            });
        editor = combo;
        break;
    }
    case RegisterColumn::Cleared: {
        auto *edit = new RegisterLineEdit(parent);
        edit->setMaxLength(1);
        edit->setAlignment(Qt::AlignCenter);
        editor = edit;
        break;
    }
    case RegisterColumn::Payment:
    case RegisterColumn::Deposit: {
        auto *edit = new RegisterLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor = edit;
        break;
    }
    case RegisterColumn::CheckNumber:
    case RegisterColumn::Memo:
        editor = new RegisterLineEdit(parent);
        break;
    // The remaining columns, Balance among them, get no editor, and so cannot be edited in place.
    default:
        return nullptr;
    }
    // Click focus keeps the editor out of the Tab focus chain.
    editor->setFocusPolicy(Qt::ClickFocus);
    return editor;
}

// The order of the tests matters little for the outcome, since each editor kind has its own
// branch, but each branch must mirror the one in setModelData.
void RegisterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *dateEdit = qobject_cast<SmartDateEdit *>(editor)) {
        const QDate date = parseRegisterDate(text);
        // Text that does not parse leaves the editor on the date it was created with.
        if (date.isValid()) {
            dateEdit->setDate(date);
            dateEdit->updateText();
        }
        return;
    }
    if (editor->objectName() == kPayeeMemoEditor) {
        if (auto *payee = editor->findChild<QLineEdit *>(kPayeeEdit))
            payee->setText(text);
        // The editor belongs to the payee cell, so the memo has to be fetched from the Memo column
        // of the same row.
        if (auto *memo = editor->findChild<QLineEdit *>(kMemoEdit))
            memo->setText(index.sibling(index.row(), RegisterColumn::Memo).data(Qt::EditRole).toString());
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The category is found by its id: the text alone may name two
        // categories, or one that was deleted since the row was filed.
        const RegisterModel *model = registerModel(index.model());
        // An empty id, or an id that cannot be selected, falls through to the search by text. If
        // that fails too, the text is shown as it is, so a name missing from the list is not lost.
        if (model && !model->editCategoryId.isEmpty()
            && CategoryChoice::select(combo, m_appState, model->editCategoryId))
            return;
        const int item = exactItem(combo, text);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(text);
        return;
    }
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
        lineEdit->setText(text);
}

// A single-column editor goes through setData, while the two-line payee editor covers two fields
// and writes them to the edit buffer directly.
void RegisterDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    RegisterModel *registerModel = ::registerModel(model);
    if (auto *dateEdit = qobject_cast<SmartDateEdit *>(editor)) {
        // Text that names no date never becomes one: the cell keeps the date
        // it had.
        if (!dateEdit->typedDate().isValid())
            emit textRefused(dateRefusedText(dateEdit->text()));
        model->setData(index, registerDateText(dateEdit->parsedDate()), Qt::EditRole);
        return;
    }
    if (editor->objectName() == kPayeeMemoEditor) {
        if (!registerModel)
            return;
        auto *payee = editor->findChild<QLineEdit *>(kPayeeEdit);
        auto *memo = editor->findChild<QLineEdit *>(kMemoEdit);
        // The memo is stored before auto-fill runs. applyAutoFill fills only an empty memo, so in
        // the other order it could not see what was typed here.
        if (memo)
            registerModel->editMemo = memo->text();
        if (payee)
            registerModel->editPayee = payee->text();
        if (payee && index.row() == registerModel->blankRow())
            applyAutoFill(registerModel, index.row(), payee->text().trimmed());
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The id follows the text the user left in the cell: a stale current
        // item never wins over typed text, and a typed name that matches an
        // item takes that item.
        const std::optional<QString> chosen = CategoryChoice::chosenId(combo);
        QString text = combo->currentText();
        if (chosen && !chosen->isEmpty()) {
            // The listed spelling replaces the typed one when they differ only in case or outer
            // spaces: "groceries " becomes "Groceries" if that is the chosen item. Other text is
            // passed on unchanged.
            const int item = combo->findData(*chosen);
            if (item >= 0 && combo->itemText(item).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                text = combo->itemText(item);
        }
        // The id goes first: setting the text makes the view load the
        // editor again, and it finds its item by that id.
        if (registerModel)
            registerModel->editCategoryId = chosen.value_or(QString());
        model->setData(index, text, Qt::EditRole);
        return;
    }
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor)) {
        // The payee goes into the model before auto-fill, which then adds the other fields around
        // it.
        model->setData(index, lineEdit->text(), Qt::EditRole);
        if (registerModel && index.column() == RegisterColumn::Payee
            && index.row() == registerModel->blankRow())
            applyAutoFill(registerModel, index.row(), lineEdit->text().trimmed());
    }
}

// Works only on the blank row and only while editRow() is negative, so a stored transaction under
// edit is not altered. An empty payee or one without an earlier transaction in the account changes
// nothing. The return value tells the caller whether the row needs repainting.
bool RegisterDelegate::applyAutoFill(RegisterModel *model, int row, const QString &payee) const
{
    if (!model || row != model->blankRow() || model->editRow() >= 0 || payee.isEmpty())
        return false;
    const std::optional<Transaction> latest
        = m_appState->transactionRepository()->findLatestByPayee(payee, m_accountId);
    if (!latest)
        return false;
    bool changed = false;
    // Only what the user has not typed yet is filled in.
    if (model->editPayment.trimmed().isEmpty() && model->editDeposit.trimmed().isEmpty()) {
        // The sign picks the column and is then dropped: -1250 goes to the payment as the text for
        // 1250, while 1250 or zero goes to the deposit.
        if (latest->amount < 0)
            model->editPayment = model->amountText(-latest->amount);
        else
            model->editDeposit = model->amountText(latest->amount);
        changed = true;
    }
    if (!latest->categoryId.isEmpty() && model->editCategory.trimmed().isEmpty()) {
        // The old transaction may point to a category that can no longer be found; then the field
        // stays empty. Name and id are set together, because setEditorData looks the item up by id
        // first.
        if (const std::optional<Category> category
            = m_appState->categoryRepository()->findById(latest->categoryId)) {
            model->editCategory = category->name;
            model->editCategoryId = category->id;
            changed = true;
        }
    }
    if (!latest->memo.isEmpty() && model->editMemo.trimmed().isEmpty()) {
        model->editMemo = latest->memo;
        changed = true;
    }
    return changed;
}

// Runs when a completion is picked, while the payee editor is still open. The persistent index it
// is called with turns invalid if its row has been removed, and then nothing happens.
void RegisterDelegate::autoFillFromPayee(
    const QModelIndex &index, const QString &payee, QLineEdit *payeeEdit) const
{
    RegisterModel *model = registerModel(index.model());
    if (!model || !index.isValid())
        return;
    const int row = index.row();
    if (!applyAutoFill(model, row, payee.trimmed()))
        return;
    if (payeeEdit) {
        // The open memo edit needs the filled text too: setModelData later copies that edit into
        // editMemo, and an edit left empty would wipe out the memo just filled in. In one-line
        // mode there is no container and the step is skipped.
        if (QWidget *container = payeeMemoContainer(payeeEdit)) {
            if (auto *memo = container->findChild<QLineEdit *>(kMemoEdit))
                memo->setText(model->editMemo);
        }
    }
    model->emitRowChanged(row);
}

// In two-line mode only the payee editor takes the whole cell. The others stop at the first line,
// 36 of 52 pixels at the usual sizes, level with the text that paint() draws there.
void RegisterDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_twoLineMode) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    QRect rect = option.rect;
    if (index.column() != RegisterColumn::Payee)
        rect.setHeight(qMin(rect.height(), singleLineHeight()));
    editor->setGeometry(rect);
}

QString RegisterDelegate::dateRefusedText(const QString &text)
{
    return tr("\"%1\" is not a date. Type it as month/day/year.").arg(text);
}

// Returning true consumes the key, so the base class does not commit and close the editor for it.
// Keys not handled here go on to the base class.
bool RegisterDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        auto *editor = qobject_cast<QWidget *>(object);
        const int key = keyEvent->key();
        const bool leavesCell
            = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (auto *dateEdit = qobject_cast<SmartDateEdit *>(object);
            dateEdit && leavesCell && !dateEdit->typedDate().isValid()) {
            // The cell stays open on what was typed, to be corrected.
            emit textRefused(dateRefusedText(dateEdit->text()));
            return true;
        }
        // The base class would take this key as a plain Tab and move forward. The commit has to
        // come before the close, since closing gives up the editor and its text with it.
        if (editor && keyEvent->key() == Qt::Key_Tab && (keyEvent->modifiers() & Qt::ShiftModifier)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditPreviousItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// The property is set first because the base call schedules the deletion.
void RegisterDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor)
        editor->setProperty("registerEditorReleased", true);
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Only the height is replaced; the width stays the one measured by the base class.
QSize RegisterDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_twoLineMode)
        size.setHeight(twoLineHeight());
    return size;
}

// Two-line cells are painted in three steps: the style draws the background, then the first line
// is drawn by hand, then the memo below it. Save and restore keep the pen, font and clipping
// changes from reaching the next cell.
void RegisterDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_twoLineMode) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // With the text cleared, the style draws the background and selection only; otherwise the text
    // would appear twice.
    opt.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QColor plain
        = (index.row() % 2) ? opt.palette.color(QPalette::AlternateBase) : opt.palette.color(QPalette::Base);
    const int column = index.column();
    // The payee cell is drawn by the style at full height. In other columns the style gets the top
    // line alone, and the strip below is filled with the row's plain color, so a selection there
    // covers just the first line.
    if (column == RegisterColumn::Payee) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    } else {
        QStyleOptionViewItem top(opt);
        top.rect.setHeight(qMin(opt.rect.height(), singleLineHeight()));
        style->drawControl(QStyle::CE_ItemViewItem, &top, painter, widget);
        if (opt.rect.height() > singleLineHeight())
            painter->fillRect(QRect(opt.rect.left(), opt.rect.top() + singleLineHeight(), opt.rect.width(),
                                  opt.rect.height() - singleLineHeight()),
                plain);
    }

    const QRect textRect = option.rect.adjusted(4, 0, -4, 0);
    const QRect firstLine(textRect.left(), textRect.top(), textRect.width(), singleLineHeight());
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (column == RegisterColumn::Payment || column == RegisterColumn::Deposit
        || column == RegisterColumn::Balance)
        horizontal = Qt::AlignRight;
    else if (column == RegisterColumn::Cleared)
        horizontal = Qt::AlignHCenter;

    const bool selected = option.state & QStyle::State_Selected;
    const QString display = index.data(Qt::DisplayRole).toString();
    QColor pen = opt.palette.color(QPalette::Text);
    if (selected) {
        pen = opt.palette.color(QPalette::HighlightedText);
    } else {
        // The model's color applies to unselected cells only; on the highlight it might be
        // unreadable.
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.canConvert<QColor>() && foreground.isValid())
            pen = foreground.value<QColor>();
        if (column == RegisterColumn::Balance) {
            // The sign is read back from the formatted text: "-$1,200.50" becomes -1200.5, below
            // zero. "($5.00)" becomes 5, so the opening parenthesis is what marks it as negative.
            QString number = display;
            number.remove(QLatin1Char('$'))
                .remove(QLatin1Char(','))
                .remove(QLatin1Char('('))
                .remove(QLatin1Char(')'));
            bool ok = false;
            const double value = number.toDouble(&ok);
            if ((ok && value < 0) || display.contains(QLatin1Char('(')))
                pen = RegisterModel::paymentColor();
        }
    }
    painter->setPen(pen);
    painter->setFont(opt.font);
    // Cut as the one-line rows cut: with an ellipsis, inside the cell.
    painter->drawText(firstLine, int(horizontal | Qt::AlignVCenter),
        QFontMetrics(opt.font).elidedText(display, opt.textElideMode, firstLine.width()));

    const QString memo = index.sibling(index.row(), RegisterColumn::Memo).data(Qt::DisplayRole).toString();
    // Both the payee and the category cell draw the memo, and only if the row is tall enough for a
    // second line.
    if (!memo.isEmpty() && (column == RegisterColumn::Payee || column == RegisterColumn::Category)
        && option.rect.height() > singleLineHeight()) {
        QFont memoFont = opt.font;
        memoFont.setItalic(true);
        // A font sized in pixels has no point size to reduce and is left at its size.
        if (memoFont.pointSize() > 0)
            memoFont.setPointSize(qMax(memoFont.pointSize() - 1, 7));
        painter->setFont(memoFont);
        painter->setPen(
            selected ? opt.palette.color(QPalette::HighlightedText) : QColor(QStringLiteral("#6E8A7E")));
        QRect secondLine(textRect.left(), textRect.top() + singleLineHeight(), textRect.width(),
            textRect.height() - singleLineHeight());
        // The category cell draws the memo again from the payee column's left edge, which gives it
        // the width up to the end of the category cell.
        if (column == RegisterColumn::Category) {
            const QTableView *table = nullptr;
            // The header is needed for the column position, so the search climbs from the painted
            // widget to the table. Without one the memo stays within the category cell.
            for (const QWidget *w = widget; w && !table; w = w->parentWidget())
                table = qobject_cast<const QTableView *>(w);
            if (table) {
                // A section position ignores scrolling, and the offset corrects that: position 200
                // scrolled by 50 gives 150, and the text starts at 154, the same inset as in the
                // payee cell.
                const int payeeLeft = table->horizontalHeader()->sectionPosition(RegisterColumn::Payee)
                    - table->horizontalHeader()->offset();
                secondLine.setLeft(payeeLeft + 4);
                secondLine.setRight(option.rect.right() - 4);
                // Paint over the payee cell's part of the line as well.
                painter->setClipping(false);
            }
        }
        painter->drawText(secondLine, int(Qt::AlignLeft | Qt::AlignVCenter),
            QFontMetrics(memoFont).elidedText(memo, opt.textElideMode, secondLine.width()));
    }
    painter->restore();
}
