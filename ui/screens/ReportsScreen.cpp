/*
 * Builds a page of eight report tables and fills them from ReportService. The filter widgets
 * supply the arguments: a change in one of them ends in runReport(), which refills all the tables,
 * not just the visible one. m_updating is the shared switch that keeps widget changes made by the
 * code from starting runs of their own, so code that sets several widgets raises it first and runs
 * the reports once afterwards. Positions in m_tables, in the tab bar and in the export names
 * follow the Tab enum and must stay in step. The constructor runs no report; refresh() does.
 */
#include "ReportsScreen.h"

#include "Account.h"
#include "ColumnFit.h"
#include "DateText.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "CategoryRepository.h"
#include "DataFileDialogs.h"
#include "Money.h"
#include "RecordNames.h"
#include "ReportService.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

Q_LOGGING_CATEGORY(lcReportsScreen, "tallyworth.ui.reports")

namespace {

const QString rangeStyle = QStringLiteral("color: %1;").arg(QStringLiteral("#6E8A7E"));
const QString enDash = QStringLiteral("\u2013");

// Integer division maps a month to its quarter: for August, (8 - 1) / 3 is 2, and 2 * 3 + 1 is 7,
// so the result is 1 July.
QDate quarterStart(const QDate &today)
{
    return QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
}

QTableWidgetItem *textCell(const QString &text)
{
    return new QTableWidgetItem(text);
}

// Marks the cells an export writes as numbers; every other cell is text.
constexpr int numberRole = Qt::UserRole + 1;

// The numberRole flag makes exportCurrentTab() write the text unchanged, without
// spreadsheetText(). Use this for figures the program formats itself, not for text that a user
// typed.
QTableWidgetItem *numberCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(numberRole, true);
    return item;
}

// Each amount in the currency of the accounts it sums.
QTableWidgetItem *moneyCell(qint64 amount, Currency currency)
{
    return numberCell(formatMoney(amount, currency));
}

} // namespace

