#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AppState;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QTableWidget;

// The eight reports of the ledger, one read-only table per tab, with one
// period and one account filter above them and a CSV export of the current
// tab. Figures come from ReportService; the screen formats them and adds the
// totals rows of the two monthly reports.
class ReportsScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportsScreen)

public:
    struct DatePreset
    {
        QString label;
        QDate from; // null for "Custom"
        QDate to;
    };

    enum Tab {
        CategorySpendingTab = 0,
        PayeeSummaryTab,
        TaxReportTab,
        IncomeVsExpensesTab,
        CashFlowTab,
        YearOverYearTab,
        AccountSummaryTab,
        TransactionsTab,
        TabCount
    };

    explicit ReportsScreen(AppState *state, QWidget *parent = nullptr);
    ~ReportsScreen() override;

    // Refills the account filter ("All Accounts" selected) and reruns the reports.
    void refresh();

    // The period presets as of today; "Custom" last.
    static QList<DatePreset> datePresets(const QDate &today = QDate::currentDate());
    static QString defaultExportFileName(int tab);

    QTableWidget *table(int tab) const;
    // How often the reports ran; lets callers see that one action ran them once.
    int runCount() const { return m_runCount; }

public Q_SLOTS:
    void onDatePresetChanged(int index);
    void onFilterChanged();
    void runReport();
    void exportCurrentTab();

private:
    void applyDatePreset(int index);
    void applyComparePreset(int index);
    void applyComparePresetAsOf(int index, const QDate &today);
    void reloadAccounts();
    void onLedgerChanged();
    QWidget *buildYearOverYearTab();
    QTableWidget *makeReportTable(const QStringList &headers);
    void appendTotalsRow(QTableWidget *table, const QString &label, Currency currency, qint64 first,
        qint64 second, qint64 third);

    AppState *m_state;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_accountFilter = nullptr;
    QComboBox *m_periodCombo = nullptr;
    QLabel *m_rangeLabel = nullptr;
    QDateEdit *m_fromEdit = nullptr;
    QDateEdit *m_toEdit = nullptr;
    QComboBox *m_compareCombo = nullptr;
    QLabel *m_compareRangeLabel = nullptr;
    QWidget *m_customCompare = nullptr;
    QDateEdit *m_p1From = nullptr;
    QDateEdit *m_p1To = nullptr;
    QDateEdit *m_p2From = nullptr;
    QDateEdit *m_p2To = nullptr;
    QList<QTableWidget *> m_tables;
    bool m_updating = true;
    int m_runCount = 0;
};
