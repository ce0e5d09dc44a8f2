/*
 * Edits a recurring transaction in a form and hands the result back as a record, without storing
 * it. The constructors build the widgets, then fill the account and category lists, and last set
 * the starting values. A change of account flows through onAccountChanged to the amount format,
 * the payee suggestions and the Ok button. accept holds the dialog open while the input cannot be
 * used, and recurring then assembles the record from the widgets. m_original supplies whatever the
 * form has no field for, and m_editMode decides whether the record keeps its identity or gets a
 * new one.
 */
#include "RecurringFormDialog.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryChoice.h"
#include "CategoryRepository.h"
#include "FormAmount.h"
#include "RecordNames.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcRecurringForm, "tallyworth.ui.recurring")

const QDate kEarliestDate(2000, 1, 1);

} // namespace

// The order matters: loadRecurring finds the stored account, category and frequency among items
// already in the combo boxes, so those must be filled first.
RecurringFormDialog::RecurringFormDialog(
    AppState *appState, const RecurringTransaction &recurring, QWidget *parent)
    : QDialog(parent), m_appState(appState), m_original(recurring), m_editMode(true)
{
    setWindowTitle(tr("Edit Recurring Transaction"));
    buildForm();
    populateAccounts();
    populateCategories();
    loadRecurring();
}

RecurringFormDialog::RecurringFormDialog(AppState *appState, QWidget *parent)
    : QDialog(parent), m_appState(appState)
{
    setWindowTitle(tr("New Recurring Transaction"));
    buildForm();
    populateAccounts();
    populateCategories();
    m_startDateEdit->setDate(QDate::currentDate());
    m_paymentRadio->setChecked(true);
}

RecurringFormDialog::~RecurringFormDialog() = default;

// Borrows the edit constructor to load the seed into the form, then clears m_editMode. From there
// recurring gives the result a new id and creation time and makes the start date its next due
// date, so the seed's own record is not overwritten.
RecurringFormDialog *RecurringFormDialog::createFromTransaction(
    AppState *appState, const RecurringTransaction &seed, QWidget *parent)
{
    auto *dialog = new RecurringFormDialog(appState, seed, parent);
    dialog->m_editMode = false;
    dialog->isCreateFromSeed = true;
    dialog->setWindowTitle(tr("Memorize Transaction"));
    return dialog;
}

