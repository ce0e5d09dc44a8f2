/*
 * Builds a form for one transaction, fills it from defaults or an existing record, and turns the
 * widgets back into a record on request. Both constructors call buildForm() first, because the
 * later steps write to the widgets it creates. The held split lines decide the mode: while there
 * are some, the category combo is disabled and the record carries no category of its own. Amounts
 * appear without a sign and the Payment or Deposit button holds it, so loading strips the sign and
 * transaction() puts it back.
 */
#include "TransactionFormDialog.h"

#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryChoice.h"
#include "CategoryRepository.h"
#include "DateField.h"
#include "FormAmount.h"
#include "SmartAmountField.h"
#include "SplitEditorDialog.h"
#include "SplitLineRepository.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shared by every form of the process run, never stored.
QDate &rememberedDateSlot()
{
    // Starts as a null date, which is invalid; the constructor for a new transaction reads that as
    // nothing remembered yet.
    static QDate date;
    return date;
}

} // namespace

QDate TransactionFormDialog::rememberedDate()
{
    return rememberedDateSlot();
}

// An invalid date is stored as well and makes the next new form start from today.
void TransactionFormDialog::setRememberedDate(const QDate &date)
{
    rememberedDateSlot() = date;
}

// m_editing stays false here, which later makes transaction() assign the id, the account and the
// creation time.
TransactionFormDialog::TransactionFormDialog(AppState *appState, const QString &accountId, QWidget *parent)
    : QDialog(parent), m_appState(appState), m_accountId(accountId)
{
    setWindowTitle(tr("New Transaction"));
    buildForm();
    populateCategories();
    const QDate remembered = rememberedDate();
    // After a record dated 3 March, the next new form opens on 3 March, whatever today is.
    m_dateField->setDate(remembered.isValid() ? remembered : QDate::currentDate());
    m_paymentRadio->setChecked(true);
}

// Keeps a full copy of the record, so fields the form does not show come back unchanged from
// transaction().
TransactionFormDialog::TransactionFormDialog(
    AppState *appState, const Transaction &transaction, QWidget *parent)
    : QDialog(parent)
    , m_appState(appState)
    , m_accountId(transaction.accountId)
    , m_transaction(transaction)
    , m_editing(true)
{
    setWindowTitle(tr("Edit Transaction"));
    buildForm();
    populateCategories();
    m_dateField->setDate(m_transaction.date);
    m_payeeEdit->setText(m_transaction.payee);
    // An amount of -1250 is shown as 1250 minor units with Payment checked;
    // setDirectionFromAmount() below supplies the lost sign.
    const qint64 magnitude = m_transaction.amount < 0 ? -m_transaction.amount : m_transaction.amount;
    setAmountValue(m_amountField, magnitude, m_currency);
    m_memoEdit->setText(m_transaction.memo);
    m_checkNumberEdit->setText(m_transaction.checkNumber);
    m_clearedCheck->setChecked(m_transaction.cleared);
    setDirectionFromAmount(m_transaction.amount);
    if (!m_transaction.categoryId.isEmpty())
        selectCategory(m_transaction.categoryId);
    // Split lines are stored apart from the transaction, so they are fetched by its id.
    if (m_transaction.isSplit && m_appState && m_appState->splitLineRepository())
        m_splitLines = m_appState->splitLineRepository()->findByTransaction(m_transaction.id);
    // Has to come after the category and the lines are loaded, since it derives the combo text and
    // the buttons from both.
    updateSplitUi();
}

TransactionFormDialog::~TransactionFormDialog() = default;

