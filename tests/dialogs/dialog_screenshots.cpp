// Writes a PNG of every dialog in the light and the dark theme into the
// folder given on the command line, for checking the look by eye under a
// real X server: xvfb-run -a ./dialog_screenshots out/
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "DialogsFixture.h"
#include "RecurringFormDialog.h"
#include "SplitEditorDialog.h"
#include "ThemeManager.h"
#include "TransactionDetailsDialog.h"
#include "TransactionFormDialog.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

void shoot(QDialog *dialog, const QString &path)
{
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        qWarning("window not exposed: %s", qPrintable(path));
    QTest::qWait(150);
    dialog->grab().save(path);
    dialog->hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment::pinLocaleAndTimeZone();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    DialogsFixture fixture;
    if (!fixture.isValid())
        return 1;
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
        yen, QDate(2024, 3, 16), QStringLiteral("Salary"), 250000, QString(), "March");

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

    for (const bool dark : { false, true }) {
        fixture.app()->themeManager()->setTheme(dark ? ThemeManager::Dark : ThemeManager::Light);
        const QString suffix = dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png");
        {
            AccountFormDialog d;
            shoot(&d, out + QStringLiteral("/account_new") + suffix);
        }
        {
            TransactionDetailsDialog d(fixture.app(), split);
            shoot(&d, out + QStringLiteral("/details_split") + suffix);
        }
        {
            TransactionDetailsDialog d(fixture.app(), deposit);
            shoot(&d, out + QStringLiteral("/details_yen") + suffix);
        }
        {
            TransactionFormDialog d(fixture.app(), split);
            shoot(&d, out + QStringLiteral("/form_split") + suffix);
        }
        {
            TransactionFormDialog d(fixture.app(), checking);
            shoot(&d, out + QStringLiteral("/form_new") + suffix);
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
            shoot(&d, out + QStringLiteral("/split_refused") + suffix);
        }
        {
            RecurringFormDialog d(fixture.app(), rent);
            shoot(&d, out + QStringLiteral("/recurring_edit") + suffix);
        }
        {
            Account imported;
            imported.id = DialogsFixture::newId();
            imported.name = QStringLiteral("Imported Checking");
            imported.startingBalance = 125000;
            AccountFormDialog d(imported);
            // A starting balance carried on the account row: no date of its own.
            d.setOpeningBalance(imported.startingBalance, QDate());
            shoot(&d, out + QStringLiteral("/account_edit_starting") + suffix);
        }
        {
            // Without any account a recurring item cannot be made.
            const QList<Account> accounts = fixture.app()->accountRepository()->findAll();
            for (const Account &account : accounts)
                fixture.app()->accountRepository()->softDelete(account.id);
            RecurringFormDialog d(fixture.app());
            shoot(&d, out + QStringLiteral("/recurring_no_account") + suffix);
            for (const Account &account : accounts)
                fixture.app()->accountRepository()->restore(account.id);
        }
    }
    return 0;
}
