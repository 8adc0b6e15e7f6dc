/*
 * Keeps each player's balances, one row for each currency, where a missing row counts as 0.
 * Changes go through MoveBalance, which checks the currency and the range; Spend adds the check
 * that the balance covers the price. MoveBalance reads the amount and then writes the sum, so
 * nothing else may change the row between the two.
 */
#include "server/backend/wallet.h"

#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Both the list that BalancesOf reports and the only codes that MoveBalance accepts.
constexpr std::array Currencies{GemmeCode, ChipsCode, GettoniCode};

constexpr char Tables[] = R"(
    CREATE TABLE balances (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL,
        PRIMARY KEY (player, currency)) WITHOUT ROWID)";

InventoryReply OnGetInventory(Call& call, const GetInventory&)
{
    return {BalancesOf(call.db, call.player)};
}

QString Credit(Call& call)
{
    const QString player = PlayerNamedIn(call);
    // The operator may type the code in lower case; the table and the check use capitals.
    const QString currency = call.fields.Text("CURRENCY").toUpper();
    MoveBalance(call.db, player, currency, call.fields.Int("AMOUNT"));
    return QString("%1 now has %2 %3").arg(player).arg(BalanceOf(call.db, player, currency)).arg(currency);
}

} // namespace

int BalanceOf(Database& db, const QString& player, const QString& currency)
{
    return db.One<int>("SELECT amount FROM balances WHERE player = ? AND currency = ?", player, currency).value_or(0);
}

std::map<QString, int> BalancesOf(Database& db, const QString& player)
{
    std::map<QString, int> balances;
    for (const char* currency : Currencies)
        balances[currency] = BalanceOf(db, player, currency);
    return balances;
}

void MoveBalance(Database& db, const QString& player, const QString& currency, qint64 amount)
{
    Require(std::ranges::count(Currencies, currency) == 1, "VALUTA NON VALIDA");
    const qint64 balance = BalanceOf(db, player, currency);
    // The amount is compared with the room that is left, in 64 bits, so the check itself cannot
    // overflow. A balance of 2147483000 accepts at most 647 more.
    Require(amount >= MinInt - balance && amount <= MaxInt - balance, "SALDO TROPPO ALTO");
    db.Run("REPLACE INTO balances VALUES (?, ?, ?)", player, currency, balance + amount);
}

void Spend(Database& db, const QString& player, const QString& currency, int price)
{
    // A negative price would turn the debit below into a credit.
    Require(price >= 0, "PREZZO NON VALIDO");
    // A price of 0 passes even when a settlement has left the balance below zero.
    if (price > 0 && BalanceOf(db, player, currency) < price)
        Refuse(BackendErrorCode::InsufficientFunds, "SALDO INSUFFICIENTE");
    MoveBalance(db, player, currency, -price);
}

void AddWallet(Services& services)
{
    services.db.Migrate("wallet", {Tables});
    services.routes.Operation(OnGetInventory);
    services.admin.Add("credit PLAYER CURRENCY AMOUNT",
                       "Adds gems (GM), chips (CP) or tokens (GT) to a balance; a negative amount takes them.", Credit);
}

} // namespace zarn::server
