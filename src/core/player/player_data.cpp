/*
 * Answers lookups in the signed-in player's record and keeps some of his data on the device.
 * Preferenze has one key for the whole device and is read at construction. Team statistics and
 * paid re-entries have keys that begin with the player's id, so they can be filled only once the
 * id is known, and accounts that share a device stay apart.
 */
#include "core/player/player_data.h"

#include "platform/storage/preferences.h"

namespace zarn {
namespace {

constexpr char PreferenzeKey[] = "Preferenze";
constexpr char RientriKey[] = "RientriPagati";

} // namespace

PlayerData::PlayerData(Preferences& preferences)
    : Preferenze(preferences.Read<PlayerPreferenze>(PreferenzeKey)), preferences_(preferences)
{}

bool PlayerData::IsMyFriend(const QString& playFabId) const
{
    return std::ranges::find(Amici, playFabId, &AmicoDataModel::PlayFabId) != Amici.end();
}

int PlayerData::Statistic(const QString& name) const
{
    const auto statistic = Leaderboards.find(name);
    return statistic == Leaderboards.end() ? 0 : statistic->second;
}

Medaglie PlayerData::GetMedaglie(VarianteGioco variante, ModalitaGioco modalita) const
{
    // For GiroMorto and Ospite the name is MEDAGLIE_GiroMorto_Ospite; a missing statistic is
    // unpacked as 0.
    return Medaglie::Unpack(Statistic("MEDAGLIE_" + NameOf(variante) + '_' + NameOf(modalita)));
}

void PlayerData::SavePreferenze()
{
    preferences_.Set(PreferenzeKey, ToJson(Preferenze));
}

void PlayerData::FillStatisticheTeam()
{
    for (const VarianteGioco variante : AllVariants)
        StatisticaTeam[variante] = preferences_.Read<StatisticaTorneoDataModel>(Id() + NameOf(variante));
}

void PlayerData::SaveStatisticaTeam(VarianteGioco variante)
{
    preferences_.Set(Id() + NameOf(variante), ToJson(StatisticaTeam[variante]));
}

void PlayerData::FillRientriPagati()
{
    // Cleared first, so that nothing of an earlier account remains. Names that match no variant
    // are dropped.
    RientriPagati.clear();
    for (const QString& name : preferences_.Text(Id() + RientriKey).split(',', Qt::SkipEmptyParts)) {
        if (const auto variante = EnumNamed<VarianteGioco>(name))
            RientriPagati.insert(*variante);
    }
}

void PlayerData::SaveRientriPagati()
{
    QStringList names;
    for (const VarianteGioco variante : RientriPagati)
        names.append(NameOf(variante));
    preferences_.Set(Id() + RientriKey, names.join(','));
}

} // namespace zarn