ReportsScreen::ReportsScreen(AppState *state, QWidget *parent) : QWidget(parent), m_state(state)
{
    // Stays set until the widgets have their first values, so that setting them does not reach
    // runReport().
    m_updating = true;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *title = new QLabel(tr("Reports"), this);
    applyFontRole(title, 5);
    layout->addWidget(title);
    layout->addSpacing(12);

    auto *filters = new QHBoxLayout;
    filters->setSpacing(8);
    filters->addWidget(new QLabel(tr("Account:"), this));
    m_accountFilter = new QComboBox(this);
    m_accountFilter->setObjectName(QStringLiteral("accountFilter"));
    keepComboWhole(m_accountFilter);
    filters->addWidget(m_accountFilter);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(tr("Period:"), this));
    m_periodCombo = new QComboBox(this);
    m_periodCombo->setObjectName(QStringLiteral("periodCombo"));
    keepComboWhole(m_periodCombo);
    // The combo takes its items in the order of datePresets(), because applyDatePreset() uses the
    // combo index as an index into that list.
    const QList<DatePreset> presets = datePresets();
    for (const DatePreset &preset : presets)
        m_periodCombo->addItem(preset.label);
    filters->addWidget(m_periodCombo);
    m_rangeLabel = new QLabel(this);
    m_rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    m_rangeLabel->setStyleSheet(rangeStyle);
    filters->addWidget(m_rangeLabel);
    m_fromEdit = new QDateEdit(this);
    m_fromEdit->setObjectName(QStringLiteral("fromEdit"));
    configureDateEdit(m_fromEdit);
    m_fromEdit->hide();
    filters->addWidget(m_fromEdit);
    m_toEdit = new QDateEdit(this);
    m_toEdit->setObjectName(QStringLiteral("toEdit"));
    configureDateEdit(m_toEdit);
    m_toEdit->hide();
    filters->addWidget(m_toEdit);
    filters->addStretch();
    auto *exportButton = new QPushButton(tr("Export CSV"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    filters->addWidget(exportButton);
    layout->addLayout(filters);
    layout->addSpacing(8);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("reportTabs"));
    // The append order must match the Tab enum, since the tables are looked up by its values. A
    // new report needs its enum value, its table, its tab and its export name at the same
    // position.
    m_tables.append(makeReportTable({ tr("Category"), tr("Total") }));
    m_tables.append(makeReportTable({ tr("Payee"), tr("Total"), tr("Count") }));
    m_tables.append(makeReportTable({ tr("Category"), tr("Tax Code"), tr("Total") }));
    m_tables.append(makeReportTable({ tr("Month"), tr("Income"), tr("Expenses"), tr("Net") }));
    m_tables.append(makeReportTable({ tr("Month"), tr("Inflows"), tr("Outflows"), tr("Net") }));
    m_tables.append(makeReportTable({ tr("Category"), tr("Period 1"), tr("Period 2"), tr("Difference") }));
    m_tables.append(
        makeReportTable({ tr("Account"), tr("Type"), tr("Cleared"), tr("Uncleared"), tr("Total") }));
    m_tables.append(makeReportTable(
        { tr("Date"), tr("Account"), tr("Payee"), tr("Category"), tr("Memo"), tr("Amount") }));
    m_tabs->addTab(m_tables.at(CategorySpendingTab), tr("Category Spending"));
    m_tabs->addTab(m_tables.at(PayeeSummaryTab), tr("Payee Summary"));
    m_tabs->addTab(m_tables.at(TaxReportTab), tr("Tax Report"));
    m_tabs->addTab(m_tables.at(IncomeVsExpensesTab), tr("Income vs Expenses"));
    m_tabs->addTab(m_tables.at(CashFlowTab), tr("Cash Flow"));
    // This tab holds a page with the table inside it, so a tab index leads to its table through
    // m_tables and not through the tab's widget. The page takes its table from m_tables, which
    // must be filled by now.
    m_tabs->addTab(buildYearOverYearTab(), tr("Year-over-Year"));
    m_tabs->addTab(m_tables.at(AccountSummaryTab), tr("Account Summary"));
    m_tabs->addTab(m_tables.at(TransactionsTab), tr("Transactions"));
    layout->addWidget(m_tabs, 1);

    // Connected after the widgets are filled: adding the first item to a combo box moves its index
    // from -1 to 0, which would otherwise call these slots during construction.
    connect(m_accountFilter, &QComboBox::currentIndexChanged, this, &ReportsScreen::onFilterChanged);
    connect(m_periodCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::onDatePresetChanged);
    connect(m_fromEdit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
    connect(m_toEdit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ReportsScreen::onFilterChanged);
    for (QDateEdit *edit : { m_p1From, m_p1To, m_p2From, m_p2To })
        connect(edit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
    connect(m_compareCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::applyComparePreset);
    connect(exportButton, &QPushButton::clicked, this, &ReportsScreen::exportCurrentTab);

    // Shows "This Month", the first preset. The dateChanged signals it causes are already
    // connected, but m_updating is still set, so they start no run.
    applyDatePreset(0);
    m_updating = false;

    // Without a state, or without one of its repositories, the screen still works as a widget but
    // does not follow those changes.
    if (m_state) {
        if (auto *accounts = m_state->accountRepository())
            connect(accounts, &AccountRepository::accountsChanged, this, &ReportsScreen::onLedgerChanged);
        if (auto *categories = m_state->categoryRepository())
            connect(
                categories, &CategoryRepository::categoriesChanged, this, &ReportsScreen::onLedgerChanged);
        if (auto *transactions = m_state->transactionRepository())
            connect(transactions, &TransactionRepository::transactionsChanged, this,
                &ReportsScreen::onLedgerChanged);
    }
}

ReportsScreen::~ReportsScreen() = default;

// Starts with no rows; runReport() sets the row count on each run. The number of headers fixes the
// number of columns, which must match the cells runReport() writes for that report.
QTableWidget *ReportsScreen::makeReportTable(const QStringList &headers)
{
    auto *table = new QTableWidget(0, int(headers.size()), this);
    table->setHorizontalHeaderLabels(headers);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // The first column takes the room the figures leave.
    new ColumnFit(table, { 0 });
    table->setShowGrid(false);
    table->verticalHeader()->setDefaultSectionSize(36);
    return table;
}

// Creates the compare widgets and the page around the year-over-year table. Called from the
// constructor while m_updating is set, so choosing the first comparison at the end fills in dates
// without running a report.
QWidget *ReportsScreen::buildYearOverYearTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 8, 0, 0);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new QLabel(tr("Compare:"), tab));
    m_compareCombo = new QComboBox(tab);
    m_compareCombo->setObjectName(QStringLiteral("compareCombo"));
    keepComboWhole(m_compareCombo);
    m_compareCombo->addItems({ tr("This Year vs Last Year"), tr("Last Year vs Year Before"),
        tr("This Quarter vs Last Quarter"), tr("Custom") });
    row->addWidget(m_compareCombo);
    row->addSpacing(12);
    m_compareRangeLabel = new QLabel(tab);
    m_compareRangeLabel->setObjectName(QStringLiteral("compareRangeLabel"));
    m_compareRangeLabel->setStyleSheet(rangeStyle);
    row->addWidget(m_compareRangeLabel);

    // One container for the four custom dates, so that applyComparePresetAsOf() can show or hide
    // them together. It has to exist before makeEdit() is called, which uses it as the parent.
    m_customCompare = new QWidget(tab);
    m_customCompare->setObjectName(QStringLiteral("customCompare"));
    auto *custom = new QHBoxLayout(m_customCompare);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setSpacing(8);
    auto makeEdit = [this](const char *name) {
        auto *edit = new QDateEdit(m_customCompare);
        edit->setObjectName(QLatin1String(name));
        configureDateEdit(edit);
        return edit;
    };
    m_p1From = makeEdit("p1From");
    m_p1To = makeEdit("p1To");
    m_p2From = makeEdit("p2From");
    m_p2To = makeEdit("p2To");
    custom->addWidget(new QLabel(tr("P1:"), m_customCompare));
    custom->addWidget(m_p1From);
    custom->addWidget(new QLabel(enDash, m_customCompare));
    custom->addWidget(m_p1To);
    custom->addSpacing(12);
    custom->addWidget(new QLabel(tr("P2:"), m_customCompare));
    custom->addWidget(m_p2From);
    custom->addWidget(new QLabel(enDash, m_customCompare));
    custom->addWidget(m_p2To);
    m_customCompare->hide();
    row->addWidget(m_customCompare);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(m_tables.at(YearOverYearTab), 1);

    // Needs the four date edits, m_customCompare and m_compareRangeLabel, so it comes after they
    // are created.
    applyComparePresetAsOf(0, QDate::currentDate());
    return tab;
}

