/*
 * Builds the form for a new or an edited account and reads it back as an Account record. Both
 * constructors call buildForm(); the editing one then calls fillForm(), which needs the widgets to
 * exist. A later setOpeningBalance() replaces the amount and date that fillForm() left. The
 * currency combo governs the balance box, so the amount is always set and read with
 * selectedCurrency(). account() overlays the form on m_account, and storing the result is left to
 * the caller.
 */
#include "AccountFormDialog.h"

#include "RecordNames.h"
#include "FormAmount.h"
#include "Money.h"
#include "StyleHelpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QUuid>
#include <QVBoxLayout>

AccountFormDialog::AccountFormDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("New Account"));
    buildForm();
}

// m_editing makes account() keep the id and creation time of the copied record instead of making
// new ones.
AccountFormDialog::AccountFormDialog(const Account &account, QWidget *parent)
    : QDialog(parent), m_account(account), m_editing(true)
{
    setWindowTitle(tr("Edit Account"));
    buildForm();
    fillForm();
}

AccountFormDialog::~AccountFormDialog() = default;

void AccountFormDialog::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setPlaceholderText(tr("Account name"));
    keepPlaceholderWhole(m_nameEdit);
    form->addRow(tr("&Name:"), m_nameEdit);

    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    const QList<AccountType> types = RecordNames::accountTypes();
    // The label is for display; the string in the item data is what fillForm() searches for and
    // account() parses, so a translated label never reaches the record.
    for (const AccountType type : types)
        m_typeCombo->addItem(RecordNames::accountType(type), accountTypeToString(type));
    form->addRow(tr("&Type:"), m_typeCombo);

    m_currencyCombo = new QComboBox(this);
    m_currencyCombo->setObjectName(QStringLiteral("currencyCombo"));
    m_currencyCombo->addItem(tr("USD ($)"), QStringLiteral("USD"));
    m_currencyCombo->addItem(tr("EUR (€)"), QStringLiteral("EUR"));
    m_currencyCombo->addItem(tr("GBP (£)"), QStringLiteral("GBP"));
    m_currencyCombo->addItem(tr("CAD ($)"), QStringLiteral("CAD"));
    m_currencyCombo->addItem(tr("AUD ($)"), QStringLiteral("AUD"));
    m_currencyCombo->addItem(tr("JPY (¥)"), QStringLiteral("JPY"));
    form->addRow(tr("&Currency:"), m_currencyCombo);

    m_balanceSpin = new QDoubleSpinBox(this);
    m_balanceSpin->setObjectName(QStringLiteral("balanceSpin"));
    // USD matches the first combo entry, which is current at this point, so box and combo agree
    // before any change signal is connected.
    configureAmountSpinBox(m_balanceSpin, Currency::USD, true);
    m_balanceSpin->setValue(0.0);
    form->addRow(tr("Starting &Balance:"), m_balanceSpin);

    m_asOfEdit = new QDateEdit(QDate::currentDate(), this);
    m_asOfEdit->setObjectName(QStringLiteral("asOfEdit"));
    configureDateEdit(m_asOfEdit);
    form->addRow(tr("&As of:"), m_asOfEdit);

    m_institutionEdit = new QLineEdit(this);
    m_institutionEdit->setObjectName(QStringLiteral("institutionEdit"));
    m_institutionEdit->setPlaceholderText(tr("Bank name (optional)"));
    keepPlaceholderWhole(m_institutionEdit);
    form->addRow(tr("&Institution:"), m_institutionEdit);

    m_last4Edit = new QLineEdit(this);
    m_last4Edit->setObjectName(QStringLiteral("last4Edit"));
    m_last4Edit->setMaxLength(4);
    m_last4Edit->setPlaceholderText(tr("Last 4 digits (optional)"));
    keepPlaceholderWhole(m_last4Edit);
    form->addRow(tr("Account &Number:"), m_last4Edit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected only after the combo is filled and the spin box exists: adding the first item
    // already changes the current index and would call the slot with a null m_balanceSpin.
    connect(m_currencyCombo, &QComboBox::currentIndexChanged, this, &AccountFormDialog::onCurrencyChanged);

    setMinimumWidth(400);
    m_nameEdit->setFocus();
}

void AccountFormDialog::fillForm()
{
    m_nameEdit->setText(m_account.name);
    const int typeIndex = m_typeCombo->findData(accountTypeToString(m_account.type));
    // findData() returns -1 for a value the combo does not offer; the combo then stays on its
    // first entry.
    if (typeIndex >= 0)
        m_typeCombo->setCurrentIndex(typeIndex);
    const int currencyIndex = m_currencyCombo->findData(currencyToString(m_account.currency));
    if (currencyIndex >= 0)
        m_currencyCombo->setCurrentIndex(currencyIndex);
    // The currency must be chosen first: selectedCurrency() reads the combo, and a change there
    // reconfigures this box.
    setAmountValue(m_balanceSpin, m_account.startingBalance, selectedCurrency());
    m_institutionEdit->setText(m_account.institution);
    m_last4Edit->setText(m_account.accountNumberLast4);
}

void AccountFormDialog::setOpeningBalance(qint64 amount, const QDate &date)
{
    setAmountValue(m_balanceSpin, amount, selectedCurrency());
    if (date.isValid()) {
        m_asOfEdit->setDate(date);
        // Undoes the disabled state and tool tip of an earlier call with an invalid date.
        m_asOfEdit->setEnabled(true);
        m_asOfEdit->setToolTip(QString());
    } else {
        // The disabled field keeps the date it shows, so asOfDate() still returns a valid date,
        // not an invalid one.
        m_asOfEdit->setEnabled(false);
        m_asOfEdit->setToolTip(tr("This account's starting balance has no date of its own."));
    }
}

void AccountFormDialog::onCurrencyChanged()
{
    // The typed figure stays; only its decimals and symbol follow the currency.
    configureAmountSpinBox(m_balanceSpin, selectedCurrency(), true);
}

Currency AccountFormDialog::selectedCurrency() const
{
    return currencyFromString(m_currencyCombo->currentData().toString());
}

Account AccountFormDialog::account() const
{
    // Starting from m_account carries over the fields that have no widget in this form.
    Account result = m_account;
    // One time stamp serves both fields, so a new record has equal creation and update times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!m_editing) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.createdAt = now;
    }
    result.name = m_nameEdit->text().trimmed();
    result.type = accountTypeFromString(m_typeCombo->currentData().toString());
    result.currency = selectedCurrency();
    // Needs result.currency from the line above, since the conversion depends on the currency.
    result.startingBalance = amountToMinorUnits(m_balanceSpin->value(), result.currency);
    result.institution = m_institutionEdit->text().trimmed();
    result.accountNumberLast4 = m_last4Edit->text().trimmed();
    result.updatedAt = now;
    // Set on each call, even when the user changed nothing.
    result.syncStatus = SyncStatus::Pending;
    return result;
}

QDate AccountFormDialog::asOfDate() const
{
    return m_asOfEdit->date();
}
