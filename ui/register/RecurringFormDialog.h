#pragma once

#include "Enumerations.h"
#include "RecurringTransaction.h"

#include <QDialog>

class AppState;
class QCheckBox;
class QComboBox;
class QCompleter;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;

// Creates or edits a recurring transaction, or memorizes a register
// transaction as one. Writes nothing: the caller stores recurring().
class RecurringFormDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringFormDialog)

public:
    // Edits a copy of recurring. appState is not owned.
    RecurringFormDialog(AppState *appState, const RecurringTransaction &recurring, QWidget *parent = nullptr);
    // A new recurring transaction.
    explicit RecurringFormDialog(AppState *appState, QWidget *parent = nullptr);
    ~RecurringFormDialog() override;

    // A new dialog on the heap, owned by the caller, prefilled from seed and
    // producing a new item ("Memorize Transaction").
    static RecurringFormDialog *createFromTransaction(
        AppState *appState, const RecurringTransaction &seed, QWidget *parent = nullptr);

    // The record built from the form: new id for a new item, start and next
    // due date by the schedule rules, dates before 2000 repaired.
    RecurringTransaction recurring() const;

public slots:
    // Refuses a form without an account, and (with a message) a category
    // text that names no category.
    void accept() override;

private:
    void buildForm();
    void populateAccounts();
    void populateCategories();
    void loadRecurring();
    void onAccountChanged();
    void onHasEndDateToggled(bool checked);
    Currency selectedCurrency() const;

    AppState *m_appState;
    RecurringTransaction m_original;
    bool m_editMode = false;
    bool isCreateFromSeed = false;
    QComboBox *m_accountCombo = nullptr;
    QRadioButton *m_paymentRadio = nullptr;
    QRadioButton *m_depositRadio = nullptr;
    QLineEdit *m_payeeEdit = nullptr;
    QCompleter *m_payeeCompleter = nullptr;
    QDoubleSpinBox *m_amountSpin = nullptr;
    QComboBox *m_categoryCombo = nullptr;
    QLineEdit *m_memoEdit = nullptr;
    QComboBox *m_frequencyCombo = nullptr;
    QDateEdit *m_startDateEdit = nullptr;
    QDateEdit *m_endDateEdit = nullptr;
    QCheckBox *m_hasEndDateCheck = nullptr;
    QCheckBox *m_autoPostCheck = nullptr;
    QCheckBox *m_activeCheck = nullptr;
    QLabel *m_accountHint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
