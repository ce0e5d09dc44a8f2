/*
 * Declares a query page whose text, account, category, date and cleared-only controls sit beside
 * one result model, with a signal that passes a transaction id out to whoever handles editing.
 */
#pragma once

#include <QString>
#include <QWidget>

class AppState;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;
class QTimer;
class SearchResultsModel;

// Finds transactions across all accounts by text and filters.
class SearchScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchScreen)

public:
    explicit SearchScreen(AppState *appState, QWidget *parent = nullptr);

    void reloadFilters();
    void focusSearch();

    SearchResultsModel *model() const { return m_model; }

public slots:
    void performSearch();

signals:
    void editTransactionRequested(const QString &transactionId);

private:
    // Has no default value, unlike the members below, so the constructor has to set it.
    AppState *m_appState;
    QLineEdit *m_searchEdit = nullptr;
    QTimer *m_debounce = nullptr;
    QComboBox *m_accountFilter = nullptr;
    QComboBox *m_categoryFilter = nullptr;
    QDateEdit *m_fromEdit = nullptr;
    QDateEdit *m_toEdit = nullptr;
    QCheckBox *m_clearedOnly = nullptr;
    QCheckBox *m_dateRange = nullptr;
    QTableView *m_view = nullptr;
    SearchResultsModel *m_model = nullptr;
};
