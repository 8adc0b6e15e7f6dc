/*
 * Fills a board in up to two steps: the best entries, then those around the player. Each load gets
 * a fresh Owner for its callbacks, so replaced loads can no longer touch the rows. Rows collect in
 * rows_ and reach the views when Show copies them into the model.
 */
#include "community/boards/board_loader.h"

namespace zarn {

void BoardLoader::Load(BoardQuery query)
{
    // The request is made before the query is moved from, and belongs to the loader itself because
    // the next call replaces load_.
    const Future<Entries> top = Ask(GetLeaderboard{query.statistic, query.top, query.version});
    Load(top, std::move(query));
}

void BoardLoader::Load(const Future<Entries>& source, BoardQuery query)
{
    Wait();
    query_ = std::move(query);
    source.Then(load_.get(), [this](const Entries& top) { OnTop(top); });
}

void BoardLoader::Reset(bool loading)
{
    load_ = std::make_unique<Owner>(this);
    rows_.clear();
    Show(loading);
}

QVariantList BoardLoader::Podium() const
{
    QVariantList places;
    for (int place = 0; place < std::min(3, model_.rowCount()); ++place)
        places.append(model_.At(place));
    return places;
}

void BoardLoader::OnTop(const Entries& top)
{
    if (top)
        Add(*top);
    if (!top || query_.around == 0)
        return Show(false);
    if (query_.topStandsAlone)
        Show(true);
    Ask(GetLeaderboardAroundPlayer{query_.statistic, query_.around, query_.version})
        .Then(load_.get(), [this](const Entries& around) { OnAround(around); });
}

void BoardLoader::OnAround(const Entries& around)
{
    // Best entries that were already shown stay; otherwise half a board is not worth keeping and
    // it is emptied.
    if (around)
        Add(*around);
    else if (!query_.topStandsAlone)
        rows_.clear();
    Show(false);
}

void BoardLoader::Add(const std::vector<LeaderboardEntry>& entries)
{
    for (const LeaderboardEntry& entry : entries) {
        // A player among the best can come back in the entries around them, and is listed once.
        if (std::ranges::count(rows_, entry.PlayFabId, &BoardRow::PlayFabId) > 0)
            continue;
        // Positions count from 0. A negative one would turn into a huge index here and so get no
        // prize.
        const auto position = std::size_t(entry.Position);
        // AfterGap compares a position from 0 with one from 1: after the row shown as 10, position
        // 10 follows directly, while position 14 leaves a gap.
        rows_.push_back({.PlayFabId = entry.PlayFabId,
                         .Posizione = Saturated(qint64(entry.Position) + 1),
                         .DisplayName = entry.DisplayName,
                         .AvatarUrl = entry.AvatarUrl,
                         .Punti = entry.StatValue,
                         .Medaglie = Medaglie::Unpack(entry.StatValue),
                         .Premio = position < query_.prizes.size() ? query_.prizes[position] : PrizeTable{},
                         .Mine = entry.PlayFabId == core_.player.Id(),
                         .AfterGap = !rows_.empty() && entry.Position > rows_.back().Posizione});
        if (query_.withTeams)
            LookUpTeam(rows_.size() - 1);
    }
}

void BoardLoader::LookUpTeam(std::size_t row)
{
    core_.web.Get(core_.web.Urls().Team + "GetMyTeam.php", {{"PLAYFABID", rows_[row].PlayFabId}})
        .Then(load_.get(), [this, row](const HttpResponse& response) {
            const auto team = ReadRow<TeamDataModel>(response);
            // The rows may have been cleared by a failed second step since this lookup began.
            if (!team || row >= rows_.size())
                return;
            rows_[row].Team = *team;
            Show(loading_);
        });
}

void BoardLoader::Show(bool loading)
{
    loading_ = loading;
    model_.Assign(rows_);
    emit changed();
}

} // namespace zarn
