/*
 * Holds the arithmetic and the limits of a table: its hands and cards, its opening bids, and what
 * a seat costs. Creating a table and judging a listed one share SetHands, so both go by the same
 * figures. Apart from the password, which draws from the given random source, the results depend
 * on the arguments alone.
 */
#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

constexpr int Seats = 5;

bool HasSoundAmounts(const OpzioniTavoloModel& options)
{
    // The smallest of the five decides, so a single negative amount turns the table down, while
    // zeros pass.
    return std::min({options.IngressoGemme, options.IngressoChips, options.PostaChips, options.CauzioneGemme,
                     options.CashBackGemme}) >= 0;
}

bool IsPlayableByTwo(const ZarnRoomProperty& table)
{
    return table.Variante == VarianteGioco::Briscola && HasSoundAmounts(table.Impostazioni);
}

} // namespace

OpzioniTavoloModel OptionsOf(const ModalitaModel& mode)
{
    // Hands, cards and opening bid aren't set here and keep their defaults until SetHands or the
    // caller fills them.
    return {.MostraPunti = mode.PuntiVisibili,
            .IngressoGemme = mode.Posta.IngressoGemme,
            .IngressoChips = mode.Posta.IngresssoChips,
            .PostaChips = mode.Posta.PostaChips,
            .CauzioneGemme = mode.Posta.CauzioneGemme,
            .CashBackGemme = mode.Posta.CashBackGemme,
            .PremioGemme = mode.Posta.PremioGemme,
            .PremioPartite = mode.Posta.PremioPartite,
            .ConsentiEspulsione = mode.ConsentiEspulsione,
            .BlackList = mode.BlackList};
}

void SetHands(OpzioniTavoloModel& options, VarianteGioco variante, int mani)
{
    const bool monte = variante == VarianteGioco::Monte;
    const bool chiamaDue = variante == VarianteGioco::ChiamaDue;
    // Monte gets 7 hands whatever is asked: 7 * 5 = 35 cards dealt and 40 in play. Elsewhere 7
    // gives 35 and 35, and any other number becomes 8, with 40 and 40. Chiama Due turns even 7
    // into 8.
    options.Mani = monte || (mani == 7 && !chiamaDue) ? 7 : 8;
    options.CarteDaDividere = options.Mani * Seats;
    options.CarteInGioco = monte ? 40 : options.CarteDaDividere;
    if (chiamaDue) {
        options.StartAsta = 60;
        options.AstaDiretta = false;
    }
}

std::vector<int> OfferedStartBids(VarianteGioco variante, const ModalitaModel& mode)
{
    constexpr std::array startBids{61, 71, 81, 90, 91};
    std::vector<int> offered;
    if (variante == VarianteGioco::ChiamaDue)
        return offered;
    // The array sets the order and the mode only filters it: a mode with 90, 61 and 100 offers 61
    // and 90.
    std::ranges::copy_if(startBids, std::back_inserter(offered),
                         [&](int bid) { return std::ranges::find(mode.StartAsta, bid) != mode.StartAsta.end(); });
    return offered;
}

bool IsPlayable(const ZarnRoomProperty& table)
{
    const OpzioniTavoloModel& options = table.Impostazioni;
    OpzioniTavoloModel regular;
    // The hands are worked out anew and compared. A table that claims 6 hands fails because
    // SetHands makes 8 of them, and so does a Monte table with 35 cards in play instead of 40.
    SetHands(regular, table.Variante, options.Mani);
    return IsFivePlayer(table.Variante) && options.Mani == regular.Mani &&
           options.CarteInGioco == regular.CarteInGioco && options.CarteDaDividere == regular.CarteDaDividere &&
           options.StartAsta >= 60 && options.StartAsta <= 118 && HasSoundAmounts(options);
}

bool IsOfSelection(const ZarnRoomProperty& table, const BriscolaManager& selection)
{
    return table.Variante == selection.Variante && table.TipoTavolo == selection.TipoTavolo &&
           (IsPlayable(table) || IsPlayableByTwo(table));
}

bool IsTavolo8190(VarianteGioco variante, int startAsta)
{
    return (variante == VarianteGioco::GiroMorto && startAsta == 81) ||
           (variante == VarianteGioco::Monte && startAsta == 90);
}

qint64 GemmeRichieste(const OpzioniTavoloModel& options)
{
    // One operand is widened first, so that two large ints can't overflow.
    return qint64(options.IngressoGemme) + options.CauzioneGemme;
}

qint64 ChipsRichieste(VarianteGioco variante, const OpzioniTavoloModel& options)
{
    // A five-player seat takes twenty times the stake: at 50 chips the player needs 1000, and at a
    // table for two just 50.
    return qint64(options.PostaChips) * (IsFivePlayer(variante) ? 20 : 1);
}

QString NewTablePassword(Random& secure)
{
    // Padding keeps the leading zeros, so 42 becomes 0042.
    return QString::number(secure.Between(0, 9999)).rightJustified(4, u'0');
}

json::object InGameProperties()
{
    return {{PlayerKey::Stato, PropertyValue(PlayerCustomPropertyStato{.InGame = true})},
            {PlayerKey::Ready, false},
            {PlayerKey::InGame, true},
            {PlayerKey::Continua, false},
            {PlayerKey::IsUscito, false},
            {PlayerKey::Cauzione, false}};
}

} // namespace zarn
