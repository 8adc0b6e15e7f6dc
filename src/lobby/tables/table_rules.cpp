#include "lobby/tables/table_rules.h"

#include <sodium.h>

namespace zarn {
namespace {

constexpr int Seats = 5;

/// Argon2id at about 30 ms. The costs are fixed here, so that a digest cannot ask a client for more.
QByteArray Hash(const QString& password, const QByteArray& salt)
{
    constexpr int Passes = 2;
    constexpr std::size_t Memory = 16 << 20;
    const QByteArray text = password.toUpper().toUtf8();
    QByteArray hash(32, '\0');
    const bool hashed = salt.size() == crypto_pwhash_SALTBYTES && sodium_init() >= 0 &&
                        crypto_pwhash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(), text.constData(),
                                      text.size(), reinterpret_cast<const unsigned char*>(salt.constData()), Passes,
                                      Memory, crypto_pwhash_ALG_ARGON2ID13) == 0;
    return hashed ? hash : QByteArray();
}

bool HasSoundAmounts(const OpzioniTavoloModel& options)
{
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
    options.Mani = monte || (mani == 7 && !chiamaDue) ? 7 : 8;
    options.CarteDaDividere = options.Mani * Seats;
    options.CarteInGioco = monte ? 40 : options.CarteDaDividere;
    if (chiamaDue) {
        options.StartAsta = 60;
        options.AstaDiretta = false;
    }
}

bool IsPlayable(const ZarnRoomProperty& table)
{
    const OpzioniTavoloModel& options = table.Impostazioni;
    OpzioniTavoloModel regular;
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
    return qint64(options.IngressoGemme) + options.CauzioneGemme;
}

qint64 ChipsRichieste(VarianteGioco variante, const OpzioniTavoloModel& options)
{
    return qint64(options.PostaChips) * (IsFivePlayer(variante) ? 20 : 1);
}

QString NewTablePassword(Random& secure)
{
    return QString::number(secure.Between(0, 9999)).rightJustified(4, u'0');
}

QString PasswordDigest(const QString& password, Random& secure)
{
    const QByteArray salt = secure.Bytes(crypto_pwhash_SALTBYTES);
    return salt.toBase64() + '$' + Hash(password, salt).toBase64();
}

bool MatchesDigest(const QString& password, const QString& digest)
{
    const QByteArray hash = Hash(password, QByteArray::fromBase64(digest.section(u'$', 0, 0).toLatin1()));
    return !hash.isEmpty() && hash.toBase64() == digest.section(u'$', 1).toLatin1();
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
