/*
 * Fills AppTitle from the game backend's title data and answers look-ups in the result.
 * GetTitleData sends every key through one TitleDataReader, which remembers the first failure and
 * then ignores the remaining reads. A failed load is therefore partial: members read before the
 * failure are new, the later ones keep their former values. DefaultServer is a copy, so
 * UseServerOf has to be called again after a load for new server settings to take effect.
 */
#include "core/records/app_title.h"

#include <set>

namespace zarn {
namespace {

/// Reads documents one after the other and skips all that follow the first failure.
class TitleDataReader {
public:
    explicit TitleDataReader(const std::map<QString, QString>& titleData) : titleData_(titleData) {}

    template <class T, class Check = bool (*)(const T&)>
    bool Read(
        const QString& key, T& target, Check acceptable = [](const T&) { return true; })
    {
        if (failedKey_)
            return false;
        const auto document = titleData_.find(key);
        // A missing key and an unreadable document both end as an empty optional. Parsing into a
        // separate record leaves the target untouched when the document is bad or the check
        // refuses it.
        auto record = document == titleData_.end() ? std::nullopt : FromJson<T>(document->second);
        if (record && acceptable(*record))
            target = std::move(*record);
        else
            failedKey_ = key;
        return !failedKey_;
    }

    const std::optional<QString>& FailedKey() const { return failedKey_; }

private:
    const std::map<QString, QString>& titleData_;
    std::optional<QString> failedKey_;
};

// True if every name belongs to the enum and none repeats; an empty list passes. A single bad name
// makes GetTitleData refuse the whole document and stop there.
template <class Enum, class Item>
bool NamesDistinctMembers(const std::vector<Item>& items, QString Item::*name)
{
    std::set<Enum> seen;
    return std::ranges::all_of(items, [&](const Item& item) {
        const auto member = EnumNamed<Enum>(item.*name);
        return member && seen.insert(*member).second;
    });
}

/// A mode whose name is unknown or repeats is left out.
ListaModalita FillVariante(const JsonListaModalita& document)
{
    ListaModalita modes;
    for (const ModalitaModel& model : document.Lista) {
        const auto modalita = EnumNamed<ModalitaGioco>(model.Modalita);
        // Find looks only at the modes already taken, so the first of two equal names wins. A bad
        // entry costs only itself, and the document still counts as read.
        if (modalita && !modes.Find(*modalita))
            modes.Modalita.push_back(model);
    }
    return modes;
}

QString KeyOf(const char* prefix, VarianteGioco variante)
{
    // For the prize tables and GiroMorto this gives "04104_PRIZE_TABLE_GIROMORTO".
    return prefix + NameOf(variante).toUpper();
}

PhotonServer& ServerOf(AppTitle& title, VarianteGioco variante)
{
    // The enum's value is the index, so this order must follow VarianteGioco. Null, the last,
    // lands on DefaultServer itself, which is why UseServerOf changes nothing for it.
    const std::array servers{&title.ServerGiroMorto, &title.ServerMonte,    &title.ServerClassica,
                             &title.ServerChiamaDue, &title.ServerBriscola, &title.DefaultServer};
    return *servers.at(std::size_t(variante));
}

} // namespace

std::optional<QString> AppTitle::GetTitleData(const std::map<QString, QString>& titleData)
{
    TitleDataReader reader(titleData);
    reader.Read("04104_OBBIETTIVI_GIORNALIERI", ListaObbiettivi, [](const ObbiettiviGiornalieriList& list) {
        return NamesDistinctMembers<EnumObbiettiviGiornalieri>(list.Items, &ObbiettivoDataModel::Obbiettivo);
    });
    reader.Read("IMPOSTAZIONI_AD", Ad);
    reader.Read("04104_BUTTONSPLAYER", PlayerButtons);
    for (const VarianteGioco variante : FivePlayerVariants)
        reader.Read(KeyOf("04104_PRIZE_TABLE_", variante), PrizeTables[variante]);
    reader.Read("04104_CHAT_WORDS", ChatWords);
    reader.Read("04104_CHIPS_BUTTON", ShopButtons);
    reader.Read("04104_IMPOSTAZIONI_APP", Impostazioni);
    // This must follow the read of Impostazioni, which replaces the whole record, Default
    // included.
    if (reader.Read("PRODOTTI", Prodotti))
        Impostazioni.Aggiornamento.Default = Impostazioni.Aggiornamento.Google;
    reader.Read("04104_BAD_WORDS", BadWords);
    for (const VarianteGioco variante : AllVariants) {
        if (JsonListaModalita modes; reader.Read(KeyOf("04302_IMPOSTAZIONI_MODALITA_", variante), modes))
            ListaVarianti[variante] = FillVariante(modes);
    }
    for (const VarianteGioco variante : AllVariants)
        reader.Read(KeyOf("04302_PHOTON_SERVER_", variante), ServerOf(*this, variante));
    // VarianteGioco has no member for this record, so the loop above cannot reach it and
    // UseServerOf never selects it.
    reader.Read("04302_PHOTON_SERVER_BRISCOLASCOPERTA", ServerBriscolaScoperta);
    reader.Read("04104_DIZIONARIO", impostazioniDizionario);
    reader.Read("04104_GENERATE_PLAYSTREAM_EVENT", GeneratePlayStreamEvent);
    reader.Read("04104_BAD_NICK", BadNickList);
    reader.Read("04104_PREMI_SETTIMANA", PremiSettimana);
    reader.Read("04104_PREMI_MESE", PremiDelMese);
    reader.Read("04302_PREMIO_GIORNALIERO", PremioGiornaliero);
    reader.Read("04300_TORNEO", Torneo);
    reader.Read("04104_FAQ", Faq);
    reader.Read("04302_TORNEO_TEAM", TorneoTeam, [](const TorneoTeamDataModel& torneo) {
        return NamesDistinctMembers<VarianteGioco>(torneo.ListaVarianti, &VarianteTorneoTeamDataModel::Variante);
    });
    return reader.FailedKey();
}

const std::vector<ModalitaModel>& AppTitle::Modes(VarianteGioco variante) const
{
    // A static list gives the returned reference something that outlives the call.
    static const std::vector<ModalitaModel> none;
    const auto modes = ListaVarianti.find(variante);
    return modes == ListaVarianti.end() ? none : modes->second.Modalita;
}

// The pointer leads into ListaVarianti, so do not keep it across another GetTitleData, which
// replaces the lists.
const ModalitaModel* AppTitle::FindMode(VarianteGioco variante, ModalitaGioco modalita) const
{
    const auto modes = ListaVarianti.find(variante);
    return modes == ListaVarianti.end() ? nullptr : modes->second.Find(modalita);
}

void AppTitle::UseServerOf(VarianteGioco variante)
{
    DefaultServer = ServerOf(*this, variante);
}

} // namespace zarn
