/*
 * Imports transactions from one CSV file or several QIF files and shows a summary. selectFile
 * stores the chosen paths and prepares the mapping: column combos and a preview for CSV, one
 * target combo per source account for QIF. runImport turns those choices into arguments for the
 * import service, waits for the result and switches from the choices page to the summary page. It
 * also sets m_completionPending, and whichever comes first, the Done button or the hiding of the
 * screen, clears that flag and emits importCompleted. CSV needs one target account, so a missing
 * one can be created on the way.
 */
#include "ImportScreen.h"


#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AccountWriter.h"
#include "AppState.h"
#include "CsvReader.h"
#include "DataFileDialogs.h"
#include "ImportTextDecoder.h"
#include "StyleHelpers.h"
#include "ThemeManager.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcImportScreen, "tallyworth.ui.import")

namespace {

// Both markers sit in the same item data as account ids in the QIF combos, so no account id may
// equal either of them.
const QString createData = QStringLiteral("__create__");
const QString skipData = QStringLiteral("__skip__");
const QString mapLayoutName = QStringLiteral("qifMapRowsLayout");
constexpr int previewRowLimit = 5;
constexpr int columnTextLimit = 20;

// Returns the text after the last slash. Without a slash lastIndexOf gives -1, so mid starts at 0
// and the whole string comes back.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

ImportScreen::ImportScreen(AppState *state, QWidget *parent) : QWidget(parent), m_state(state)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);

    auto *title = new QLabel(tr("Import Transactions"), this);
    applyFontRoleWithWeight(title, 4, 700);
    outer->addWidget(title);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    outer->addWidget(m_pages, 1);

    // Page 0: the choices.
    auto *choices = new QWidget(m_pages);
    auto *choicesLayout = new QVBoxLayout(choices);

    auto *form = new QFormLayout;
    auto *formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(0, 0, 0, 0);
    m_csvRadio = new QRadioButton(tr("CSV"), choices);
    m_csvRadio->setObjectName(QStringLiteral("csvRadio"));
    m_csvRadio->setChecked(true);
    m_qifRadio = new QRadioButton(tr("QIF"), choices);
    m_qifRadio->setObjectName(QStringLiteral("qifRadio"));
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->setExclusive(true);
    m_formatGroup->addButton(m_csvRadio);
    m_formatGroup->addButton(m_qifRadio);
    formatRow->addWidget(m_csvRadio);
    formatRow->addWidget(m_qifRadio);
    formatRow->addStretch();
    auto *formatLabel = new QLabel(tr("&Format:"), choices);
    formatLabel->setBuddy(m_csvRadio);
    form->addRow(formatLabel, formatRow);

    m_accountCombo = new QComboBox(choices);
    m_accountCombo->setObjectName(QStringLiteral("accountCombo"));
    m_accountLabel = new QLabel(tr("&Account:"), choices);
    m_accountLabel->setBuddy(m_accountCombo);
    form->addRow(m_accountLabel, m_accountCombo);

    auto *fileRow = new QHBoxLayout;
    m_fileLabel = new QLabel(tr("No file selected"), choices);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setTextFormat(Qt::PlainText);
    fileRow->addWidget(m_fileLabel, 1);
    auto *browseButton = new QPushButton(tr("Browse..."), choices);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    fileRow->addWidget(browseButton);
    form->addRow(tr("File:"), fileRow);
    choicesLayout->addLayout(form);
    choicesLayout->addSpacing(16);

    // The CSV panel.
    m_csvPanel = new QWidget(choices);
    m_csvPanel->setObjectName(QStringLiteral("csvPanel"));
    auto *csvLayout = new QVBoxLayout(m_csvPanel);
    csvLayout->setContentsMargins(0, 0, 0, 0);
    auto *csvHeading = new QLabel(tr("CSV Column Mapping:"), m_csvPanel);
    applyFontRoleWithWeight(csvHeading, 0, 700);
    csvLayout->addWidget(csvHeading);
    auto *mapForm = new QFormLayout;
    auto makeCombo = [this](const char *name) {
        auto *combo = new QComboBox(m_csvPanel);
        combo->setObjectName(QLatin1String(name));
        return combo;
    };
    m_dateColumnCombo = makeCombo("dateColumnCombo");
    m_payeeColumnCombo = makeCombo("payeeColumnCombo");
    m_amountColumnCombo = makeCombo("amountColumnCombo");
    m_memoColumnCombo = makeCombo("memoColumnCombo");
    // The optional combos carry -1 for no column, and the other items carry their column number.
    // The three required combos stay empty until a file has been previewed.
    m_memoColumnCombo->addItem(tr("(none)"), -1);
    m_categoryColumnCombo = makeCombo("categoryColumnCombo");
    m_categoryColumnCombo->addItem(tr("(none)"), -1);
    m_dateFormatCombo = makeCombo("dateFormatCombo");
    // The item data is what goes into the mapping, so the caption can be translated while the
    // format strings pass through unchanged.
    m_dateFormatCombo->addItem(tr("Auto-detect"), QString());
    const QStringList formats
        = { QStringLiteral("MM/dd/yyyy"), QStringLiteral("M/d/yyyy"), QStringLiteral("M/dd/yyyy"),
              QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yy") };
    for (const QString &format : formats)
        m_dateFormatCombo->addItem(format, format);
    m_headerCheck = new QCheckBox(tr("First row is header"), m_csvPanel);
    m_headerCheck->setObjectName(QStringLiteral("headerCheck"));
    m_headerCheck->setChecked(true);
    mapForm->addRow(tr("Date column:"), m_dateColumnCombo);
    mapForm->addRow(tr("Payee column:"), m_payeeColumnCombo);
    mapForm->addRow(tr("Amount column:"), m_amountColumnCombo);
    mapForm->addRow(tr("Memo column:"), m_memoColumnCombo);
    mapForm->addRow(tr("Category column:"), m_categoryColumnCombo);
    mapForm->addRow(tr("Date format:"), m_dateFormatCombo);
    mapForm->addRow(QString(), m_headerCheck);
    csvLayout->addLayout(mapForm);
    m_previewTable = new QTableWidget(m_csvPanel);
    m_previewTable->setObjectName(QStringLiteral("previewTable"));
    m_previewTable->setMinimumHeight(220);
    m_previewTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    csvLayout->addWidget(m_previewTable);
    choicesLayout->addWidget(m_csvPanel, 1);

    // The QIF panel; its rows come and go with the scanned files.
    m_qifPanel = new QWidget(choices);
    m_qifPanel->setObjectName(QStringLiteral("qifPanel"));
    auto *qifLayout = new QVBoxLayout(m_qifPanel);
    qifLayout->setContentsMargins(0, 0, 0, 0);
    auto *qifHeading = new QLabel(tr("QIF source accounts:"), m_qifPanel);
    applyFontRoleWithWeight(qifHeading, 0, 700);
    qifLayout->addWidget(qifHeading);
    auto *hint = new QLabel(tr("Choose where each Quicken account should be imported. Accounts mapped "
                               "across the selected files will have their transfers linked automatically."),
        m_qifPanel);
    hint->setWordWrap(true);
    qifLayout->addWidget(hint);
    auto *rowsLayout = new QFormLayout;
    // The layout is not kept in a member; buildQifMapRows and clearQifMapRows find it under this
    // name and do nothing when the lookup fails.
    rowsLayout->setObjectName(mapLayoutName);
    qifLayout->addLayout(rowsLayout);
    m_qifPanel->hide();
    // Without the CSV panel the spare height goes to the spacer below, not
    // into gaps between the QIF panel's heading, hint and rows.
    m_qifPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    choicesLayout->addWidget(m_qifPanel, 0);
    choicesLayout->addStretch(0);

    auto *importButton = new QPushButton(tr("Import"), choices);
    importButton->setObjectName(QStringLiteral("importButton"));
    choicesLayout->addWidget(importButton);
    m_pages->addWidget(choices);

    // Page 1: the summary.
    auto *resultPage = new QWidget(m_pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    m_resultText = new QPlainTextEdit(resultPage);
    m_resultText->setObjectName(QStringLiteral("resultText"));
    m_resultText->setReadOnly(true);
    m_resultText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_resultText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_resultText->setProperty("tavrFontRole", 0);
    m_resultText->setFont(ThemeManager::scaledFont());
    resultLayout->addWidget(m_resultText, 1);
    auto *doneButton = new QPushButton(tr("Done"), resultPage);
    doneButton->setObjectName(QStringLiteral("doneButton"));
    resultLayout->addWidget(doneButton, 0, Qt::AlignHCenter);
    m_pages->addWidget(resultPage);

    // One switch of format can run the handler twice, once for each button. That does no harm
    // because the handler ignores the signal's argument and reads the state of the CSV button.
    connect(m_csvRadio, &QRadioButton::toggled, this, &ImportScreen::onFormatToggled);
    connect(m_qifRadio, &QRadioButton::toggled, this, &ImportScreen::onFormatToggled);
    connect(browseButton, &QPushButton::clicked, this, &ImportScreen::selectFile);
    connect(importButton, &QPushButton::clicked, this, &ImportScreen::runImport);
    connect(doneButton, &QPushButton::clicked, this, &ImportScreen::onDone);
    // The CSV button was checked before the connections existed, so the first layout has to be
    // applied by hand.
    onFormatToggled();
}

ImportScreen::~ImportScreen() = default;

// A full restart: it drops the chosen files and selects the first account. reloadAccounts is the
// gentler variant that keeps the current selection.
void ImportScreen::reload()
{
    reset();
    fillAccountCombo();
}

// Returns the screen to an empty choices page. The items of the account and column combos are left
// alone, and so is m_completionPending, which onDone and hideEvent manage. If QIF was selected,
// checking the CSV button also runs onFormatToggled and so swaps the panels.
void ImportScreen::reset()
{
    m_filePath.clear();
    m_qifFiles.clear();
    m_fileLabel->setText(tr("No file selected"));
    m_fileLabel->setToolTip(QString());
    m_csvRadio->setChecked(true);
    m_csvRows.clear();
    // clear() removes the cells and headers but keeps the table's dimensions, hence the two
    // explicit zero counts.
    m_previewTable->clear();
    m_previewTable->setRowCount(0);
    m_previewTable->setColumnCount(0);
    clearQifMapRows();
    m_qifPanel->hide();
    m_resultText->clear();
    m_pages->setCurrentIndex(0);
}

void ImportScreen::fillAccountCombo()
{
    m_accountCombo->clear();
    // Without a repository the combo stays empty, and a CSV import then offers to create an
    // account.
    if (!m_state || !m_state->accountRepository())
        return;
    const QList<Account> accounts = m_state->accountRepository()->findAll();
    for (const Account &account : accounts)
        m_accountCombo->addItem(account.name, account.id);
    if (m_accountCombo->count() > 0)
        m_accountCombo->setCurrentIndex(0);
}

void ImportScreen::reloadAccounts()
{
    // The id is remembered rather than the index, because accounts may have been added or removed.
    // If the account is gone, the first entry selected by fillAccountCombo stays.
    const QString currentId = m_accountCombo->currentData().toString();
    fillAccountCombo();
    const int index = m_accountCombo->findData(currentId);
    if (!currentId.isEmpty() && index >= 0)
        m_accountCombo->setCurrentIndex(index);
}

bool ImportScreen::isCsvChosen() const
{
    return m_csvRadio->isChecked();
}

// The account combo belongs to CSV only, since QIF picks a target for each source account.
// Switching to QIF does not show its panel yet; selectFile does that once a scan has found
// accounts.
void ImportScreen::onFormatToggled()
{
    const bool csv = isCsvChosen();
    m_csvPanel->setVisible(csv);
    m_accountLabel->setVisible(csv);
    m_accountCombo->setVisible(csv);
    if (csv) {
        m_qifPanel->hide();
        clearQifMapRows();
    }
}

void ImportScreen::selectFile()
{
    clearQifMapRows();
    m_qifPanel->hide();

    if (isCsvChosen()) {
        const QString path = DataFileDialogs::getOpenFileName(
            this, tr("Select File"), QString(), tr("CSV Files (*.csv);;All Files (*)"));
        // A cancelled dialog returns an empty path, and the CSV file chosen earlier remains in
        // force.
        if (path.isEmpty())
            return;
        m_filePath = path;
        // Each branch clears the other format's paths, so after a successful choice just one of
        // the two members is filled.
        m_qifFiles.clear();
        m_fileLabel->setText(fileNameOf(path));
        m_fileLabel->setToolTip(path);
        loadCsvPreview();
        return;
    }

    const QStringList files = DataFileDialogs::getOpenFileNames(
        this, tr("Select QIF File(s)"), QString(), tr("QIF Files (*.qif)"));
    if (files.isEmpty())
        return;
    m_qifFiles = files;
    m_filePath.clear();
    if (files.size() == 1) {
        m_fileLabel->setText(fileNameOf(files.first()));
        m_fileLabel->setToolTip(files.first());
    } else {
        m_fileLabel->setText(tr("%n file(s) selected", nullptr, int(files.size())));
        m_fileLabel->setToolTip(files.join(QLatin1Char('\n')));
    }

    // A range of 0 to 0 makes this a busy indicator without a percentage, and there is no cancel
    // button because the scan below runs to its end in one call.
    QProgressDialog progress(tr("Analyzing QIF file(s)..."), QString(), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(200);
    progress.setCancelButton(nullptr);
    progress.setValue(0);
    // Gives waiting events up to 5 milliseconds before the scan blocks this thread. User input is
    // left out so that no click can start a second selection or an import in the middle of this
    // one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    const ImportService::QifScanResult scan = m_state->importService()->scanQifFiles(m_qifFiles);
    progress.close();

    // When the scan finds no accounts, the panel stays hidden and there are no rows to map.
    if (!scan.accounts.isEmpty()) {
        buildQifMapRows(scan.accounts);
        m_qifPanel->show();
    }
}

void ImportScreen::loadCsvPreview()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Decoded as the import will read it, so that Windows-1252 and UTF-16
    // files preview with their real characters.
    const QList<QStringList> rows = parseCsv(decodeImportText(file.readAll()));
    // Must be stored before the combos are refilled, because refillColumnCombo takes its sample
    // texts from the first row of this member. The empty check has to come before that too, as
    // first() needs at least one row.
    m_csvRows = rows;
    if (rows.isEmpty())
        return;

    // The first row alone decides the column count. Later rows that are shorter leave blank cells,
    // and extra fields in longer rows are not previewed.
    const int columnCount = int(rows.first().size());
    refillColumnCombo(m_dateColumnCombo, columnCount, false);
    refillColumnCombo(m_payeeColumnCombo, columnCount, false);
    refillColumnCombo(m_amountColumnCombo, columnCount, false);
    refillColumnCombo(m_memoColumnCombo, columnCount, true);
    refillColumnCombo(m_categoryColumnCombo, columnCount, true);
    // With three or more columns, date, payee and amount go to columns 0, 1 and 2 even if another
    // choice was remembered. Memo and category keep their remembered position, and so do all five
    // with fewer columns.
    if (columnCount > 2) {
        m_dateColumnCombo->setCurrentIndex(0);
        m_payeeColumnCombo->setCurrentIndex(1);
        m_amountColumnCombo->setCurrentIndex(2);
    }

    // A file of 3 rows shows 3 and a file of 200 shows 5. The header row, if there is one, counts
    // among them.
    const int shown = qMin(previewRowLimit, int(rows.size()));
    m_previewTable->clear();
    m_previewTable->setRowCount(shown);
    m_previewTable->setColumnCount(columnCount);
    QStringList headers;
    for (int c = 0; c < columnCount; ++c)
        headers << tr("Col %1").arg(c);
    m_previewTable->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < shown; ++r) {
        const QStringList &row = rows.at(r);
        for (int c = 0; c < columnCount && c < row.size(); ++c)
            m_previewTable->setItem(r, c, new QTableWidgetItem(row.at(c)));
    }
}