void RecurringFormDialog::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->addLayout(form);

    m_accountCombo = new QComboBox(this);
    m_accountCombo->setObjectName(QStringLiteral("accountCombo"));
    m_accountCombo->setEditable(false);
    form->addRow(tr("Account:"), m_accountCombo);

    auto *typeRow = new QHBoxLayout;
    m_paymentRadio = new QRadioButton(tr("Payment"), this);
    m_paymentRadio->setObjectName(QStringLiteral("paymentRadio"));
    m_depositRadio = new QRadioButton(tr("Deposit"), this);
    m_depositRadio->setObjectName(QStringLiteral("depositRadio"));
    m_paymentRadio->setChecked(true);
    typeRow->addWidget(m_paymentRadio);
    typeRow->addWidget(m_depositRadio);
    typeRow->addStretch();
    form->addRow(tr("Type:"), typeRow);

    m_payeeEdit = new QLineEdit(this);
    m_payeeEdit->setObjectName(QStringLiteral("payeeEdit"));
    m_payeeEdit->setPlaceholderText(tr("Start typing to search payees..."));
    keepPlaceholderWhole(m_payeeEdit);
    // Starts without suggestions; onAccountChanged gives it the payees of the selected account.
    m_payeeCompleter = new QCompleter(this);
    m_payeeCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_payeeCompleter->setFilterMode(Qt::MatchContains);
    m_payeeCompleter->setCompletionMode(QCompleter::PopupCompletion);
    m_payeeCompleter->setMaxVisibleItems(10);
    m_payeeEdit->setCompleter(m_payeeCompleter);
    form->addRow(tr("Payee:"), m_payeeEdit);

    m_amountSpin = new QDoubleSpinBox(this);
    m_amountSpin->setObjectName(QStringLiteral("amountSpin"));
    // USD is a starting format until populateAccounts calls onAccountChanged, which applies the
    // selected account's currency.
    configureAmountSpinBox(m_amountSpin, Currency::USD);
    m_amountSpin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(tr("Amount:"), m_amountSpin);

    m_categoryCombo = new QComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    m_categoryCombo->setEditable(true);
    // Without NoInsert, pressing Return would add the typed text as a new item with no category
    // id. Typed text is instead matched to an existing item by CategoryChoice::chosenId.
    m_categoryCombo->setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter *completer = m_categoryCombo->completer()) {
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // Matching anywhere in the text lets a subcategory be found by its own name, although its
        // item begins with the parent's name.
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
    }
    form->addRow(tr("Category:"), m_categoryCombo);

    m_memoEdit = new QLineEdit(this);
    m_memoEdit->setObjectName(QStringLiteral("memoEdit"));
    m_memoEdit->setPlaceholderText(tr("Optional"));
    keepPlaceholderWhole(m_memoEdit);
    form->addRow(tr("Memo:"), m_memoEdit);

    m_frequencyCombo = new QComboBox(this);
    m_frequencyCombo->setObjectName(QStringLiteral("frequencyCombo"));
    const QList<Frequency> frequencies = RecordNames::frequencies();
    // The item data is the untranslated form of the frequency. loadRecurring searches by it and
    // recurring converts it back, so the visible label can change with the language.
    for (const Frequency frequency : frequencies)
        m_frequencyCombo->addItem(RecordNames::frequency(frequency), frequencyToString(frequency));
    // Selects the default by position, so it depends on the order of RecordNames::frequencies().
    m_frequencyCombo->setCurrentIndex(3);
    form->addRow(tr("Frequency:"), m_frequencyCombo);

    m_startDateEdit = new QDateEdit(this);
    m_startDateEdit->setObjectName(QStringLiteral("startDateEdit"));
    configureDateEdit(m_startDateEdit);
    form->addRow(tr("Start Date:"), m_startDateEdit);

    auto *endRow = new QHBoxLayout;
    m_hasEndDateCheck = new QCheckBox(tr("Has end date"), this);
    m_hasEndDateCheck->setObjectName(QStringLiteral("hasEndDateCheck"));
    m_endDateEdit = new QDateEdit(this);
    m_endDateEdit->setObjectName(QStringLiteral("endDateEdit"));
    configureDateEdit(m_endDateEdit);
    // Without an end date the field says so instead of showing a date: its
    // earliest date (long before any ledger) stands for none.
    m_endDateEdit->setSpecialValueText(tr("No end date"));
    m_endDateEdit->setDate(m_endDateEdit->minimumDate());
    m_endDateEdit->setEnabled(false);
    endRow->addWidget(m_hasEndDateCheck);
    endRow->addWidget(m_endDateEdit, 1);
    connect(m_hasEndDateCheck, &QCheckBox::toggled, this, &RecurringFormDialog::onHasEndDateToggled);
    form->addRow(tr("End Date:"), endRow);

    m_autoPostCheck = new QCheckBox(tr("Auto-post when due"), this);
    m_autoPostCheck->setObjectName(QStringLiteral("autoPostCheck"));
    form->addRow(QString(), m_autoPostCheck);

    m_activeCheck = new QCheckBox(tr("Active"), this);
    m_activeCheck->setObjectName(QStringLiteral("activeCheck"));
    m_activeCheck->setChecked(true);
    form->addRow(QString(), m_activeCheck);

    m_accountHint = new QLabel(tr("Create an account first: a recurring transaction posts into one."), this);
    m_accountHint->setObjectName(QStringLiteral("accountHint"));
    m_accountHint->setWordWrap(true);
    m_accountHint->setVisible(false);
    layout->addWidget(m_accountHint);

    layout->addSpacing(12);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection reaches the override below and its checks, not the
    // base version directly.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    setMinimumWidth(480);
    m_payeeEdit->setFocus();
}

// Each early return skips QDialog::accept and so leaves the dialog open with the input intact. The
// category check comes second because it may show a message box, which would be pointless while no
// account is selected.
void RecurringFormDialog::accept()
{
    // Nothing can be stored without an account to post into.
    if (m_accountCombo->currentData().toString().isEmpty())
        return;
    if (CategoryChoice::refuseUnknown(m_categoryCombo, this))
        return;
    QDialog::accept();
}

