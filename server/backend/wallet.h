#pragma once

#include "server/common/database.h"

namespace zarn::server {

int BalanceOf(Database& db, const QString& player, const QString& currency);
/// All three, by currency code.
std::map<QString, int> BalancesOf(Database& db, const QString& player);

/// A credit or, when negative, a debit that may take the balance below zero, as a settlement may. Refuses an overflow.
void MoveBalance(Database& db, const QString& player, const QString& currency, qint64 amount);
/// A purchase: refused when the balance does not cover it.
void Spend(Database& db, const QString& player, const QString& currency, int price);

} // namespace zarn::server
