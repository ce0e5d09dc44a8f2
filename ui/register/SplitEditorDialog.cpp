/*
 * Lets the user spread a total over table rows that each hold a category combo, an amount spin box
 * and a memo item. The table itself is the working state: rows are loaded from the given lines,
 * edited in place, and read back by splitLines(). Amounts are shown and summed as magnitudes, and
 * the sign of m_total is put back when the lines are read. Changing an amount recomputes the
 * remainder, and changing a category clears that row's problem mark. accept() looks for a row with
 * an amount but no category and, if it finds one, marks it and stays open.
 */
#include "SplitEditorDialog.h"

#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "FontRole.h"
#include "FormAmount.h"
#include "Money.h"
#include "StyleHelpers.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QUuid>
#include <QVBoxLayout>

#include <optional>

namespace {

// The values are the table's column indices and follow the order of the header labels set in
// buildDialog().
enum Column { CategoryColumn = 0, AmountColumn = 1, MemoColumn = 2 };

// Marks the combo item that stands for a category deleted since the line
// was stored: it shows the old name but counts as no category.
constexpr int kDeletedCategoryRole = Qt::UserRole + 1;

QString problemColour()
{
    return isDarkPalette() ? QStringLiteral("#FF8A80") : QStringLiteral("#cc0000");
}

} // namespace

SplitEditorDialog::SplitEditorDialog(
    AppState *appState, qint64 total, const QList<SplitLine> &lines, QWidget *parent)
    : SplitEditorDialog(appState, total, lines, Currency::USD, parent)
{ }

SplitEditorDialog::SplitEditorDialog(
    AppState *appState, qint64 total, const QList<SplitLine> &lines, Currency currency, QWidget *parent)
    : QDialog(parent), m_appState(appState), m_total(total), m_currency(currency)
{
    buildDialog(lines);
}

SplitEditorDialog::~SplitEditorDialog() = default;

