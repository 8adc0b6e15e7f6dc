/*
 * Runs the social screen with its received requests, sent requests and black list, and the button
 * that counts requests. SocialManager.OnClickTab loads the chosen tab afresh, and the tab objects
 * report their busy state to it as host. Accepting or deleting a request marks its row pending
 * until the server answers, then removes the row or frees it again. Show rebuilds the request rows
 * from richieste_ and pending_, so it must follow each change of either.
 */
#include "community/friends/social_manager.h"

#include "core/records/dates.h"

namespace zarn {
namespace {

constexpr char AdName[] = "Android_Interstitial";
constexpr double CountDelaySeconds = 2;

struct RequestRow {
    int Id = 0;
    QString Data;
    /// The other player.
    PlayerAmicoDataModel Party;
    bool Rifiutata = false;
    bool Pending = false;
};
BOOST_DESCRIBE_STRUCT(RequestRow, (), (Id, Data, Party, Rifiutata, Pending))

PlayerAmicoDataModel ReadParty(const QString& text)
{
    // A party that cannot be read becomes an empty one, so the request still gets a row and can be
    // deleted.
    return FromJson<PlayerAmicoDataModel>(text).value_or(PlayerAmicoDataModel{});
}

Future<HttpResponse> PostOwnId(Core& core, const QString& script)
{
    return core.web.Post(core.web.Urls().Amici + script, {{"PLAYFABID", core.player.Id()}});
}

Future<HttpResponse> EliminaRichiesta(Core& core, int id)
{
    return core.web.Post(core.web.Urls().Amici + "EliminaRichiesta.php", {{"ID", id}});
}

/// Writes the friendship and only then deletes its request, whether or not the screen is still open.
Future<bool> Accetta(Core& core, const RichiestaDataModel& richiesta)
{
    // The caller's copy and those captured below stand for the same outcome, so each path through
    // the callbacks must resolve it or the row would stay pending.
    const Future<bool> done;
    // Both callbacks are tied to core.web and not to a screen, which lets the second step follow
    // after the screen has closed. The id is copied because the request belongs to a list that may
    // be replaced meanwhile.
    core.web.AccettaAmico({richiesta.Mittente_PlayfabId, ReadParty(richiesta.Mittente).DisplayName})
        .Then(&core.web, [&core, done, id = richiesta.Id](bool written) {
            // Without a written friendship the request is left in place, so the player can accept
            // it again.
            if (!written)
                return done.Resolve(false);
            core.web.LoadAmici();
            EliminaRichiesta(core, id).Then(&core.web, [done](const HttpResponse& reply) { done.Resolve(reply.Ok()); });
        });
    return done;
}

} // namespace

void RichiesteAmiciziaManager::LoadRichieste()
{
    host_.SetBusy(true);
    PostOwnId(core_, direction_ == Direction::Ricevute ? "GetRichiesteRicevute.php" : "GetRichiesteInviate.php")
        .Then(this, [this](const HttpResponse& response) {
            // A failed load keeps the rows already there.
            richieste_ = ReadRows<RichiestaDataModel>(response).value_or(richieste_);
            Show();
            host_.SetBusy(false);
        });
}

void RichiesteAmiciziaManager::OnClick(int id)
{
    const auto richiesta = std::ranges::find(richieste_, id, &RichiestaDataModel::Id);
    if (richiesta != richieste_.end())
        RemoveRowAfter(Accetta(core_, *richiesta), id);
}

void RichiesteAmiciziaManager::OnClickElimina(int id)
{
    RemoveRowAfter(EliminaRichiesta(core_, id).Then(this, [](const HttpResponse& reply) { return reply.Ok(); }), id);
}

void RichiesteAmiciziaManager::RemoveRowAfter(const Future<bool>& deletion, int id)
{
    // Pending ids are kept apart from the requests, so a reload during the deletion does not lose
    // the mark.
    pending_.insert(id);
    Show();
    deletion.Then(this, [this, id](bool deleted) {
        pending_.erase(id);
        // If the deletion failed, nothing is erased and the row merely stops being pending.
        std::erase_if(richieste_, [&](const RichiestaDataModel& richiesta) { return deleted && richiesta.Id == id; });
        Show();
    });
}

void RichiesteAmiciziaManager::Show()
{
    std::vector<RequestRow> rows;
    for (const RichiestaDataModel& richiesta : richieste_) {
        const auto date = ParseAnyDate(richiesta.Data);
        // The other player is the sender of a received request and the recipient of a sent one. A
        // date that cannot be parsed is shown as empty text.
        rows.push_back({richiesta.Id, date ? DateToString(*date) : QString(),
                        ReadParty(direction_ == Direction::Ricevute ? richiesta.Mittente : richiesta.Destinatario),
                        richiesta.Rifiutata, pending_.contains(richiesta.Id)});
    }
    lista_.Assign(rows);
}

void BlackListManager::RemoveFromBlackList(const QString& playFabId)
{
    std::vector<GiocatoreBloccato>& items = core_.player.BlackList.Items;
    // The search runs backwards and takes the latest entry. In A, B, A the match for A is the
    // third; base() points one past it, hence the std::prev, and A, B remain.
    const auto last = std::ranges::find(items.rbegin(), items.rend(), playFabId, &GiocatoreBloccato::PlayFabId);
    // An entry that is gone while its row is still there was not stored the last time: store the list again.
    if (last != items.rend())
        items.erase(std::prev(last.base()));
    host_.SetBusy(true);
    core_.cloud.UpdateBlackList().Then(this, [this](bool stored) {
        host_.SetBusy(false);
        if (!stored)
            return;
        core_.dialogs.Toast("SBLOCCATO", 2);
        OnClickTabBlackList();
    });
}

SocialManager::SocialManager(Core& core, PlacementAdNetwork& ads)
    : Screen(core.navigator), ads_(ads), ricevute_(*this, core, RichiesteAmiciziaManager::Direction::Ricevute),
      inviate_(*this, core, RichiesteAmiciziaManager::Direction::Inviate), blackList_(*this, core)
{}

void SocialManager::Start()
{
    // Requested on entry so that the advertisement has time to load before Back shows it.
    ads_.Load(AdName);
    OnClickTab(RicevuteTab);
}

void SocialManager::OnClickTab(int tab)
{
    // Set before the signal, so that whoever reacts to it reads the new tab.
    tab_ = tab;
    emit changed();
    if (tab == BlackListTab)
        blackList_.OnClickTabBlackList();
    else
        (tab == RicevuteTab ? ricevute_ : inviate_).LoadRichieste();
}

void SocialManager::Back()
{
    ads_.Show(AdName);
    navigator.LoadScene("Menu");
}

void RichiesteAmiciziaButton::Start()
{
    // The count is asked for two seconds after the button appears, not at once.
    After(CountDelaySeconds, [this] { LoadCount(); });
}

void RichiesteAmiciziaButton::LoadCount()
{
    PostOwnId(core_, "CountRichieste.php").Then(this, [this](const HttpResponse& response) {
        // An unreadable answer counts as no requests.
        count_ = ReadInt(response).value_or(0);
        emit changed();
    });
}

} // namespace zarn