void ImportScreen::refillColumnCombo(QComboBox *combo, int columnCount, bool withNone)
{
    // The remembered value is a list position, not a column number. In a combo with the extra
    // first entry, position 2 is column 1. If the new file is too narrow for that position, the
    // first item stays selected, which Qt picks when an empty combo receives its first entry.
    const int remembered = combo->currentIndex();
    combo->clear();
    if (withNone)
        combo->addItem(tr("(none)"), -1);
    const QStringList &first = m_csvRows.first();
    // Each caption combines the column number with up to 20 characters from the first row; the
    // number alone is stored as data.
    for (int c = 0; c < columnCount; ++c)
        combo->addItem(tr("Col %1: %2").arg(c).arg(first.value(c).left(columnTextLimit)), c);
    if (remembered >= 0 && remembered < combo->count())
        combo->setCurrentIndex(remembered);
}

// Appends one label and combo per source account and records them in m_qifMapRows. It does not
// remove earlier rows, so clearQifMapRows must have run before; selectFile does this at its start.
void ImportScreen::buildQifMapRows(const QList<ImportService::QifAccountInfo> &accounts)
{
    auto *layout = m_qifPanel->findChild<QFormLayout *>(mapLayoutName);
    if (!layout)
        return;
    const QList<Account> existing = m_state->accountRepository()->findAll();
    for (const ImportService::QifAccountInfo &info : accounts) {
        auto *combo = new QComboBox(m_qifPanel);
        QString createName = info.displayName;
        // For a source without a header, the suggested name is the display name up to its first
        // space: "old.qif extra" is offered as "old.qif". A name without a space is used whole.
        if (info.noHeader) {
            const int space = createName.indexOf(QLatin1Char(' '));
            if (space >= 0)
                createName = createName.left(space);
        }
        combo->addItem(tr("— Create new account \"%1\" —").arg(createName), createData);
        combo->addItem(tr("— Skip these transactions —"), skipData);
        for (const Account &account : existing)
            combo->addItem(account.name, account.id);
        // Preselects the first account whose name matches, ignoring case. The two fixed entries
        // come first, so existing account 0 is item 2 and account 3 is item 5. With no match the
        // combo stays on creating a new account, and a source without a header is never matched.
        if (!info.noHeader) {
            for (int i = 0; i < existing.size(); ++i) {
                if (existing.at(i).name.compare(info.displayName, Qt::CaseInsensitive) == 0) {
                    combo->setCurrentIndex(i + 2);
                    break;
                }
            }
        }
        auto *label = new QLabel(info.displayName, m_qifPanel);
        label->setTextFormat(Qt::PlainText);
        layout->addRow(label, combo);
        // sourceName is the key the import map will use, while displayName is what the user sees;
        // buildQifSourceMap compares the two to choose an account name.
        m_qifMapRows.append(QifMapRow { info.name, info.displayName, info.suggestedAccountType, combo });
    }
}

