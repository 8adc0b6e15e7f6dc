/*
 * Loads the team tournament's standings in two steps: first the versions of the chosen board's
 * statistic, then the board in the version wanted. The page picks the statistic, and attuale_
 * picks the current period or the previous one. An ad is requested on entry and shown on the way
 * out.
 */
#include "community/team_tournament/team_boards.h"

namespace zarn {

void ClassificaTeamManager::Start()
{
    BoardScreen::Start();
    interstitial_.RequestInterstitial();
}

void ClassificaTeamManager::Back()
{
    interstitial_.Show();
    Close();
}

QString ClassificaTeamManager::NomeStatistica() const
{
    if (page_ == Daily)
        return BoardName::DailyManche(Variante);
    return page_ == Teams ? BoardName::WeeklyTeams(Variante) : BoardName::WeeklyManches(Variante);
}

void ClassificaTeamManager::LoadClassifica()
{
    board.Wait();
    myPosition_.Clear();
    // A new owner replaces the one that held the previous wait, so a late answer for another page
    // cannot fill this board.
    versions_ = std::make_unique<Owner>(this);
    core.backend.Call(GetStatisticVersions{NomeStatistica()})
        .Then(versions_.get(), [this](const BackendResult<VersionsReply>& result) {
            if (!result || result->Versions.empty())
                return board.Clear();
            const std::vector<int>& versions = result->Versions;
            // From versions 3, 4 and 5 the current period loads 5 and the previous one 4. If there
            // is just one version, it is loaded in both cases.
            LoadVersion(attuale_ || versions.size() == 1 ? versions.back() : versions[versions.size() - 2]);
        });
}

void ClassificaTeamManager::LoadVersion(int version)
{
    BoardQuery query{.statistic = NomeStatistica(), .top = 25, .around = 0, .withTeams = true, .version = version};
    // The player's own position uses the query too, so it is loaded before the query is moved into
    // the board below.
    if (page_ == Daily)
        myPosition_.Load(myPosition_.Ask(GetLeaderboardAroundPlayer{query.statistic, 1, version}), query);
    if (page_ == Teams)
        query.prizes = TeamPrizes(core.title, Variante);
    board.Load(std::move(query));
}

} // namespace zarn
