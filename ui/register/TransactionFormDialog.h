#pragma once

#include "Enumerations.h"
#include "SplitLine.h"
#include "Transaction.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class AppState;
class DateField;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SmartAmountField;

// The modal form for one transaction outside the register's in-place
// editing: date, payee (with the payee's last transaction as a template),
// amount and direction, category or split lines, memo, check number and the
// cleared flag. Writes nothing: the caller stores transaction() and
// splitLines().
class TransactionFormDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransactionFormDialog)

public:
    // Edits a copy of transaction. appState is not owned.
    TransactionFormDialog(AppState *appState, const Transaction &transaction, QWidget *parent = nullptr);
    // A new transaction of the account.
    TransactionFormDialog(AppState *appState, const QString &accountId, QWidget *parent = nullptr);
    ~TransactionFormDialog() override;

    // The record built from the form; a new id for a new transaction. Also
    // remembers its date for the next new form of the process run.
    Transaction transaction();
    // Empty for an unsplit transaction; transactionId is left to the caller.
    QList<SplitLine> splitLines() const { return m_splitLines; }

    // The date of the last transaction any form produced in this run
    // (invalid before the first one).
    static QDate rememberedDate();
    static void setRememberedDate(const QDate &date);

public slots:
    // Refuses (with a message) a category text that names no category.
    void accept() override;
    void onPayeeSelected(const QString &payee);
    void onOpenSplitEditor();
    void onClearSplit();

private:
    void buildForm();
    void populateCategories();
    void selectCategory(const QString &categoryId);
    void setDirectionFromAmount(qint64 amount);
    void updateSplitUi();

    AppState *m_appState;
    QString m_accountId;
    Transaction m_transaction;
    bool m_editing = false;
    Currency m_currency = Currency::USD;
    QRadioButton *m_paymentRadio = nullptr;
    QRadioButton *m_depositRadio = nullptr;
    DateField *m_dateField = nullptr;
    QLineEdit *m_payeeEdit = nullptr;
    QCompleter *m_payeeCompleter = nullptr;
    SmartAmountField *m_amountField = nullptr;
    QComboBox *m_categoryCombo = nullptr;
    QPushButton *m_splitButton = nullptr;
    QPushButton *m_clearSplitButton = nullptr;
    QLineEdit *m_memoEdit = nullptr;
    QLineEdit *m_checkNumberEdit = nullptr;
    QCheckBox *m_clearedCheck = nullptr;
    QList<SplitLine> m_splitLines;
};
