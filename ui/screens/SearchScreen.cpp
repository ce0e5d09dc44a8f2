/*
 * Searches transactions by text and filters and shows the hits in a table. Typing goes through a
 * short timer, while a changed filter searches at once; both paths end in performSearch(), which
 * reads all the widgets afresh and hands the result to the model. The constructor offers just the
 * "All" entries, so reloadFilters() must run to list accounts and categories. Opening a
 * transaction is left to the receiver of editTransactionRequested().
 */
#include "SearchScreen.h"

#include "Account.h"
#include "ColumnFit.h"
#include "DateText.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "SearchResultsModel.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"
#include "TransactionSearchFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

SearchScreen::SearchScreen(AppState *appState, QWidget *parent) : QWidget(parent), m_appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(tr("Search payee, memo, check number..."));
    m_searchEdit->setClearButtonEnabled(true);
    layout->addWidget(m_searchEdit);

    // Each keystroke restarts this single-shot timer, so the search waits for a pause in typing.
    // Keys at 0, 100 and 200 ms give one search at 500 ms.
    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(300);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(tr("Account:"), this));
    m_accountFilter = new QComboBox(this);
    m_accountFilter->setObjectName(QStringLiteral("accountFilter"));
    keepComboWhole(m_accountFilter);
    m_accountFilter->addItem(tr("All Accounts"), QString());
    filters->addWidget(m_accountFilter);
    filters->addWidget(new QLabel(tr("Category:"), this));
    m_categoryFilter = new QComboBox(this);
    m_categoryFilter->setObjectName(QStringLiteral("categoryFilter"));
    keepComboWhole(m_categoryFilter);
    m_categoryFilter->addItem(tr("All Categories"), QString());
    filters->addWidget(m_categoryFilter);
    m_dateRange = new QCheckBox(tr("Date range:"), this);
    m_dateRange->setObjectName(QStringLiteral("dateRangeCheck"));
    filters->addWidget(m_dateRange);
    const QDate today = QDate::currentDate();
    m_fromEdit = new QDateEdit(today.addMonths(-1), this);
    m_fromEdit->setObjectName(QStringLiteral("fromEdit"));
    m_toEdit = new QDateEdit(today, this);
    m_toEdit->setObjectName(QStringLiteral("toEdit"));
    // Disabled until the date range box is ticked; the preset month up to today is the range it
    // then starts with.
    for (QDateEdit *edit : { m_fromEdit, m_toEdit }) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(shortDateFormat());
        edit->setLocale(interfaceLocale());
        edit->setEnabled(false);
    }
    filters->addWidget(m_fromEdit);
    filters->addWidget(new QLabel(tr("to"), this));
    filters->addWidget(m_toEdit);
    m_clearedOnly = new QCheckBox(tr("Cleared only"), this);
    m_clearedOnly->setObjectName(QStringLiteral("clearedOnlyCheck"));
    filters->addWidget(m_clearedOnly);
    filters->addStretch();
    layout->addLayout(filters);

    m_model = new SearchResultsModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("resultsView"));
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->hide();
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new ColumnFit(m_view, { SearchResultsModel::Payee, SearchResultsModel::Category });
    layout->addWidget(m_view, 1);

    // Connected last, because adding the first combo item changes the index and performSearch()
    // needs m_model and the other widgets to exist.
    connect(m_debounce, &QTimer::timeout, this, &SearchScreen::performSearch);
    connect(m_searchEdit, &QLineEdit::textChanged, m_debounce, qOverload<>(&QTimer::start));
    // Ticking or clearing the box changes the result even when the dates stay the same, so it
    // searches right away.
    connect(m_dateRange, &QCheckBox::toggled, this, [this](bool checked) {
        m_fromEdit->setEnabled(checked);
        m_toEdit->setEnabled(checked);
        performSearch();
    });
    connect(m_accountFilter, &QComboBox::currentIndexChanged, this, &SearchScreen::performSearch);
    connect(m_categoryFilter, &QComboBox::currentIndexChanged, this, &SearchScreen::performSearch);
    for (QDateEdit *edit : { m_fromEdit, m_toEdit }) {
        // With the box unticked the dates are not part of the filter, so a change to them needs no
        // new search.
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_dateRange->isChecked())
                performSearch();
        });
    }
    connect(m_clearedOnly, &QCheckBox::toggled, this, &SearchScreen::performSearch);
    // Passes on the transaction's id rather than its row, since row numbers lose their meaning
    // with the next setRows().
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid() || index.row() >= m_model->rowCount())
            return;
        const QString id = m_model->rowAt(index.row()).transaction.id;
        if (!id.isEmpty())
            emit editTransactionRequested(id);
    });
}

// Builds a new filter on each call, so fields whose box is not ticked keep their defaults. It also
// reads text still waiting for the timer, so a filter change searches with what is in the box now.
// m_appState and its repositories must exist.
void SearchScreen::performSearch()
{
    TransactionSearchFilter filter;
    filter.accountId = m_accountFilter->currentData().toString();
    filter.categoryId = m_categoryFilter->currentData().toString();
    if (m_dateRange->isChecked()) {
        filter.from = m_fromEdit->date();
        filter.to = m_toEdit->date();
    }
    if (m_clearedOnly->isChecked())
        filter.cleared = true;
    const QString text = m_searchEdit->text().trimmed();
    const QList<RegisterEntry> rows = m_appState->transactionRepository()->search(text, filter);
    // Every account, deleted ones too: a result may belong to any of them.
    QHash<QString, SearchResultsModel::AccountInfo> accounts;
    // Looks up each account once, however many rows it has. An account that is not found is stored
    // with default values, which gives its rows a blank name and also spares another lookup.
    for (const RegisterEntry &entry : rows) {
        const QString &id = entry.transaction.accountId;
        if (accounts.contains(id))
            continue;
        const std::optional<Account> account = m_appState->accountRepository()->findById(id);
        accounts.insert(id, account ? SearchResultsModel::AccountInfo { account->name, account->currency }
                                    : SearchResultsModel::AccountInfo());
    }
    m_model->setRows(rows, accounts);
}

// Puts both filters back to their "All" entries. Clearing and refilling a combo box changes its
// index, and the constructor's connections turn that into calls of performSearch(), so the results
// are renewed as well.
void SearchScreen::reloadFilters()
{
    m_accountFilter->clear();
    m_accountFilter->addItem(tr("All Accounts"), QString());
    const QList<Account> accounts = m_appState->accountRepository()->findAll();
    for (const Account &account : accounts)
        m_accountFilter->addItem(account.name, account.id);

    m_categoryFilter->clear();
    m_categoryFilter->addItem(tr("All Categories"), QString());
    const QList<Category> categories = m_appState->categoryRepository()->findAll();
    for (const Category &category : categories)
        m_categoryFilter->addItem(category.name, category.id);
}

// Selecting the old text lets the user type a new search straight over it.
void SearchScreen::focusSearch()
{
    m_searchEdit->setFocus(Qt::OtherFocusReason);
    m_searchEdit->selectAll();
}
