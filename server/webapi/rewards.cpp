// The rewards box. A reward is claimed at the web API and then credited by the backend. Only the credit takes it out of
// the box, so a failure between the two loses nothing.

#include "server/webapi/rewards.h"

#include "core/records/rewards.h"
#include "server/backend/accounts.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Rewards enter the box through GiveReward, whether from a client's prize, an operator's gift or
// another part of the server. RitiraPremio only stamps the claim time, and Ricompensa later
// deletes a stamped row and moves the balance, so the claim has to come first. The ids are
// AUTOINCREMENT, so an id that a client still remembers can't come to mean a newer reward. The
// table games_played_prizes remembers the game count at which Add last granted a prize.
constexpr char Tables[] = R"(
    CREATE TABLE rewards (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        day TEXT NOT NULL,
        title TEXT NOT NULL,
        description TEXT NOT NULL,
        kind INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        video INTEGER NOT NULL,
        claimed TEXT);
    CREATE INDEX rewards_by_player ON rewards (player);
    CREATE TABLE games_played_prizes (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        modalita TEXT NOT NULL,
        games INTEGER NOT NULL,
        PRIMARY KEY (player, variante, modalita)) WITHOUT ROWID;
    CREATE TABLE video_views (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time TEXT NOT NULL,
        video TEXT NOT NULL,
        amount INTEGER NOT NULL,
        balance INTEGER NOT NULL))";

// Both columns come last and have defaults, so the rows already in the box remain valid.
constexpr char Senders[] = R"(
    ALTER TABLE rewards ADD COLUMN sender TEXT NOT NULL DEFAULT '';
    ALTER TABLE rewards ADD COLUMN app TEXT NOT NULL DEFAULT '')";

// The prizes for games played went by the counts that clients posted, which the server no longer keeps.
constexpr char PrizesOfCountedGames[] = "DELETE FROM games_played_prizes";

std::vector<RicompeseAppDataModel> GetRicompense(Call& call)
{
    const int days = call.title.Impostazioni.GiorniRicompensa;
    // Expired rewards are removed when the box is opened, before the list is read. ISO dates sort
    // as text in the order of time. With 7 days, on the 10th the limit is the 3rd: a reward of the
    // 3rd stays and one of the 2nd goes.
    call.db.Run("DELETE FROM rewards WHERE player = ? AND day < ?", call.OwnId(),
                call.now.date().addDays(-days).toString(Qt::ISODate));
    return call.db.All<RicompeseAppDataModel>(
        "SELECT day, title, description, id, amount, kind, ?, video FROM rewards WHERE player = ? ORDER BY id DESC",
        days, call.player);
}

/// Answers the amount to credit: 0 for a reward that is not in this player's box.
int RitiraPremio(Call& call)
{
    // A reward already claimed but not yet credited can be claimed again, which just renews its
    // time; this lets a client retry after a failure. A missing one is logged and answered with 0
    // instead of an error.
    const auto amount = call.db.One<int>("UPDATE rewards SET claimed = ? WHERE id = ? AND player = ? RETURNING amount",
                                         call.now, call.fields.Int("ID"), call.player);
    if (!amount)
        LogRefusal(call, {}, "PREMIO NON TROVATO");
    return amount.value_or(0);
}

void Ricompensa(FunctionCall& call)
{
    const int gems = call.fields.Int("Gemme", 0);
    const int chips = call.fields.Int("Chips", 0);
    // One call credits one currency, so at least one of the two amounts is 0 and their sum is the
    // amount itself.
    Require((gems == 0 || chips == 0) && call.request.Tokens == 0, "PREMIO NON VALIDO");
    // The call carries no reward id, so the row is found by kind and amount: Gemme 20 looks for a
    // claimed reward of 20 gems. If several match, only the one claimed last goes. With both
    // amounts at 0 it looks for chips of amount 0, which GiveReward never stores, so the call is
    // refused.
    const int removed =
        call.db.Run("DELETE FROM rewards WHERE id = (SELECT id FROM rewards WHERE player = ? AND kind = ? "
                    "AND amount = ? AND claimed IS NOT NULL ORDER BY claimed DESC LIMIT 1)",
                    call.player, int(gems > 0 ? EnumTipoPremio::Gemme : EnumTipoPremio::Chips), gems + chips);
    Require(removed == 1, "PREMIO NON TROVATO");
    // The balance moves only after exactly one row was deleted, so each row is credited at most
    // once.
    MoveBalance(call.db, call.player, gems > 0 ? GemmeCode : ChipsCode, gems + chips);
}