// Periods that are still running end today, while the "Last" month, quarter and year end on their
// final day. Taking today as an argument makes the result depend on nothing but that date.
QList<ReportsScreen::DatePreset> ReportsScreen::datePresets(const QDate &today)
{
    // For 15 May 2024 the month starts on 1 May and the quarter on 1 April. Last month is then 1
    // to 30 April, and last quarter 1 January to 31 March; stepping back one day from a start
    // finds the end without knowing the month's length.
    const QDate monthStart(today.year(), today.month(), 1);
    const QDate quarter = quarterStart(today);
    return {
        { tr("This Month"), monthStart, today },
        { tr("Last Month"), monthStart.addMonths(-1), monthStart.addDays(-1) },
        { tr("This Quarter"), quarter, today },
        { tr("Last Quarter"), quarter.addMonths(-3), quarter.addDays(-1) },
        { tr("This Year"), QDate(today.year(), 1, 1), today },
        { tr("Last Year"), QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31) },
        { tr("Last 30 Days"), today.addDays(-30), today },
        { tr("Last 90 Days"), today.addDays(-90), today },
        { tr("Last 12 Months"), today.addYears(-1), today },
        { tr("All Time"), QDate(2000, 1, 1), today },
        { tr("Custom"), QDate(), QDate() },
    };
}

// The names stand in the order of the Tab enum. An index outside the list gives an empty string.
QString ReportsScreen::defaultExportFileName(int tab)
{
    static const QStringList names
        = { QStringLiteral("category_spending.csv"), QStringLiteral("payee_summary.csv"),
              QStringLiteral("tax_report.csv"), QStringLiteral("income_vs_expenses.csv"),
              QStringLiteral("cash_flow.csv"), QStringLiteral("year_over_year.csv"),
              QStringLiteral("account_summary.csv"), QStringLiteral("transactions.csv") };
    return names.value(tab);
}

// Returns null for an index outside the list, so callers can pass an unchecked tab number. The
// table stays owned by the widgets.
QTableWidget *ReportsScreen::table(int tab) const
{
    return m_tables.value(tab, nullptr);
}

// Refilling the combo box changes its index more than once, and each change would run the reports.
// With m_updating set they are ignored, and the single call at the end does the work.
void ReportsScreen::refresh()
{
    m_updating = true;
    reloadAccounts();
    m_updating = false;
    runReport();
}

// While the screen is hidden a change is ignored, which saves running eight reports nobody sees.
// The tables then keep their earlier figures until the reports run again, so whoever shows the
// screen should call refresh().
void ReportsScreen::onLedgerChanged()
{
    if (!isVisible())
        return;
    refresh();
}

