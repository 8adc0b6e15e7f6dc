// What a player may have only so often in a server day: the daily wheel, a calendar's prize, the free gems and the
// solitaire's prize.

#include "core/records/dates.h"
#include "core/records/wheel_rules.h"
#include "platform/wire/economy_messages.h"
#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

/// The document "allowances".
struct Allowances {
    int FreeVideosPerDay = 0;
    int SolitaireWinsPerDay = 100;
};
BOOST_DESCRIBE_STRUCT(Allowances, (), (FreeVideosPerDay, SolitaireWinsPerDay))

constexpr char Tables[] = R"(
    CREATE TABLE daily_wheels (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        last_paid_spin INTEGER NOT NULL);
    CREATE TABLE daily_calls (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        function TEXT NOT NULL,
        day TEXT NOT NULL,
        calls INTEGER NOT NULL,
        PRIMARY KEY (player, function)) WITHOUT ROWID)";

/// Counts this call, and answers how many there have been today.
int CountToday(FunctionCall& call)
{
    return call.db
        .One<int>("INSERT INTO daily_calls VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE "
                  "SET calls = iif(day = ?3, calls + 1, 1), day = ?3 RETURNING calls",
                  call.player, call.request.Name, DateToString(call.now.date()))
        .value();
}

/// The day is the server's, whatever date the client names.
void PremioRitirato(FunctionCall& call)
{
    RequireAllowed(call.title.PremioGiornaliero.Abilitato && SettingsOf(call.db, call.player).PremioGiornaliero,
                   "PREMIO GIORNALIERO DISATTIVATO");
    const bool first = CountToday(call) == 1;
    if (first) {
        WriteUserData(call.db, call.player, UserDataKey::PremioGiornaliero, call.now.date().toString(Qt::ISODate));
        call.db.Run("REPLACE INTO daily_wheels VALUES (?, 0)", call.player);
    }
    call.result = first ? "Ok" : "Ritirato";
}

/// The amount must be a slot's, on one of the spins that are left. A spin whose credit never arrived is passed over.
EmptyReply OnAddVirtualCurrency(Call& call, const AddVirtualCurrency& request)
{
    RequireAllowed(SettingsOf(call.db, call.player).PremioGiornaliero, "PREMIO GIORNALIERO DISATTIVATO");
    const PremioGiornalieroDataModel& wheel = call.title.PremioGiornaliero;
    const int paid =
        call.db.One<int>("SELECT last_paid_spin FROM daily_wheels WHERE player = ?", call.player).value_or(wheel.Spin);
    const auto pays = [&](int spin) {
        return std::ranges::any_of(wheel.Items, [&](const SlotPremioDataModel& slot) {
            return request.VirtualCurrency == SlotCurrency(slot) && request.Amount == SlotAmount(wheel, slot, spin);
        });
    };
    int spin = paid + 1;
    while (spin <= wheel.Spin && !pays(spin))
        ++spin;
    RequireAllowed(spin <= wheel.Spin, "GIRO NON VALIDO");

    call.db.Run("UPDATE daily_wheels SET last_paid_spin = ? WHERE player = ?", spin, call.player);
    MoveBalance(call.db, call.player, request.VirtualCurrency, request.Amount);
    return {};
}

Functions::Function AtMostDaily(int calls)
{
    return [calls](FunctionCall& call) { Require(CountToday(call) <= calls, "NON PIÙ DISPONIBILE OGGI"); };
}

} // namespace

void AddDailyPrizes(Services& services)
{
    services.db.Migrate("daily_prizes", {Tables});
    services.functions.Add("PREMIO_RITIRATO_4302", PremioRitirato);
    services.routes.Operation(OnAddVirtualCurrency);
    services.functions.AddCheck("PREMIO_GIORNALIERO_4104", AtMostDaily(1));
    const auto allowances = services.config.Read<Allowances>("allowances");
    services.functions.AddCheck("FREE_VIDEO_GEMME_4104", AtMostDaily(allowances.FreeVideosPerDay));
    services.functions.AddCheck("WIN_SOLITARIO_4104", AtMostDaily(allowances.SolitaireWinsPerDay));
}

} // namespace zarn::server