void ImportScreen::clearQifMapRows()
{
    auto *layout = m_qifPanel ? m_qifPanel->findChild<QFormLayout *>(mapLayoutName) : nullptr;
    if (!layout)
        return;
    // removeRow also deletes the row's label and combo, so m_qifMapRows, which refers to those
    // combos, must be emptied in the same step.
    while (layout->rowCount() > 0)
        layout->removeRow(0);
    m_qifMapRows.clear();
}

// Accounts to create are only described here: the import writes each one
// inside its own SQL transaction, just before its first transaction, so that
// a failed or empty import leaves no empty account behind.
QHash<QString, QString> ImportScreen::buildQifSourceMap(QList<Account> *newAccounts)
{
    // The result maps each source name to a target account id. Accounts still to be created are
    // appended to newAccounts, and the map already refers to them by their new ids.
    QHash<QString, QString> map;
    for (const QifMapRow &row : std::as_const(m_qifMapRows)) {
        const QString data = row.combo ? row.combo->currentData().toString() : skipData;
        if (data == skipData) {
            // A skipped source stays in the map with an empty id instead of being left out.
            map.insert(row.sourceName, QString());
        } else if (data == createData) {
            Account account;
            // The id is made here, before the account is stored, so that the map and the account
            // description agree on it.
            account.id = newId();
            if (row.sourceName == row.displayName) {
                account.name = row.sourceName;
            } else {
                // When the two names differ, the source name is treated as a path and cut at the
                // first dot of its file name: "/home/me/old.bank.qif" gives "old". Without a dot
                // the whole file name is used. A file name that starts with a dot gives an empty
                // result, so the display name takes over.
                const QString fileName = fileNameOf(row.sourceName);
                account.name = fileName.left(fileName.indexOf(QLatin1Char('.')));
                if (account.name.isEmpty())
                    account.name = row.displayName;
            }
            account.type = static_cast<AccountType>(row.suggestedAccountType);
            account.currency = Currency::USD;
            account.syncStatus = SyncStatus::Pending;
            account.createdAt = QDateTime::currentDateTimeUtc();
            account.updatedAt = account.createdAt;
            newAccounts->append(account);
            map.insert(row.sourceName, account.id);
        } else {
            // Anything other than the two markers is the id of an existing account.
            map.insert(row.sourceName, data);
        }
    }
    return map;
}