void TransactionFormDialog::buildForm()
{
    // The currency must be known before the amount field is configured below. An account that is
    // not found leaves the default, USD.
    if (m_appState && m_appState->accountRepository()) {
        if (const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId))
            m_currency = account->currency;
    }

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->addLayout(form);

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

    m_dateField = new DateField(this);
    m_dateField->setObjectName(QStringLiteral("dateField"));
    form->addRow(tr("Date:"), m_dateField);

    m_payeeEdit = new QLineEdit(this);
    m_payeeEdit->setObjectName(QStringLiteral("payeeEdit"));
    m_payeeEdit->setPlaceholderText(tr("Start typing to search payees..."));
    keepPlaceholderWhole(m_payeeEdit);
    QStringList payees;
    if (m_appState && m_appState->transactionRepository())
        payees = m_appState->transactionRepository()->payeesForAccount(m_accountId);
    // The payee list is read once, when the form is built. Matching ignores case and looks
    // anywhere in the name, so "mark" finds "Corner Market".
    m_payeeCompleter = new QCompleter(payees, this);
    m_payeeCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_payeeCompleter->setFilterMode(Qt::MatchContains);
    m_payeeCompleter->setCompletionMode(QCompleter::PopupCompletion);
    m_payeeCompleter->setMaxVisibleItems(10);
    m_payeeEdit->setCompleter(m_payeeCompleter);
    // activated is overloaded for text and for a model index; the text form is picked because the
    // slot takes the payee's name.
    connect(m_payeeCompleter, qOverload<const QString &>(&QCompleter::activated), this,
        &TransactionFormDialog::onPayeeSelected);
    form->addRow(tr("Payee:"), m_payeeEdit);

    m_amountField = new SmartAmountField(this);
    m_amountField->setObjectName(QStringLiteral("amountField"));
    configureAmountSpinBox(m_amountField, m_currency);
    m_amountField->setValue(0.0);
    form->addRow(tr("Amount:"), m_amountField);

    auto *categoryRow = new QHBoxLayout;
    categoryRow->setContentsMargins(0, 0, 0, 0);
    m_categoryCombo = new QComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    m_categoryCombo->setEditable(true);
    // Pressing Enter on unknown text must not add it to the list; accept() deals with such text
    // instead.
    m_categoryCombo->setInsertPolicy(QComboBox::NoInsert);
    // The combo has a completer of its own only once it is editable, so this must follow
    // setEditable(true).
    if (QCompleter *completer = m_categoryCombo->completer()) {
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
    }
    categoryRow->addWidget(m_categoryCombo, 1);
    m_splitButton = new QPushButton(tr("Split..."), this);
    m_splitButton->setObjectName(QStringLiteral("splitButton"));
    m_splitButton->setToolTip(
        tr("Split this transaction across multiple categories with their own amounts and memos."));
    categoryRow->addWidget(m_splitButton);
    m_clearSplitButton = new QPushButton(tr("Clear split"), this);
    m_clearSplitButton->setObjectName(QStringLiteral("clearSplitButton"));
    m_clearSplitButton->setToolTip(tr("Drop the split and return to a single-category transaction."));
    categoryRow->addWidget(m_clearSplitButton);
    connect(m_splitButton, &QPushButton::clicked, this, &TransactionFormDialog::onOpenSplitEditor);
    connect(m_clearSplitButton, &QPushButton::clicked, this, &TransactionFormDialog::onClearSplit);
    form->addRow(tr("Category:"), categoryRow);

    m_memoEdit = new QLineEdit(this);
    m_memoEdit->setObjectName(QStringLiteral("memoEdit"));
    m_memoEdit->setPlaceholderText(tr("Optional"));
    keepPlaceholderWhole(m_memoEdit);
    form->addRow(tr("Memo:"), m_memoEdit);

    m_checkNumberEdit = new QLineEdit(this);
    m_checkNumberEdit->setObjectName(QStringLiteral("checkNumberEdit"));
    m_checkNumberEdit->setPlaceholderText(tr("Optional"));
    keepPlaceholderWhole(m_checkNumberEdit);
    form->addRow(tr("Check #:"), m_checkNumberEdit);

    m_clearedCheck = new QCheckBox(tr("Cleared"), this);
    m_clearedCheck->setObjectName(QStringLiteral("clearedCheck"));
    form->addRow(QString(), m_clearedCheck);

    layout->addSpacing(12);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so OK reaches the override in this class and its category check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setMinimumWidth(480);
    m_payeeEdit->setFocus();
    // No lines are held yet, so this hides the "Clear split" button. The combo is still empty, so
    // its text is set to nothing.
    updateSplitUi();
}

void TransactionFormDialog::populateCategories()
{
    CategoryChoice::fill(m_categoryCombo, m_appState, tr("(none)"));
}

void TransactionFormDialog::selectCategory(const QString &categoryId)
{
    // A category deleted since the transaction was filed stays on it until
    // the user picks another; it is never dropped silently.
    CategoryChoice::select(m_categoryCombo, m_appState, categoryId);
}

void TransactionFormDialog::accept()
{
    // With split lines the disabled combo shows the split label, which names no category, so the
    // check applies only to an unsplit transaction. Returning early keeps the dialog open.
    if (m_splitLines.isEmpty() && CategoryChoice::refuseUnknown(m_categoryCombo, this))
        return;
    QDialog::accept();
}

void TransactionFormDialog::setDirectionFromAmount(qint64 amount)
{
    // Zero counts as a deposit. The two buttons share a parent and are auto-exclusive, so checking
    // one unchecks the other.
    if (amount < 0)
        m_paymentRadio->setChecked(true);
    else
        m_depositRadio->setChecked(true);
}