// The table and both labels must exist before the first addRow(). Filling a row changes its combo
// and spin box, whose signals reach updateRemaining() and hideProblemWhenNoneMarked(), and those
// use m_table, m_remainingLabel and m_problemLabel without a null check.
void SplitEditorDialog::buildDialog(const QList<SplitLine> &lines)
{
    setWindowTitle(tr("Split Transaction"));
    setMinimumSize(550, 350);
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *totalLabel
        = new QLabel(tr("Total: %1").arg(formatMoney(m_total < 0 ? -m_total : m_total, m_currency)), this);
    totalLabel->setObjectName(QStringLiteral("totalLabel"));
    totalLabel->setTextFormat(Qt::PlainText);
    top->addWidget(totalLabel);
    top->addStretch();
    m_remainingLabel = new QLabel(this);
    m_remainingLabel->setObjectName(QStringLiteral("remainingLabel"));
    m_remainingLabel->setTextFormat(Qt::PlainText);
    applyFontRoleWithWeight(m_remainingLabel, FontRole::Body, 700);
    top->addWidget(m_remainingLabel);
    layout->addLayout(top);

    // This choice carries an empty id, which firstRowWithoutCategory() reads as no category. It
    // has to stay first, because addRow() preselects index 0.
    m_categoryChoices.append({ QString(), tr("(none)") });
    if (m_appState && m_appState->categoryRepository()) {
        const QList<Category> categories = m_appState->categoryRepository()->findAll();
        for (const Category &category : categories)
            m_categoryChoices.append({ category.id, category.name });
    }

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("splitTable"));
    m_table->setHorizontalHeaderLabels({ tr("Category"), tr("Amount"), tr("Memo") });
    m_table->horizontalHeader()->setSectionResizeMode(CategoryColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(AmountColumn, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(MemoColumn, QHeaderView::Stretch);
    m_table->setColumnWidth(AmountColumn, 120);
    m_table->verticalHeader()->setVisible(false);
    layout->addWidget(m_table, 1);

    m_problemLabel = new QLabel(this);
    m_problemLabel->setObjectName(QStringLiteral("problemLabel"));
    m_problemLabel->setTextFormat(Qt::PlainText);
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setStyleSheet(QStringLiteral("color: %1;").arg(problemColour()));
    m_problemLabel->hide();
    layout->addWidget(m_problemLabel);

    auto *rowButtons = new QHBoxLayout;
    auto *addButton = new QPushButton(tr("+ Add Line"), this);
    addButton->setObjectName(QStringLiteral("addLineButton"));
    auto *removeButton = new QPushButton(tr("- Remove"), this);
    removeButton->setObjectName(QStringLiteral("removeLineButton"));
    connect(addButton, &QPushButton::clicked, this, &SplitEditorDialog::addRow);
    connect(removeButton, &QPushButton::clicked, this, &SplitEditorDialog::removeSelectedRow);
    rowButtons->addWidget(addButton);
    rowButtons->addWidget(removeButton);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SplitEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Without a category repository this set holds just the empty id, so a line that names a
    // category is then shown as deleted.
    QSet<QString> liveIds;
    for (const auto &choice : std::as_const(m_categoryChoices))
        liveIds.insert(choice.first);
    for (const SplitLine &line : lines) {
        addRow();
        const int row = m_table->rowCount() - 1;
        auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn));
        auto *spin = qobject_cast<QDoubleSpinBox *>(m_table->cellWidget(row, AmountColumn));
        if (!line.categoryId.isEmpty() && !liveIds.contains(line.categoryId)) {
            // The line's category was deleted: show which one it was, and make
            // the user choose a live one before the lines can be kept.
            std::optional<Category> stored;
            if (m_appState && m_appState->categoryRepository())
                stored = m_appState->categoryRepository()->findById(line.categoryId);
            // The extra item goes into this row's combo alone, so other rows cannot pick it. Its
            // id is empty, which makes accept() refuse the line as long as its amount is not 0.
            combo->addItem(
                stored ? tr("%1 (deleted)", "category").arg(stored->name) : tr("(deleted category)"),
                QString());
            combo->setItemData(combo->count() - 1, true, kDeletedCategoryRole);
            combo->setCurrentIndex(combo->count() - 1);
        } else {
            const int index = combo->findData(line.categoryId);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        // The spin box takes the magnitude, and splitLines() restores the sign from m_total. A
        // stored -3000 is entered as 3000 minor units.
        const qint64 magnitude = line.amount < 0 ? -line.amount : line.amount;
        setAmountValue(spin, magnitude, m_currency);
        m_table->item(row, MemoColumn)->setText(line.memo);
        // Marking has to follow setCurrentIndex(): a change of index runs clearRowMark() and would
        // wipe the mark again.
        if (combo->currentData(kDeletedCategoryRole).toBool())
            markRow(
                row, tr("The category of line %1 has been deleted. Choose another category.").arg(row + 1));
    }
    // With no lines given, two blank rows are offered. Left at amount 0 they do no harm, since
    // splitLines() skips them.
    if (lines.isEmpty()) {
        addRow();
        addRow();
    }
    // Blank rows emit no valueChanged, so without this call the remaining label would stay empty
    // for a new split.
    updateRemaining();
}

void SplitEditorDialog::addRow()
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);

    auto *combo = new QComboBox(m_table);
    combo->setEditable(false);
    for (const auto &choice : std::as_const(m_categoryChoices))
        combo->addItem(choice.second, choice.first);
    combo->setCurrentIndex(0);
    m_table->setCellWidget(row, CategoryColumn, combo);
    // Connected after the combo is filled and preselected, so that setup does not fire it. The row
    // is looked up by its combo when the signal comes, because row numbers shift: once row 0 is
    // removed, the combo created in row 2 sits in row 1.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (m_table->cellWidget(r, CategoryColumn) == combo)
                clearRowMark(r);
        }
    });

    auto *spin = new QDoubleSpinBox(m_table);
    configureAmountSpinBox(spin, m_currency);
    spin->setValue(0.0);
    m_table->setCellWidget(row, AmountColumn, spin);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &SplitEditorDialog::updateRemaining);

    // buildDialog() calls setText() on this item unchecked, so each row needs one from the start.
    m_table->setItem(row, MemoColumn, new QTableWidgetItem);
}

void SplitEditorDialog::removeSelectedRow()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    // Removing a row emits no valueChanged from its spin box, so the message and the remainder are
    // refreshed by hand below. A removed row may have been the last marked one.
    m_table->removeRow(row);
    hideProblemWhenNoneMarked();
    updateRemaining();
}

