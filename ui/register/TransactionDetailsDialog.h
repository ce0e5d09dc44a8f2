#pragma once

#include "Enumerations.h"
#include "Transaction.h"

#include <QDialog>
#include <QPointer>

class AppState;
class QLabel;
class QPushButton;
class QShowEvent;

// Shows one transaction read-only: its fields, split lines and times. The
// user can ask to edit it, toggle its cleared flag or delete it; the last two
// are written at once (both legs of a transfer are deleted together), and a
// failed write is reported and leaves the dialog as it was.
class TransactionDetailsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransactionDetailsDialog)

public:
    // appState is not owned.
    TransactionDetailsDialog(AppState *appState, const Transaction &transaction, QWidget *parent = nullptr);
    ~TransactionDetailsDialog() override;

    // "Edit..." was pressed.
    bool editRequested() const { return m_editRequested; }
    // The transaction (and its other transfer leg) was deleted.
    bool wasDeleted() const { return m_deleted; }
    // The transaction as the dialog holds it (its cleared flag may have changed).
    const Transaction &transaction() const { return m_transaction; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void toggleCleared();
    void deleteTransaction();
    bool deleteTransferPair();
    void adjustSizeLater();
    void showWriteFailure(const QString &title, const QString &text);
    QString statusText() const;
    QString moneyText(qint64 amount) const;

    AppState *m_appState;
    Transaction m_transaction;
    bool m_editRequested = false;
    bool m_deleted = false;
    Currency m_currency = Currency::USD;
    QPointer<QLabel> m_statusLabel;
    QPointer<QPushButton> m_markButton;
};