// Ticking the box finds the field at its minimum date and moves it up to the start date; an end
// date already on or after the start is kept. Unticking returns it to the minimum, which displays
// as "No end date".
void RecurringFormDialog::onHasEndDateToggled(bool checked)
{
    m_endDateEdit->setEnabled(checked);
    // An end date is offered from the start date on, never from the edit's
    // own initial date.
    if (checked && m_endDateEdit->date() < m_startDateEdit->date())
        m_endDateEdit->setDate(m_startDateEdit->date());
    if (!checked)
        m_endDateEdit->setDate(m_endDateEdit->minimumDate());
}

void RecurringFormDialog::populateAccounts()
{
    m_accountCombo->clear();
    if (m_appState && m_appState->accountRepository()) {
        const QList<Account> accounts = m_appState->accountRepository()->findAll();
        for (const Account &account : accounts)
            m_accountCombo->addItem(account.name, account.id);
    }
    // Connected after the items are added, so filling the list does not trigger a refresh for its
    // first item. The direct call below then does it once, also when the list is empty. Calling
    // this method twice would connect the slot twice.
    connect(m_accountCombo, &QComboBox::currentIndexChanged, this, &RecurringFormDialog::onAccountChanged);
    onAccountChanged();
}

// Brings everything that depends on the account into line with the current item. An empty id means
// there is no account: Ok is disabled and the hint appears.
void RecurringFormDialog::onAccountChanged()
{
    // Switching currency keeps the typed number and does not convert it: 5.00 in a USD account
    // becomes 5 in a JPY account.
    configureAmountSpinBox(m_amountSpin, selectedCurrency());
    const QString accountId = m_accountCombo->currentData().toString();
    if (m_buttons)
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!accountId.isEmpty());
    if (m_accountHint)
        m_accountHint->setVisible(accountId.isEmpty());
    if (accountId.isEmpty() || !m_appState || !m_appState->transactionRepository())
        return;
    // The completer owns the model and deletes the previous one.
    m_payeeCompleter->setModel(new QStringListModel(
        m_appState->transactionRepository()->payeesForAccount(accountId), m_payeeCompleter));
}

// Loading and reading the amount both go through this method, so the USD fallback for an account
// that cannot be found scales the amount the same way in both directions.
Currency RecurringFormDialog::selectedCurrency() const
{
    const QString accountId = m_accountCombo->currentData().toString();
    if (accountId.isEmpty() || !m_appState || !m_appState->accountRepository())
        return Currency::USD;
    const std::optional<Account> account = m_appState->accountRepository()->findById(accountId);
    return account ? account->currency : Currency::USD;
}

void RecurringFormDialog::populateCategories()
{
    CategoryChoice::fill(m_categoryCombo, m_appState, tr("(none)"));
}

// Copies m_original into the widgets. The account comes before the amount, because a change of
// account resets the spin box's range and decimals and would undo a range widened by
// setAmountValue.
void RecurringFormDialog::loadRecurring()
{
    int accountIndex = m_accountCombo->findData(m_original.accountId);
    if (accountIndex < 0 && !m_original.accountId.isEmpty()) {
        // The item's account was deleted: keep it on that account unless the
        // user moves it, instead of quietly filing it under the first one.
        std::optional<Account> stored;
        if (m_appState && m_appState->accountRepository())
            stored = m_appState->accountRepository()->findById(m_original.accountId);
        // The item carries the original id, so recurring returns the same account and Ok stays
        // available.
        m_accountCombo->addItem(
            stored ? tr("%1 (deleted)", "account").arg(stored->name) : tr("(deleted account)"),
            m_original.accountId);
        accountIndex = m_accountCombo->count() - 1;
    }
    if (accountIndex >= 0)
        m_accountCombo->setCurrentIndex(accountIndex);

    // The sign is shown by the radio buttons and the size by the spin box: -1250 in USD becomes
    // Payment with 12.50. A zero amount loads as a deposit.
    if (m_original.amount < 0)
        m_paymentRadio->setChecked(true);
    else
        m_depositRadio->setChecked(true);
    m_payeeEdit->setText(m_original.payee);
    const qint64 magnitude = m_original.amount < 0 ? -m_original.amount : m_original.amount;
    setAmountValue(m_amountSpin, magnitude, selectedCurrency());
    m_memoEdit->setText(m_original.memo);

    // A deleted category stays on the item until the user picks another.
    if (!m_original.categoryId.isEmpty())
        CategoryChoice::select(m_categoryCombo, m_appState, m_original.categoryId);

    const int frequencyIndex = m_frequencyCombo->findData(frequencyToString(m_original.frequency));
    // A frequency that is not in the list leaves the default from buildForm selected.
    if (frequencyIndex >= 0)
        m_frequencyCombo->setCurrentIndex(frequencyIndex);
    m_startDateEdit->setDate(m_original.startDate);
    // The start date must already be set here. Ticking the box runs onHasEndDateToggled, which
    // first proposes the start date; the stored end date then replaces it.
    if (m_original.endDate) {
        m_hasEndDateCheck->setChecked(true);
        m_endDateEdit->setDate(*m_original.endDate);
    }
    m_autoPostCheck->setChecked(m_original.autoPost);
    m_activeCheck->setChecked(m_original.isActive);
}