qint64 SplitEditorDialog::rowAmount(int row) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(m_table->cellWidget(row, AmountColumn));
    // Converting each row to whole minor units before adding keeps the sum in integers, so that
    // the test for a remainder of exactly 0 is not upset by floating-point rounding.
    return spin ? amountToMinorUnits(spin->value(), m_currency) : 0;
}

void SplitEditorDialog::updateRemaining()
{
    qint64 allocated = 0;
    for (int row = 0; row < m_table->rowCount(); ++row)
        allocated += rowAmount(row);
    // With a total of -5000 and rows of 3000 and 1500, 5000 - 4500 leaves 500 in the default
    // colour. A third row of 500 gives 0 and turns the label green; one of 700 gives -200 and
    // turns it red.
    const qint64 remaining = (m_total < 0 ? -m_total : m_total) - allocated;
    m_remainingLabel->setText(tr("Remaining: %1").arg(formatMoney(remaining, m_currency)));
    if (remaining == 0)
        m_remainingLabel->setStyleSheet(QStringLiteral("color: green;"));
    else if (remaining < 0)
        m_remainingLabel->setStyleSheet(QStringLiteral("color: #cc0000;"));
    else
        m_remainingLabel->setStyleSheet(QString());
}

int SplitEditorDialog::firstRowWithoutCategory() const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn));
        // Rows at 0 are passed over because splitLines() drops them. A deleted category is caught
        // here too, as its combo item has an empty id.
        if (rowAmount(row) != 0 && (!combo || combo->currentData().toString().isEmpty()))
            return row;
    }
    return -1;
}

void SplitEditorDialog::markRow(int row, const QString &problem)
{
    if (auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn))) {
        // The style sheet doubles as the mark: hideProblemWhenNoneMarked() counts a combo with a
        // non-empty one as marked. Styling these combos for another purpose would keep the message
        // on screen.
        combo->setStyleSheet(QStringLiteral("QComboBox { border: 2px solid %1; }").arg(problemColour()));
        combo->setToolTip(problem);
    }
    // One label serves the whole table, so a later mark replaces the text of an earlier one.
    m_problemLabel->setText(problem);
    m_problemLabel->show();
}

void SplitEditorDialog::clearRowMark(int row)
{
    if (auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn))) {
        combo->setStyleSheet(QString());
        combo->setToolTip(QString());
    }
    hideProblemWhenNoneMarked();
}

void SplitEditorDialog::hideProblemWhenNoneMarked()
{
    bool anyMarked = false;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(r, CategoryColumn)))
            anyMarked = anyMarked || !combo->styleSheet().isEmpty();
    }
    if (!anyMarked)
        m_problemLabel->hide();
}

void SplitEditorDialog::accept()
{
    // A stored split line needs a category; a line without one would be
    // lost when the lines are written, so the user must choose first.
    const int row = firstRowWithoutCategory();
    if (row >= 0) {
        auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn));
        const bool deleted = combo && combo->currentData(kDeletedCategoryRole).toBool();
        markRow(row,
            deleted ? tr("The category of line %1 has been deleted. Choose another category.").arg(row + 1)
                    : tr("Line %1 has no category. Choose one, or set its amount to 0 to drop the line.")
                          .arg(row + 1));
        // Making the row current also means that the Remove button will act on it.
        m_table->setCurrentCell(row, CategoryColumn);
        if (combo)
            combo->setFocus();
        return;
    }
    // A remainder other than 0 does not hold the dialog open, so a caller that needs a full split
    // has to compare the sum of splitLines() with the total.
    QDialog::accept();
}

QList<SplitLine> SplitEditorDialog::splitLines() const
{
    QList<SplitLine> lines;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const qint64 amount = rowAmount(row);
        if (amount == 0)
            continue;
        auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, CategoryColumn));
        const QTableWidgetItem *memo = m_table->item(row, MemoColumn);
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.categoryId = combo ? combo->currentData().toString() : QString();
        // The rows take the sign of the total: for -5000, rows of 3000 and 2000 come back as -3000
        // and -2000.
        line.amount = m_total < 0 ? -amount : amount;
        line.memo = memo ? memo->text() : QString();
        line.createdAt = QDateTime::currentDateTimeUtc();
        line.updatedAt = line.createdAt;
        lines.append(line);
    }
    return lines;
}