// Call this with m_updating set, as refresh() does. The account id travels as item data, so two
// accounts with the same name remain distinct. Without an account repository, "All Accounts" is
// the one choice left.
void ReportsScreen::reloadAccounts()
{
    m_accountFilter->clear();
    m_accountFilter->addItem(tr("All Accounts"), QString());
    if (!m_state || !m_state->accountRepository())
        return;
    const QList<Account> accounts = m_state->accountRepository()->findAll();
    for (const Account &account : accounts)
        m_accountFilter->addItem(account.name, account.id);
    m_accountFilter->setCurrentIndex(0);
}

// applyDatePreset() mutes the date edits while it sets them, so a new period costs one run here
// instead of one more for each date that changed.
void ReportsScreen::onDatePresetChanged(int index)
{
    applyDatePreset(index);
    if (!m_updating)
        runReport();
}

// Shared target of the account filter, the date edits and the tab bar. Switching tabs therefore
// also reruns the reports.
void ReportsScreen::onFilterChanged()
{
    if (!m_updating)
        runReport();
}

// Moves the preset's dates into the two date edits, which is where runReport() reads the period
// from. An index outside the list, such as the -1 of a combo box without a selection, changes
// nothing.
void ReportsScreen::applyDatePreset(int index)
{
    const QList<DatePreset> presets = datePresets();
    if (index < 0 || index >= presets.size())
        return;
    const DatePreset &preset = presets.at(index);
    // The custom period is the last choice, the one without dates.
    const bool custom = !preset.from.isValid();
    // Custom shows the edits and hides the label. The function then returns without touching the
    // dates, so a custom period starts from the dates of the preset chosen before it.
    m_fromEdit->setVisible(custom);
    m_toEdit->setVisible(custom);
    m_rangeLabel->setVisible(!custom);
    if (custom)
        return;
    // The old value is restored rather than cleared, because the constructor calls this with
    // m_updating already set and needs it to stay set.
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_fromEdit->setDate(preset.from);
    m_toEdit->setDate(preset.to);
    m_updating = wasUpdating;
    m_rangeLabel->setText(
        QStringLiteral("%1 %2 %3").arg(shortDateText(preset.from), enDash, shortDateText(preset.to)));
}

void ReportsScreen::applyComparePreset(int index)
{
    applyComparePresetAsOf(index, QDate::currentDate());
}

// Fills the four comparison dates for the choice at this index and then runs the reports once,
// unless the caller had m_updating set. The cases follow the order of the items in m_compareCombo,
// where 3 is "Custom".
void ReportsScreen::applyComparePresetAsOf(int index, const QDate &today)
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_customCompare->setVisible(index == 3);
    m_compareRangeLabel->setVisible(index != 3);
    const int year = today.year();
    const QDate quarter = quarterStart(today);
    switch (index) {
    // Period 1 is the earlier one, although the menu text names the later one first. For 15 May
    // 2024, period 1 is all of 2023 and period 2 is 1 January to 15 May 2024.
    case 0:
        m_p1From->setDate(QDate(year - 1, 1, 1));
        m_p1To->setDate(QDate(year - 1, 12, 31));
        m_p2From->setDate(QDate(year, 1, 1));
        m_p2To->setDate(today);
        break;
    case 1:
        m_p1From->setDate(QDate(year - 2, 1, 1));
        m_p1To->setDate(QDate(year - 2, 12, 31));
        m_p2From->setDate(QDate(year - 1, 1, 1));
        m_p2To->setDate(QDate(year - 1, 12, 31));
        break;
    // For 15 May 2024, period 1 is 1 January to 31 March and period 2 is 1 April to 15 May.
    case 2:
        m_p1From->setDate(quarter.addMonths(-3));
        m_p1To->setDate(quarter.addDays(-1));
        m_p2From->setDate(quarter);
        m_p2To->setDate(today);
        break;
    // "Custom" lands here and keeps the dates already in the edits as its starting point. The
    // range label is hidden then, so returning before its text is set loses nothing.
    default:
        m_updating = wasUpdating;
        if (!m_updating)
            runReport();
        return;
    }
    //: The two periods compared: P1 and P2 stand for Period 1 and Period 2.
    m_compareRangeLabel->setText(tr("P1: %1 %2 %3    P2: %4 %2 %5")
                                     .arg(shortDateText(m_p1From->date()), enDash, shortDateText(m_p1To->date()),
                                         shortDateText(m_p2From->date()), shortDateText(m_p2To->date())));
    m_updating = wasUpdating;
    if (!m_updating)
        runReport();
}