// Returns true only when an account was stored, and writes accountId only then. Declining the
// question, cancelling the form, leaving the name empty and a failed write all return false, upon
// which runImport stops before anything is imported.
bool ImportScreen::createTargetAccount(QString *accountId)
{
    const auto answer = QMessageBox::question(this, tr("No target account"),
        tr("Pick an account to import into, or create one now."), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;

    AccountFormDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const Account account = dialog.account();
    if (account.name.isEmpty())
        return false;
    // The account and its opening row are stored together or not at all.
    AccountWriter writer(m_state, tr("Opening Balance"));
    if (!writer.create(account, account.startingBalance, dialog.asOfDate())) {
        const QString text =
            tr("The account \"%1\" could not be created; nothing was stored.").arg(account.name);
        QMessageBox box(QMessageBox::Warning, tr("Could Not Create Account"),
            writer.lastError().isEmpty() ? text : text + QStringLiteral("\n\n") + writer.lastError(),
            QMessageBox::Ok, this);
        // Account names come from the user.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }

    // The combo does not contain the new account until it is filled again. Selecting it afterwards
    // keeps the visible choice in line with the id handed back to runImport.
    reloadAccounts();
    const int index = m_accountCombo->findData(account.id);
    if (index >= 0)
        m_accountCombo->setCurrentIndex(index);
    *accountId = account.id;
    return true;
}

void ImportScreen::runImport()
{
    const bool csv = isCsvChosen();
    // The check looks only at the paths of the chosen format, and without any the button does
    // nothing.
    if ((csv && m_filePath.isEmpty()) || (!csv && m_qifFiles.isEmpty()))
        return;

    QString targetId = m_accountCombo->currentData().toString();
    // The order of the conditions matters: the question about creating an account appears only for
    // CSV and only when no account is selected.
    if (csv && targetId.isEmpty() && !createTargetAccount(&targetId))
        return;

    ImportService *service = m_state->importService();
    QProgressDialog progress(tr("Importing..."), tr("Cancel"), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Takes away the button that the constructor made from its label, so the user cannot interrupt
    // a running import.
    progress.setCancelButton(nullptr);
    // The dialog starts as a busy indicator and becomes a real progress bar when the service
    // reports a total. Both lambdas hold a reference to the local dialog, which is also their
    // context object, so they cannot run after it is gone.
    const auto started = connect(service, &ImportService::importStarted, &progress, [&progress](int total) {
        progress.setMaximum(total);
        progress.setValue(0);
    });
    const auto advanced
        = connect(service, &ImportService::importProgress, &progress, [&progress](int current, int total) {
              progress.setMaximum(total);
              progress.setValue(current);
          });

    ImportService::ImportResult result;
    if (csv) {
        ImportService::CsvMapping mapping;
        // The column comes from the item data, not from the position. In the memo and category
        // combos the first entry means no column, so position 1 is column 0 and position 0 gives
        // -1.
        mapping.dateColumn = m_dateColumnCombo->currentData().toInt();
        mapping.payeeColumn = m_payeeColumnCombo->currentData().toInt();
        mapping.amountColumn = m_amountColumnCombo->currentData().toInt();
        mapping.memoColumn = m_memoColumnCombo->currentData().toInt();
        mapping.categoryColumn = m_categoryColumnCombo->currentData().toInt();
        mapping.hasHeader = m_headerCheck->isChecked();
        mapping.dateFormat = m_dateFormatCombo->currentData().toString();
        result = service->importCsv(m_filePath, targetId, mapping);
    } else {
        QList<Account> newAccounts;
        // The map must be built before the call below because it also fills newAccounts, and both
        // are passed on together.
        const QHash<QString, QString> map = buildQifSourceMap(&newAccounts);
        result = service->importQif(m_qifFiles, map, newAccounts);
    }

    // Both connections end before the dialog closes, so a later signal from the service cannot
    // move its progress again.
    disconnect(started);
    disconnect(advanced);
    progress.close();

    m_resultText->setPlainText(summaryText(result));
    // Even a rolled-back import announced its rows while it ran: the
    // register and the account list must read the ledger again either way.
    m_completionPending = true;
    m_pages->setCurrentIndex(1);
}

// Builds the text one line per entry, with empty strings as blank lines. An aborted import shows
// no counts, but its notes are still listed. Otherwise the imported count always appears and the
// other counts only when above zero. For example, 0 imported and 8 duplicates give "Nothing was
// imported.", a blank line, the zero count and the line about 8 duplicates.
QString ImportScreen::summaryText(const ImportService::ImportResult &result)
{
    QStringList lines;
    if (result.aborted) {
        lines << tr("Import failed.") << QString()
              << tr("A database error stopped the import and all changes were rolled back. "
                    "No transactions were added.");
    } else {
        lines << (result.imported > 0 ? tr("Import complete!") : tr("Nothing was imported.")) << QString();
        lines << tr("%n transaction(s) imported", nullptr, result.imported);
        if (result.transfersLinked > 0) {
            lines << tr("%n transfer(s) linked across accounts", nullptr, result.transfersLinked);
            // This count is a part of the linked transfers, so it is shown only beneath that line.
            if (result.linkedToPrevious > 0)
                lines << tr("  (including %n linked to previously imported row(s))", nullptr,
                    result.linkedToPrevious);
        }
        if (result.duplicates > 0)
            lines << tr("%n duplicate(s) skipped", nullptr, result.duplicates);
        if (result.unparseable > 0)
            lines << tr("%n record(s) skipped (unparseable)", nullptr, result.unparseable);
        if (result.metadataSkipped > 0)
            lines << tr("%n metadata record(s) skipped", nullptr, result.metadataSkipped);
        if (result.unmappedSkipped > 0)
            lines << tr("%n record(s) skipped (unmapped source account)", nullptr, result.unmappedSkipped);
        if (result.databaseErrors > 0)
            lines << tr("%n record(s) skipped (database error — see log)", nullptr, result.databaseErrors);
    }
    if (!result.errors.isEmpty()) {
        lines << QString() << tr("Notes:");
        for (const QString &error : result.errors)
            lines << error;
    }
    return lines.join(QLatin1Char('\n'));
}

void ImportScreen::onDone()
{
    // Cleared first because closing the window hides this screen, and hideEvent would otherwise
    // announce the same import again.
    m_completionPending = false;
    Q_EMIT importCompleted();
    // Runs before the window closes, so the screen is back on its choices page when it is next
    // shown.
    reset();
    if (QWidget *holder = window())
        holder->close();
}

// A spontaneous hide comes from the window system, for instance when the window is minimized. It
// leaves the flag set, so the announcement waits for a hide that the application itself causes.
void ImportScreen::hideEvent(QHideEvent *event)
{
    // Closed without "Done": the rows are written all the same, so the
    // register and the account list must still hear of them.
    if (m_completionPending && !event->spontaneous()) {
        // The flag is lowered before the signal goes out, so a slot that causes another hide
        // cannot trigger a second announcement.
        m_completionPending = false;
        Q_EMIT importCompleted();
    }
    QWidget::hideEvent(event);
}
