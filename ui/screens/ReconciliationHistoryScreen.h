/*
 * Shows the stored reconciliations of the account last given to setAccount(); refresh() reads them
 * again for that same account, and either the table or the empty-state label is visible.
 */
#pragma once

#include <QString>
#include <QWidget>

class AppState;
class QLabel;
class QTableWidget;

// Read-only list of one account's past reconciliations, newest statement first.
class ReconciliationHistoryScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReconciliationHistoryScreen)

public:
    explicit ReconciliationHistoryScreen(AppState *appState, QWidget *parent = nullptr);

    void setAccount(const QString &accountId);
    void refresh();

private:
    AppState *m_appState;
    QString m_accountId;
    QLabel *m_title = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QTableWidget *m_table = nullptr;
};