/// A client adds one reward only: his own prize for games played, whose description ends in ":variant mode".
void Add(Call& call)
{
    const QString player = call.OwnId("TO");
    const QString description = call.fields.Text("DESCRIZIONE");
    // The text after the last colon is split at its first space: the first word is the variant and
    // all the rest the mode. A name that matches no value becomes Null, and the prize is refused
    // unless FindMode knows that pair.
    const QString game = description.section(u':', -1);
    const auto variante = EnumNamed<VarianteGioco>(game.section(u' ', 0, 0)).value_or(VarianteGioco::Null);
    const auto modalita = EnumNamed<ModalitaGioco>(game.section(u' ', 1)).value_or(ModalitaGioco::Null);
    const ModalitaModel* mode = call.title.FindMode(variante, modalita);
    // Only the five-player table offers the prize for games played.
    Require(mode && mode->Posta.PremioPartite > 0 && IsFivePlayer(variante), "NESSUN PREMIO PER QUESTA MODALITÀ");
    Require(call.fields.Int("TIPO") == int(EnumTipoPremio::Gemme) && call.fields.Flag("VIDEO"), "PREMIO NON VALIDO");
    // The client names the amount, but the mode's own prize is the upper limit.
    const int gems = call.fields.Int("RICOMPENSA", 0, mode->Posta.PremioGemme);

    // The games that the server counted, this one among them: the n-th reads n out of PremioPartite.
    const auto count = [&](const char* sql) {
        return call.db.One<qint64>(sql, player, variante, modalita).value_or(0);
    };
    // These counts come from the table that game_counts.cpp fills as games end. No row means no
    // games, hence 0.
    const qint64 games = count("SELECT started FROM game_counts WHERE (player, variante, modalita) = (?, ?, ?)");
    const qint64 rewarded =
        count("SELECT games FROM games_played_prizes WHERE (player, variante, modalita) = (?, ?, ?)");
    // Whole division counts the milestones reached. With a prize every 10 games, 23 played and the
    // last prize at 10, 2 is more than 1 and the prize is due; then 23 is stored and the next
    // comes at 30. Going from 9 to 35 passes three milestones but gives one prize. The check above
    // that PremioPartite is positive also prevents a division by zero.
    RequireAllowed(games / mode->Posta.PremioPartite > rewarded / mode->Posta.PremioPartite,
                   "NESSUN PREMIO DA RITIRARE");
    call.db.Run("REPLACE INTO games_played_prizes VALUES (?, ?, ?, ?)", player, variante, modalita, games);
    GiveReward(call, player,
               {call.fields.Text("TITOLO"), description, EnumTipoPremio::Gemme, gems, true, call.fields.Text("FROM"),
                call.fields.Text("APP")});
}

void AddVideo(Call& call)
{
    // The amount and balance are kept as the client states them; no balance moves here.
    call.db.Run("INSERT INTO video_views VALUES (?, ?, ?, ?, ?)", call.OwnId(), call.now, call.fields.Text("ADVIDEO"),
                call.fields.Int("QUANTITA"), call.fields.Int64("BILANCIO"));
}

QString Gift(Call& call)
{
    const QString player = PlayerNamedIn(call);
    const QString currency = call.fields.Text("CURRENCY").toUpper();
    const bool gems = currency == GemmeCode;
    Require(gems || currency == ChipsCode, "The currency must be GM or CP");
    const ServerSettings& settings = call.services.config.Settings();
    // The minimum of 1 matters, because GiveReward would drop a gift of 0 while the operator still
    // read that it had arrived. The upper limit depends on the currency.
    GiveReward(call, player,
               {.title = "Hai ricevuto un regalo",
                .description = call.fields.Text("TEXT"),
                .kind = gems ? EnumTipoPremio::Gemme : EnumTipoPremio::Chips,
                .amount = call.fields.Int("AMOUNT", 1, gems ? settings.MaxRewardGems : settings.MaxRewardChips)});
    return "The gift is in the box of " + player;
}

} // namespace

void GiveReward(Call& call, const QString& player, const Reward& reward)
{
    // Ricompensa can credit only gems and chips, so a reward of another kind would lie in the box
    // unclaimable. It is dropped without an error, and callers are not told.
    if (reward.amount <= 0 || (reward.kind != EnumTipoPremio::Gemme && reward.kind != EnumTipoPremio::Chips))
        return;
    // The day is written in the ISO form that GetRicompense compares with when it removes old
    // rewards.
    call.db.Run("INSERT INTO rewards (player, day, title, description, kind, amount, video, sender, app) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                player, call.now.date().toString(Qt::ISODate), reward.title, reward.description, int(reward.kind),
                reward.amount, reward.video, reward.sender, reward.app);
}

void AddRewards(Services& services)
{
    // The last step clears the prize marks because the game counts restart from nothing: an old
    // mark of 500 would otherwise hold back every prize until the new count had passed 500.
    services.db.Migrate("rewards", {Tables, Senders, PrizesOfCountedGames});
    services.routes.Post("/ZARN/Api/Ricompense/GetRicompense.php", GetRicompense);
    services.routes.Post("/ZARN/Api/Ricompense/RitiraPremio.php", RefusalsLogged<RitiraPremio>);
    services.routes.Post("/ZARN/Api/Ricompense/Add.php", RefusalsLogged<Add>);
    services.routes.Post("/ZARN/Api/Ricompense/AddVideo.php", AddVideo);
    services.functions.Add("RICOMPENSA_4104", FunctionRefusalsLogged<Ricompensa>);
    services.admin.Add("gift PLAYER CURRENCY AMOUNT TEXT", "Puts gems (GM) or chips (CP) into a player's rewards box.",
                       Gift);
}

} // namespace zarn::server
