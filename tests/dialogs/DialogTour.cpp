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
    split.payee = QStringLiteral("Green Market <Downtown>");
    split.memo = QStringLiteral(
        "Weekly shop and a new lamp for the living room; the old one flickered every evening "
        "and the shop took it back without a receipt");
    split.amount = -4510;
    split.checkNumber = QStringLiteral("1042");
    split.isSplit = true;
    split.transferDestAccountId = savings;
    split = fixture.addTransaction(split);
    fixture.addSplitLine(split.id, food, -3000, QStringLiteral("fruit, bread, cheese"));
    fixture.addSplitLine(split.id, home, -1510);

    const Transaction deposit = fixture.addTransaction(
        yen, QDate(2024, 3, 16), QStringLiteral("Salary"), 250000, QString(), QStringLiteral("March"));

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
    {
        AccountFormDialog d;
        stage.present(&d, QStringLiteral("account_new"));
    }
    {
        TransactionDetailsDialog d(fixture.app(), split);
        stage.present(&d, QStringLiteral("details_split"));
    }
    {
        TransactionDetailsDialog d(fixture.app(), deposit);
        stage.present(&d, QStringLiteral("details_yen"));
    }
    {
        TransactionFormDialog d(fixture.app(), split);
        stage.present(&d, QStringLiteral("form_split"));
    }
    {
        TransactionFormDialog d(fixture.app(), checking);
        stage.present(&d, QStringLiteral("form_new"));
    }
    {
        SplitLine unfiled;
        unfiled.amount = -1000;
        SplitLine filed;
        filed.categoryId = food;
        filed.amount = -3000;
        filed.memo = QStringLiteral("fruit");
        SplitEditorDialog d(fixture.app(), -4510, { filed, unfiled });
        d.show();
        d.accept(); // shows the refusal on the line without a category
        stage.present(&d, QStringLiteral("split_refused"));
    }
    {
        RecurringFormDialog d(fixture.app());
        stage.present(&d, QStringLiteral("recurring_new"));
    }
    {
        RecurringFormDialog d(fixture.app(), rent);
        stage.present(&d, QStringLiteral("recurring_edit"));
    }
    {
        RecurringTransaction seed;
        seed.accountId = checking;
        seed.payee = split.payee;
        seed.amount = split.amount;
        seed.startDate = split.date;
        seed.nextDueDate = split.date;
        const std::unique_ptr<RecurringFormDialog> d(RecurringFormDialog::createFromTransaction(fixture.app(), seed));
        stage.present(d.get(), QStringLiteral("recurring_memorize"));
    }
    {
        Account imported;
        imported.id = DialogsFixture::newId();
        imported.name = QStringLiteral("Imported Checking");
        imported.startingBalance = 125000;
        AccountFormDialog d(imported);
        // A starting balance carried on the account row: no date of its own.
        d.setOpeningBalance(imported.startingBalance, QDate());
        stage.present(&d, QStringLiteral("account_edit_starting"));
    }
    {
        TavrUpdate::Artifact artifact;
        artifact.version = QStringLiteral("1.2.0");
        artifact.url = QUrl(QStringLiteral("https://downloads.example.test/tallyworth-1.2.0.exe"));
        artifact.size = 48 * 1024 * 1024;
        TavrUpdate::UpdateDialog d(artifact, QStringLiteral("1.0.9"), QStringLiteral("Tavrin Tallyworth"));
        stage.present(&d, QStringLiteral("update_offer"));
    }
    {
        TavrUpdate::WhatsNewDialog d(QStringLiteral("# 1.0.9\n\n- Faster register\n- Reports in every currency\n"),
            QStringLiteral("1.0.9"), QStringLiteral("1.0.9"), QStringLiteral("Tavrin Tallyworth"));
        stage.present(&d, QStringLiteral("whats_new"));
    }
    {
        // Without any account a recurring item cannot be made.
        const QList<Account> accounts = fixture.app()->accountRepository()->findAll();
        for (const Account &account : accounts)
            fixture.app()->accountRepository()->softDelete(account.id);
        RecurringFormDialog d(fixture.app());
        stage.present(&d, QStringLiteral("recurring_no_account"));
        for (const Account &account : accounts)
            fixture.app()->accountRepository()->restore(account.id);
    }
}