// Adds one bold row at the end of a table whose columns are a label and three amounts. The rows of
// the data must be in place first, as the new row goes after whatever is there. The table takes
// ownership of the items.
void ReportsScreen::appendTotalsRow(
    QTableWidget *table, const QString &label, Currency currency, qint64 first, qint64 second, qint64 third)
{
    const int row = table->rowCount();
    table->insertRow(row);
    QList<QTableWidgetItem *> items = { textCell(label), moneyCell(first, currency), moneyCell(second, currency),
        moneyCell(third, currency) };
    for (int c = 0; c < items.size(); ++c) {
        QFont font = items.at(c)->font();
        font.setWeight(QFont::Bold);
        items.at(c)->setFont(font);
        table->setItem(row, c, items.at(c));
    }
}

// Reads the filters once and refills the tables in turn. Each block sets the row count to the size
// of its result, which drops surplus rows, and setItem() replaces and deletes the items left from
// the run before.
void ReportsScreen::runReport()
{
    // The count goes up after this check, so runCount() leaves out calls that had no service to
    // ask.
    if (m_tables.size() != TabCount || !m_state || !m_state->reportService())
        return;
    ++m_runCount;
    const ReportService *reports = m_state->reportService();
    // "All Accounts" carries a null string as its data, and that is handed to the service as the
    // account id.
    const QString accountId = m_accountFilter->currentData().toString();
    const QDate from = m_fromEdit->date();
    const QDate to = m_toEdit->date();

    {
        const auto rows = reports->categorySpending(from, to, accountId);
        QTableWidget *t = m_tables.at(CategorySpendingTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            t->setItem(i, 0, textCell(rows.at(i).category));
            t->setItem(i, 1, moneyCell(rows.at(i).amount, rows.at(i).currency));
        }
    }
    {
        const auto rows = reports->payeeSummary(from, to, accountId);
        QTableWidget *t = m_tables.at(PayeeSummaryTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            t->setItem(i, 0, textCell(rows.at(i).payee));
            t->setItem(i, 1, moneyCell(rows.at(i).total, rows.at(i).currency));
            // A count is a number without a currency, so it skips moneyCell() but still gets the
            // alignment and export flag of a figure.
            t->setItem(i, 2, numberCell(QString::number(rows.at(i).count)));
        }
    }
    {
        // This report takes the period but no account, so the account filter has no effect on it.
        const auto rows = reports->taxReport(from, to);
        QTableWidget *t = m_tables.at(TaxReportTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            t->setItem(i, 0, textCell(rows.at(i).category));
            t->setItem(i, 1, textCell(rows.at(i).taxCategory));
            t->setItem(i, 2, moneyCell(rows.at(i).amount, rows.at(i).currency));
        }
    }
    // One totals row per currency: amounts of two currencies are never added.
    const auto fillMonthly = [this](QTableWidget *t, const QList<ReportService::MonthRow> &rows) {
        // Sizing to the data alone also clears old totals. After 3 months and 1 total there are 4
        // rows; if the next result has 4 months, the fourth overwrites the old bold total with new
        // items.
        t->setRowCount(int(rows.size()));
        QMap<int, std::array<qint64, 3>> totals;
        for (int i = 0; i < rows.size(); ++i) {
            const ReportService::MonthRow &r = rows.at(i);
            t->setItem(i, 0, textCell(r.month));
            t->setItem(i, 1, moneyCell(r.inflow, r.currency));
            t->setItem(i, 2, moneyCell(r.outflow, r.currency));
            t->setItem(i, 3, moneyCell(r.net, r.currency));
            // The first use of a currency inserts an array of zeros. Two months with inflows of
            // 100 and 50 in one currency leave 150 in sum[0].
            std::array<qint64, 3> &sum = totals[int(r.currency)];
            sum[0] += r.inflow;
            sum[1] += r.outflow;
            sum[2] += r.net;
        }
        // QMap iterates in key order, so the totals rows keep a fixed order of currencies whatever
        // order the months came in. With one currency the label is plain "Total"; with two or more
        // each label names its currency. An empty result gets no totals row.
        for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
            const auto currency = static_cast<Currency>(it.key());
            const QString label
                = totals.size() == 1 ? tr("Total") : tr("Total (%1)").arg(currencyToString(currency));
            appendTotalsRow(t, label, currency, it.value()[0], it.value()[1], it.value()[2]);
        }
    };
    fillMonthly(m_tables.at(IncomeVsExpensesTab), reports->incomeVsExpenses(from, to, accountId));
    fillMonthly(m_tables.at(CashFlowTab), reports->cashFlow(from, to, accountId));
    {
        // Uses its own two periods from the compare row instead of the period filter, but still
        // follows the account filter.
        const auto rows = reports->yearOverYear(
            m_p1From->date(), m_p1To->date(), m_p2From->date(), m_p2To->date(), accountId);
        QTableWidget *t = m_tables.at(YearOverYearTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            t->setItem(i, 0, textCell(rows.at(i).category));
            const Currency currency = rows.at(i).currency;
            t->setItem(i, 1, moneyCell(rows.at(i).period1, currency));
            t->setItem(i, 2, moneyCell(rows.at(i).period2, currency));
            t->setItem(i, 3, moneyCell(rows.at(i).change, currency));
        }
    }
    {
        // Takes neither period nor account, so none of the filters change this table.
        const auto rows = reports->accountSummary();
        QTableWidget *t = m_tables.at(AccountSummaryTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            t->setItem(i, 0, textCell(rows.at(i).name));
            t->setItem(i, 1, textCell(RecordNames::accountType(rows.at(i).accountType)));
            const Currency currency = rows.at(i).currency;
            t->setItem(i, 2, moneyCell(rows.at(i).cleared, currency));
            t->setItem(i, 3, moneyCell(rows.at(i).uncleared, currency));
            t->setItem(i, 4, moneyCell(rows.at(i).balance, currency));
        }
    }
    {
        const auto rows = reports->transactionReport(from, to, accountId, QString());
        QTableWidget *t = m_tables.at(TransactionsTab);
        t->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const ReportService::TransactionRow &r = rows.at(i);
            t->setItem(i, 0, textCell(shortDateText(r.date)));
            t->setItem(i, 1, textCell(r.account));
            t->setItem(i, 2, textCell(r.payee));
            t->setItem(i, 3, textCell(r.category));
            t->setItem(i, 4, textCell(r.memo));
            t->setItem(i, 5, moneyCell(r.amount, r.currency));
        }
    }
}

