#pragma once

#include "Enumerations.h"
#include "SplitLine.h"
#include "Transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AppState;
class DateField;
class QLabel;
class QPushButton;
class QTableWidget;
class SmartAmountField;

// Reconciles one account against a bank statement. Created anew for each
// use; the main window closes (and deletes) it on either signal.
class ReconciliationScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReconciliationScreen)

public:
    explicit ReconciliationScreen(AppState *appState, QWidget *parent = nullptr);

    void setAccount(const QString &accountId);
    QString accountId() const { return m_accountId; }
    void reload();

    // Statement balance in the account's minor units, rounded half away
    // from zero.
    qint64 statementBalanceMinor() const;
    qint64 previousBalance() const { return m_previousBalance; }
    qint64 difference() const;

signals:
    void reconciliationCompleted();
    void cancelled();

public slots:
    void onTransactionToggled(int row);
    void updateDifference();
    void finish();
    void addTransaction();
    void editSelectedTransaction();
    void deleteSelectedTransaction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildLeftPane();
    QWidget *buildRightPane();
    enum class WriteResult { Done, Changed, Failed };

    void updateAmountField();
    // The starting balance plus the reconciled live rows; returns the date
    // of the newest of them.
    QDate loadPreviousBalance();
    int currentListRow() const;
    WriteResult writeReconciliation(qint64 statementBalance);
    std::optional<Transaction> storedCurrentRow();
    void warnPlain(const QString &title, const QString &text);
    void saveThroughWriter(const Transaction &transaction, bool isNew, const QList<SplitLine> &lines);

    AppState *m_appState;
    QString m_accountId;
    bool m_loaded = false; // the account was found by setAccount
    qint64 m_previousBalance = 0;
    Currency m_currency = Currency::USD;
    DateField *m_statementDate = nullptr;
    SmartAmountField *m_statementBalance = nullptr;
    QLabel *m_previousValue = nullptr;
    QLabel *m_depositsValue = nullptr;
    QLabel *m_withdrawalsValue = nullptr;
    QLabel *m_clearedValue = nullptr;
    QLabel *m_statementValue = nullptr;
    QLabel *m_differenceValue = nullptr;
    QPushButton *m_finishButton = nullptr;
    QTableWidget *m_table = nullptr;
    QList<Transaction> m_transactions;
    QList<bool> m_marks;
};