// Starts from a copy of m_original, so fields without a widget survive an edit. Outside edit mode
// every call creates another id, so a caller should read the record once and keep it. In edit mode
// the version is counted from m_original, so repeated calls do not raise it further.
RecurringTransaction RecurringFormDialog::recurring() const
{
    RecurringTransaction result = m_original;
    // Taken once, so a new record has identical creation and update times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!m_editMode) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.createdAt = now;
    }
    result.accountId = m_accountCombo->currentData().toString();
    result.payee = m_payeeEdit->text().trimmed();
    const qint64 magnitude = amountToMinorUnits(m_amountSpin->value(), selectedCurrency());
    // Reverses loadRecurring: 12.50 in USD is 1250 minor units, stored as -1250 for a payment.
    result.amount = m_paymentRadio->isChecked() ? -magnitude : magnitude;
    // Once accept has passed, the text names a category or none. If this is read without accept,
    // unknown text ends up as uncategorized.
    result.categoryId = CategoryChoice::chosenId(m_categoryCombo).value_or(QString());
    result.memo = m_memoEdit->text().trimmed();
    result.frequency = frequencyFromString(m_frequencyCombo->currentData().toString());

    const QDate date = m_startDateEdit->date();
    qCInfo(lcRecurringForm).noquote() << "RecurringFormDialog::recurring() — m_editMode=" << m_editMode
                                      << "isCreateFromSeed=" << isCreateFromSeed << "widget.date=" << date
                                      << "m_original.startDate=" << m_original.startDate
                                      << "m_original.nextDueDate=" << m_original.nextDueDate;

    if (m_hasEndDateCheck->isChecked())
        result.endDate = m_endDateEdit->date();
    else
        result.endDate.reset();

    // For a schedule that began on 1 January and is next due on 1 April, editing the memo keeps 1
    // April. Moving the start to 15 January makes 15 January the next due date.
    result.startDate = date;
    // An edit that keeps the start date continues the schedule where it was.
    result.nextDueDate = (m_editMode && date == m_original.startDate) ? m_original.nextDueDate : date;

    // The start date is repaired first because the next due date falls back to it. With a start in
    // 1999 on a new item, the start becomes today, then the next due date, still in 1999, is
    // rejected and becomes today too.
    if (!result.startDate.isValid() || result.startDate < kEarliestDate) {
        qCWarning(lcRecurringForm).noquote() << "RecurringFormDialog: rejecting invalid startDate"
                                             << result.startDate << "— falling back to today";
        result.startDate = QDate::currentDate();
    }
    if (!result.nextDueDate.isValid() || result.nextDueDate < kEarliestDate) {
        qCWarning(lcRecurringForm).noquote()
            << "RecurringFormDialog: rejecting invalid nextDueDate" << result.nextDueDate
            << "— falling back to startDate" << result.startDate;
        result.nextDueDate = result.startDate;
    }

    result.autoPost = m_autoPostCheck->isChecked();
    result.isActive = m_activeCheck->isChecked();
    // A new record keeps the version it was copied with; only an edit counts up.
    if (m_editMode)
        result.version = m_original.version + 1;
    result.updatedAt = now;
    // Replaces the status copied from m_original, so the returned record is marked pending even if
    // the original was not.
    result.syncStatus = SyncStatus::Pending;
    return result;
}