// Exports the cells as displayed, so the file has the same formatted amounts, dates and totals
// rows as the table on screen.
void ReportsScreen::exportCurrentTab()
{
    const int tab = m_tabs->currentIndex();
    if (tab < 0 || tab >= TabCount)
        return;
    QTableWidget *t = m_tables.at(tab);
    // A report without rows ends here, before the user is asked for a file name.
    if (t->rowCount() == 0)
        return;
    const QString path = DataFileDialogs::getSaveFileName(
        this, tr("Export CSV"), defaultExportFileName(tab), tr("CSV Files (*.csv)"));
    // An empty path means that no file was chosen, for instance because the dialog was cancelled.
    if (path.isEmpty())
        return;

    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c) {
        const QTableWidgetItem *header = t->horizontalHeaderItem(c);
        headers << (header ? header->text() : QString());
    }
    QList<QStringList> rows;
    rows.reserve(t->rowCount());
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c) {
            // A cell without the flag yields an invalid QVariant, which reads as false, so text is
            // the default and a figure has to be marked on purpose.
            const QTableWidgetItem *item = t->item(r, c);
            if (!item)
                cells << QString();
            else if (item->data(numberRole).toBool())
                cells << item->text();
            else // a payee such as "=HYPERLINK(...)" must stay text in a spreadsheet
                cells << ReportService::spreadsheetText(item->text());
        }
        rows << cells;
    }

    // Text mode gives the platform's line ends; QSaveFile keeps an existing
    // file intact unless the whole export was written.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        const QByteArray bytes = ReportService::toCsv(headers, rows).toUtf8();
        // The order matters: commit() replaces the target file and must be reached after a
        // complete write. A short write makes the comparison false, and commit() is then skipped.
        written = file.write(bytes) == bytes.size() && file.commit();
    }
    if (!written) {
        // The reason is fetched first because cancelWriting() sets an error text of its own. After
        // the cancel, the temporary file is discarded and the target stays as it was.
        const QString reason = file.errorString();
        file.cancelWriting();
        qCWarning(lcReportsScreen) << "Report export to" << path << "failed:" << reason;
        QMessageBox box(QMessageBox::Warning, tr("Export CSV"),
            tr("The report could not be saved to %1.\n\n%2").arg(path, reason), QMessageBox::Ok, this);
        // The path and the reason are inserted into the message as they are; plain text keeps a
        // "<" in a file name from being read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
