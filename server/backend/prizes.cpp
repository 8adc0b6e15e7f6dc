// Credits and charges away from the tables, each held to what the configuration allows.

#include "server/backend/player_data.h"
#include "server/backend/receipts.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr qsizetype MaxReceiptLength = 200;
constexpr qint64 LongestChatBanDays = 3650;

// A receipt outlives its player, so that a new account cannot present it again.
constexpr char Tables[] = R"(
    CREATE TABLE receipts (
        receipt TEXT PRIMARY KEY,
        player TEXT NOT NULL,
        gems INTEGER NOT NULL,
        time TEXT NOT NULL))";

/// Whether a day of a prize calendar gives this amount of this currency, with or without its video. The daily wheel's
/// spins are paid one by one through their own operation, so they give nothing here.
bool IsCalendarPrize(const AppTitle& title, EnumTipoPremio kind, int amount)
{
    for (const ListRicompensaModel* calendar : {&title.PremiSettimana, &title.PremiDelMese}) {
        for (const RicompesaModel& day : calendar->Premi) {
            if (day.TipoPremio == kind && amount > 0 && (amount == day.Quantita || amount == day.QuantitaConVideo))
                return true;
        }
    }
    return false;
}

void PremioGiornaliero(FunctionCall& call)
{
    // The operator's switch closes every way to the day's prize, not only the wheel's spins.
    RequireAllowed(call.title.PremioGiornaliero.Abilitato && SettingsOf(call.db, call.player).PremioGiornaliero,
                   "PREMIO GIORNALIERO DISATTIVATO");
    // A day's prize is one amount in one currency, never a prize of each at once.
    const int gems = call.fields.Int("Gemme", 0);
    const int chips = call.fields.Int("Chips", 0);
    const int tokens = call.request.Tokens;
    const std::vector<std::pair<EnumTipoPremio, int>> prizes = {
        {EnumTipoPremio::Gemme, gems}, {EnumTipoPremio::Chips, chips}, {EnumTipoPremio::Gettoni, tokens}};
    const auto given = [](const auto& prize) { return prize.second != 0; };
    const auto prize = std::ranges::find_if(prizes, given);
    Require(std::ranges::count_if(prizes, given) == 1 && IsCalendarPrize(call.title, prize->first, prize->second),
            "PREMIO NON VALIDO");
    MoveBalance(call.db, call.player, GemmeCode, gems);
    MoveBalance(call.db, call.player, ChipsCode, chips);
    MoveBalance(call.db, call.player, GettoniCode, tokens);
}

/// A purchase that the store delivers again succeeds and credits nothing; the result tells whether this call credited.
/// Only a receipt that this server issued is taken, and only for the gems of its own product.
void Acquisto(FunctionCall& call)
{
    const int gems = call.fields.Int("Gemme", 1);
    const QString& receipt = call.request.Receipt;
    Require(receipt.size() <= MaxReceiptLength, "RICEVUTA NON VALIDA");
    const std::optional<ProdottoModel> product = ProductOfReceipt(call, receipt);
    Require(product.has_value(), "RICEVUTA NON VALIDA");
    Require(product->Quantita == gems, "PRODOTTO NON TROVATO");

    const bool fresh =
        call.db.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?, ?)", receipt, call.player, gems, call.now) == 1;
    if (fresh)
        MoveBalance(call.db, call.player, GemmeCode, gems);
    call.result = fresh;
}

void WinSolitario(FunctionCall& call)
{
    const ImpostazioniSolitario& solitario = call.title.Impostazioni.MiniGame.Solitario;
    RequireAllowed(solitario.Abilitato, "SOLITARIO DISATTIVATO");
    const int gems = call.fields.Int("Gemme", 0);
    Require(gems == solitario.Gemme || gems == 2 * qint64(solitario.Gemme), "PREMIO NON VALIDO");
    MoveBalance(call.db, call.player, GemmeCode, gems);
}

void FreeVideoGemme(FunctionCall& call)
{
    const ImpostazioniFreeGemme& offer = call.title.Impostazioni.FreeGemme;
    RequireAllowed(offer.Abilitato, "GEMME GRATIS DISATTIVATE");
    MoveBalance(call.db, call.player, GemmeCode, call.fields.Int("Gemme", offer.Gemme, offer.Gemme));
}

const ImpostazioniRuota& OpenWheel(const Call& call)
{
    const ImpostazioniRuota& ruota = call.title.Impostazioni.MiniGame.Ruota;
    RequireAllowed(ruota.Abilitato && ruota.BetStep > 0, "RUOTA DELLA FORTUNA DISATTIVATA");
    return ruota;
}

void SpinRuota(FunctionCall& call)
{
    const ImpostazioniRuota& ruota = OpenWheel(call);
    // The bet rises by whole steps while it is below MaxBet, so the last step may pass it.
    const int bet = call.fields.Int("Chips", ruota.BetStep, qint64(ruota.MaxBet) + ruota.BetStep - 1);
    Require(bet % ruota.BetStep == 0, "PUNTATA NON VALIDA");
    Spend(call.db, call.player, ChipsCode, bet);
}

void WinRuota(FunctionCall& call)
{
    OpenWheel(call);
    MoveBalance(call.db, call.player, ChipsCode,
                call.fields.Int("Chips", 1, call.services.config.Settings().MaxWheelWin));
}

void AzzeraSegnalazione(FunctionCall& call)
{
    Spend(call.db, call.player, GemmeCode,
          call.fields.Int("Gemme", 0, LongestChatBanDays * call.title.Impostazioni.GemmeAbusoChat));
}

} // namespace

void AddPrizes(Services& services)
{
    services.db.Migrate("prizes", {Tables});
    services.functions.Add("PREMIO_GIORNALIERO_4104", PremioGiornaliero);
    services.functions.Add("ACQUISTO_4104", Acquisto);
    services.functions.Add("WIN_SOLITARIO_4104", WinSolitario);
    services.functions.Add("FREE_VIDEO_GEMME_4104", FreeVideoGemme);
    services.functions.Add("SPIN_RUOTA_4104", SpinRuota);
    services.functions.Add("WIN_RUOTA_4104", WinRuota);
    services.functions.Add("AZZERA_SEGNALAZIONE", AzzeraSegnalazione);
}

} // namespace zarn::server