void TransactionFormDialog::updateSplitUi()
{
    const bool split = !m_splitLines.isEmpty();
    m_categoryCombo->setEnabled(!split);
    // Only the visible text changes, not the current index. That is why clearing a split brings
    // the earlier category's name back. In an unsplit form, text typed without choosing an item is
    // replaced by the current item's name.
    m_categoryCombo->setEditText(
        split ? tr("\u2014Split\u2014") : m_categoryCombo->itemText(m_categoryCombo->currentIndex()));
    m_clearSplitButton->setVisible(split);
    m_splitButton->setText(split ? tr("Edit splits...") : tr("Split..."));
}

void TransactionFormDialog::onOpenSplitEditor()
{
    // Text still being typed takes precedence; the field's own value is used when the text yields
    // no amount.
    const qint64 amount = m_amountField->typedMinorUnits(minorUnitsPerUnit(m_currency))
                              .value_or(amountToMinorUnits(m_amountField->value(), m_currency));
    // Without an amount there is nothing to divide, so the focus goes to the amount field.
    // Existing lines can still be opened at zero.
    if (amount == 0 && m_splitLines.isEmpty()) {
        m_amountField->setFocus();
        m_amountField->selectAll();
        return;
    }
    // The editor gets the signed total: 5000 minor units go in as -5000 for a payment and 5000 for
    // a deposit.
    const qint64 total = m_paymentRadio->isChecked() ? -amount : amount;
    SplitEditorDialog editor(m_appState, total, m_splitLines, m_currency, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // Reached only when the editor was accepted; cancelling keeps the previous lines. An empty
    // list makes the transaction unsplit again.
    m_splitLines = editor.splitLines();
    updateSplitUi();
}

void TransactionFormDialog::onClearSplit()
{
    // Drops the lines held by the form only; storage is not touched here.
    m_splitLines.clear();
    updateSplitUi();
}

// Uses the payee's latest transaction in this account as a template for amount, direction, memo
// and category. Date, check number, cleared flag and split lines stay as they are. A payee with no
// earlier transaction changes nothing.
void TransactionFormDialog::onPayeeSelected(const QString &payee)
{
    if (!m_appState || !m_appState->transactionRepository())
        return;
    const std::optional<Transaction> latest
        = m_appState->transactionRepository()->findLatestByPayee(payee, m_accountId);
    if (!latest)
        return;
    const qint64 magnitude = latest->amount < 0 ? -latest->amount : latest->amount;
    setAmountValue(m_amountField, magnitude, m_currency);
    setDirectionFromAmount(latest->amount);
    m_memoEdit->setText(latest->memo);
    if (!latest->categoryId.isEmpty()) {
        const int index = m_categoryCombo->findData(latest->categoryId);
        // A category that is not in the list gives -1, and the present choice is kept.
        if (index >= 0)
            m_categoryCombo->setCurrentIndex(index);
    }
    // Setting the index also rewrites the combo's text, so the split label has to be put back if
    // lines are held.
    updateSplitUi();
}

// For a new transaction each call creates another id, so call it once per accepted form and keep
// the result.
Transaction TransactionFormDialog::transaction()
{
    Transaction result = m_transaction;
    // One timestamp serves both fields, so a new record starts with equal creation and update
    // times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!m_editing) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.accountId = m_accountId;
        result.createdAt = now;
    }
    result.date = m_dateField->parsedDate();
    result.payee = m_payeeEdit->text().trimmed();
    // Typed text counts even before the field has committed it.
    const qint64 magnitude = m_amountField->typedMinorUnits(minorUnitsPerUnit(m_currency))
                                 .value_or(amountToMinorUnits(m_amountField->value(), m_currency));
    result.amount = m_paymentRadio->isChecked() ? -magnitude : magnitude;
    // Derived from the lines, so the flag agrees with what splitLines() returns.
    result.isSplit = !m_splitLines.isEmpty();
    // The category the user sees: text typed over or cleared never keeps
    // the old one.
    result.categoryId
        = result.isSplit ? QString() : CategoryChoice::chosenId(m_categoryCombo).value_or(QString());
    result.memo = m_memoEdit->text().trimmed();
    result.checkNumber = m_checkNumberEdit->text().trimmed();
    result.cleared = m_clearedCheck->isChecked();
    result.updatedAt = now;
    // Set on every call, even when the user changed nothing.
    result.syncStatus = SyncStatus::Pending;
    // Edited transactions count too: after editing one from last month, the next new form starts
    // on that date.
    setRememberedDate(result.date);
    return result;
}
