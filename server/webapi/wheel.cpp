// The fortune wheel. A spin is paid at the backend, drawn here, and credited at the backend; one row follows it.

#include "core/records/rewards.h"
#include "core/records/wheel_rules.h"
#include "server/services.h"
#include "server/webapi/rewards.h"

#include <numeric>

namespace zarn::server {
namespace {

/// The document "wheel".
struct WheelSettings {
    int LossWeight = 0;
    /// By result index, the jackpot last.
    std::vector<int> WinWeights;
    int JackpotSeed = 0;
    /// The share of each bet by which the jackpot grows.
    int JackpotPercent = 0;
};
BOOST_DESCRIBE_STRUCT(WheelSettings, (), (LossWeight, WinWeights, JackpotSeed, JackpotPercent))

struct SpinRow {
    qint64 id = 0;
    int bet = 0;
    std::optional<int> result;
    int jackpot = 0;
};
BOOST_DESCRIBE_STRUCT(SpinRow, (), (id, bet, result, jackpot))

// `owed` is the bet until the draw, then the win until it is credited.
constexpr char Tables[] = R"(
    CREATE TABLE spins (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time TEXT NOT NULL,
        bet INTEGER NOT NULL,
        owed INTEGER NOT NULL,
        result INTEGER,
        win INTEGER NOT NULL DEFAULT 0,
        jackpot INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX spins_by_player ON spins (player);
    CREATE INDEX big_wins ON spins (id) WHERE result >= 3;
    CREATE TABLE jackpot (growth INTEGER NOT NULL);
    INSERT INTO jackpot VALUES (0))";

/// Longer than any turn of the wheel.
constexpr int UnclaimedAfterSeconds = 60;

qint64 TotalWeight(const WheelSettings& wheel)
{
    return std::accumulate(wheel.WinWeights.begin(), wheel.WinWeights.end(), qint64(wheel.LossWeight));
}

WheelSettings SettingsOf(const Services& services)
{
    auto wheel = services.config.Read<WheelSettings>("wheel");
    if (wheel.WinWeights.size() != JackpotIndex + 1 ||
        std::min(wheel.LossWeight, std::ranges::min(wheel.WinWeights)) < 0 || TotalWeight(wheel) < 1 ||
        TotalWeight(wheel) > MaxInt)
        throw std::runtime_error("wheel.json needs six WinWeights, no negative weight and at least one above 0");
    return wheel;
}

int Draw(const WheelSettings& wheel, Random& random)
{
    int ticket = random.Between(1, int(TotalWeight(wheel)));
    for (int index = 0; index <= JackpotIndex; ++index) {
        ticket -= wheel.WinWeights[index];
        if (ticket <= 0)
            return index;
    }
    return -1;
}

int GetJackpot(Call& call)
{
    const qint64 growth = call.db.One<qint64>("SELECT growth FROM jackpot").value();
    return std::min(Saturated(SettingsOf(call.services).JackpotSeed + growth),
                    call.services.config.Settings().MaxWheelWin);
}

void RecordBet(FunctionCall& call)
{
    call.db.Run("INSERT INTO spins (player, time, bet, owed) VALUES (?1, ?2, ?3, ?3)", call.player, call.now,
                call.fields.Int("Chips"));
}

/// Answers for the player's last paid spin. Asking again gives the same answer, so a lost reply costs nothing.
QString Spin(Call& call)
{
    auto spin = call.db.One<SpinRow>(
        "SELECT id, bet, result, jackpot FROM spins WHERE player = ? ORDER BY id DESC LIMIT 1", call.OwnId());
    if (!spin || spin->bet != call.fields.Int("DIRITTO"))
        Refuse(BackendErrorCode::NotFound, "PUNTATA NON TROVATA");

    if (!spin->result) {
        const WheelSettings wheel = SettingsOf(call.services);
        call.db.Run("UPDATE jackpot SET growth = growth + ?", qint64(spin->bet) * wheel.JackpotPercent / 100);
        spin->result = Draw(wheel, call.services.random);
        spin->jackpot = GetJackpot(call);
        if (spin->result == JackpotIndex)
            call.db.Run("UPDATE jackpot SET growth = 0");
        call.db.Run("UPDATE spins SET time = ?1, result = ?2, jackpot = ?3, win = ?4, owed = ?4 WHERE id = ?5",
                    call.now, spin->result, spin->jackpot, WheelWin(*spin->result, spin->bet, spin->jackpot), spin->id);
    }
    return QString("%1;%2").arg(*spin->result).arg(spin->jackpot);
}

void UseWin(FunctionCall& call)
{
    const int used = call.db.Run("UPDATE spins SET owed = 0 WHERE id = "
                                 "(SELECT max(id) FROM spins WHERE player = ? AND owed = ? AND result IS NOT NULL)",
                                 call.player, call.fields.Int("Chips", 1));
    Require(used == 1, "VINCITA NON VALIDA");
}

/// A win that was never credited goes to the rewards box, as does a bet that a later one left unplayed.
void BoxWhatIsOwed(Call& call)
{
    const auto spins =
        call.db.All<SpinRow>("SELECT id, bet, result, jackpot FROM spins WHERE player = ?1 AND owed > 0 AND time <= ?2 "
                             "AND (result IS NOT NULL OR id < (SELECT max(id) FROM spins WHERE player = ?1))",
                             call.player, call.now.addSecs(-UnclaimedAfterSeconds));
    for (const SpinRow& spin : spins) {
        call.db.Run("UPDATE spins SET owed = 0 WHERE id = ?", spin.id);
        GiveReward(call, call.player,
                   {"Ruota della fortuna", spin.result ? "Vincita non ritirata" : "Puntata non giocata",
                    EnumTipoPremio::Chips, spin.result ? WheelWin(*spin.result, spin.bet, spin.jackpot) : spin.bet});
    }
}

/// The latest wins of ten times the bet or better.
std::vector<WinnerRuotaDataModel> GetWinner(Call& call)
{
    return call.db.All<WinnerRuotaDataModel>(
        "SELECT player, display_name, win FROM spins JOIN players ON players.id = player WHERE result >= 3 "
        "ORDER BY spins.id DESC LIMIT 30");
}

} // namespace

void AddWheel(Services& services)
{
    SettingsOf(services); // unusable odds stop the start
    services.db.Migrate("wheel", {Tables});
    services.routes.Post("/ZARN/Api/Ruota/Spin.php", Spin);
    services.routes.Post("/ZARN/Api/Ruota/GetJackpot.php", GetJackpot);
    services.routes.Get("/ZARN/Api/Ruota/GetWinner.php", GetWinner);
    services.routes.AddCheck("/ZARN/Api/Ricompense/GetRicompense.php", BoxWhatIsOwed);
    services.functions.AddCheck("SPIN_RUOTA_4104", RecordBet);
    services.functions.AddCheck("WIN_RUOTA_4104", UseWin);
}

} // namespace zarn::server
