/*
 * Declares the widget that pairs a table view with a RecurringModel and offers its row actions as
 * slots, with transactionsChanged() as its one outgoing signal.
 */
#pragma once

#include <QPoint>
#include <QWidget>

class AppState;
class QLabel;
class QTableView;
class RecurringModel;

// Lists the recurring items and confirms, skips, edits and deletes them.
class RecurringScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringScreen)

public:
    explicit RecurringScreen(AppState *appState, QWidget *parent = nullptr);

    void refresh();
    RecurringModel *model() const { return m_model; }

signals:
    void transactionsChanged();

public slots:
    void onContextMenu(QPoint pos);
    void showNewForm();
    void showEditForm(int row);
    void confirmSelected();
    void skipSelected();
    void deleteSelected();

private:
    void confirmAllDue();
    int currentRow() const;
    void reportSaveFailure();

    AppState *m_appState;
    // Null until assigned; model() hands out m_model as it stands at that moment.
    QTableView *m_view = nullptr;
    RecurringModel *m_model = nullptr;
    QLabel *m_dueLabel = nullptr;
};
