/*
 * Fills a temporary ledger and shows each dialog on it in a chosen state, passing the given visit
 * callback on to a TourStage. Each presentDialog() call receives a name and a factory that builds
 * the dialog, so the data must be in the ledger before the stage starts. The steps share that one
 * ledger, and the last removes its accounts for a moment, which is why it follows those that need
 * them. If the fixture is not valid, nothing is presented.
 */
#include "DialogTour.h"

#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Artifact.h"
#include "DialogsFixture.h"
#include "RecurringFormDialog.h"
#include "SplitEditorDialog.h"
#include "TransactionDetailsDialog.h"
#include "TransactionFormDialog.h"
#include "UpdateDialog.h"
#include "WhatsNewDialog.h"

#include <memory>

void dialogTour(const TourSettings &settings, const TourStage::Visit &visit)
{
    // Declared before the stage, as are the records the factories capture by reference, so all of
    // them outlive it.
    DialogsFixture fixture;
    if (!fixture.isValid())
        return;
    const QString checking = fixture.addAccount(QStringLiteral("Everyday Checking"));
    const QString savings = fixture.addAccount(QStringLiteral("Rainy Day Savings"));
    const QString yen = fixture.addAccount(QStringLiteral("Tokyo Wallet"), Currency::JPY);
    const QString food = fixture.addCategory(QStringLiteral("Groceries"));
    const QString home = fixture.addCategory(QStringLiteral("Household"));
    const QString autoId = fixture.addCategory(QStringLiteral("Auto"));
    fixture.addCategory(QStringLiteral("Fuel"), autoId);

    Transaction split;
    split.accountId = checking;
    split.date = QDate(2024, 3, 15);
    // The angle brackets show whether a dialog treats the payee as plain text: read as rich text,
    // the part between them would be taken for a tag.
    split.payee = QStringLiteral("Green Market <Downtown>");
    split.memo = QStringLiteral(
        "Weekly shop and a new lamp for the living room; the old one flickered every evening "
        "and the shop took it back without a receipt");
    split.amount = -4510;
    split.checkNumber = QStringLiteral("1042");
    split.isSplit = true;
    // Both a split and a transfer, so the dialogs given this record meet the two together.
    split.transferDestAccountId = savings;
    // The id is filled in on the returned copy, and the split lines below need it.
    split = fixture.addTransaction(split);
    fixture.addSplitLine(split.id, food, -3000, QStringLiteral("fruit, bread, cheese"));
    // The two lines add up to the whole: -3000 - 1510 = -4510. This one has no memo, unlike the
    // first.
    fixture.addSplitLine(split.id, home, -1510);

    const Transaction deposit = fixture.addTransaction(
        yen, QDate(2024, 3, 16), QStringLiteral("Salary"), 250000, QString(), QStringLiteral("March"));

    // Never stored in the ledger: it is only handed to the edit dialog, so it needs an id of its
    // own here.
    RecurringTransaction rent;
    rent.id = DialogsFixture::newId();
    rent.accountId = checking;
    rent.payee = QStringLiteral("City Flats");
    rent.amount = -120000;
    rent.categoryId = home;
    rent.startDate = QDate(2024, 1, 1);
    rent.nextDueDate = QDate(2024, 4, 1);
    rent.endDate = QDate(2025, 12, 31);
    rent.autoPost = true;

    TourStage stage(fixture.app(), settings, visit);
    AppState *app = fixture.app();
    stage.presentDialog(QStringLiteral("account_new"), [] { return std::make_unique<AccountFormDialog>(); });
    stage.presentDialog(QStringLiteral("details_split"),
        [app, &split] { return std::make_unique<TransactionDetailsDialog>(app, split); });
    stage.presentDialog(QStringLiteral("details_yen"),
        [app, &deposit] { return std::make_unique<TransactionDetailsDialog>(app, deposit); });
    stage.presentDialog(
        QStringLiteral("form_split"), [app, &split] { return std::make_unique<TransactionFormDialog>(app, split); });
    stage.presentDialog(QStringLiteral("form_new"),
        [app, &checking] { return std::make_unique<TransactionFormDialog>(app, checking); });
    // The lines reach only -4000 of the -4510, and the second has no category. The dialog is
    // returned after accept() has been refused, still open with its message.
    stage.presentDialog(QStringLiteral("split_refused"), [app, &food] {
        SplitLine unfiled;
        unfiled.amount = -1000;
        SplitLine filed;
        filed.categoryId = food;
        filed.amount = -3000;
        filed.memo = QStringLiteral("fruit, bread, cheese");
        auto dialog = std::make_unique<SplitEditorDialog>(app, -4510, QList<SplitLine> { filed, unfiled });
        dialog->show();
        dialog->accept(); // shows the refusal on the line without a category
        return dialog;
    });
    stage.presentDialog(QStringLiteral("recurring_new"), [app] { return std::make_unique<RecurringFormDialog>(app); });
    stage.presentDialog(
        QStringLiteral("recurring_edit"), [app, &rent] { return std::make_unique<RecurringFormDialog>(app, rent); });
    // The seed carries no id and no category, only what the transaction offers, and its first due
    // date is the transaction's own date. The pointer returned by createFromTransaction() is
    // wrapped at once, so the dialog is deleted like the others.
    stage.presentDialog(QStringLiteral("recurring_memorize"), [app, &checking, &split] {
        RecurringTransaction seed;
        seed.accountId = checking;
        seed.payee = split.payee;
        seed.amount = split.amount;
        seed.startDate = split.date;
        seed.nextDueDate = split.date;
        return std::unique_ptr<QWidget>(RecurringFormDialog::createFromTransaction(app, seed));
    });
    stage.presentDialog(QStringLiteral("account_edit_starting"), [] {
        Account imported;
        imported.id = DialogsFixture::newId();
        imported.name = QStringLiteral("Imported Checking");
        imported.startingBalance = 125000;
        auto dialog = std::make_unique<AccountFormDialog>(imported);
        // A starting balance carried on the account row: no date of its own.
        dialog->setOpeningBalance(imported.startingBalance, QDate());
        return dialog;
    });
    // Describes an artifact in memory only; the size is in bytes, 48 * 1024 * 1024 = 50331648.
    stage.presentDialog(QStringLiteral("update_offer"), [] {
        TavrUpdate::Artifact artifact;
        artifact.version = QStringLiteral("1.2.0");
        artifact.url = QUrl(QStringLiteral("https://downloads.example.test/tallyworth-1.2.0.exe"));
        artifact.size = 48 * 1024 * 1024;
        return std::make_unique<TavrUpdate::UpdateDialog>(
            artifact, QStringLiteral("1.0.9"), QStringLiteral("Tavrin Tallyworth"));
    });
    stage.presentDialog(QStringLiteral("whats_new"), [] {
        return std::make_unique<TavrUpdate::WhatsNewDialog>(
            QStringLiteral("# 1.0.9\n\n- Faster register\n- Reports in every currency\n"), QStringLiteral("1.0.9"),
            QStringLiteral("1.0.9"), QStringLiteral("Tavrin Tallyworth"));
    });

    // Without any account a recurring item cannot be made.
    const QList<Account> accounts = app->accountRepository()->findAll();
    // The list was copied beforehand, so it still holds the ids needed to restore the accounts
    // afterwards.
    for (const Account &account : accounts)
        app->accountRepository()->softDelete(account.id);
    stage.presentDialog(QStringLiteral("recurring_no_account"), [app] { return std::make_unique<RecurringFormDialog>(app); });
    // Undoes the removal, leaving the ledger with its accounts again.
    for (const Account &account : accounts)
        app->accountRepository()->restore(account.id);
}
