/*
 * Calls the server's named functions as a client would and checks what they do to balances.
 * Settlements of games need two things: amounts within the configured limits, and a game that was
 * recorded beforehand through `Record`. The first failing gives `InvalidParams`, the second
 * `NotAuthorized`. Purchases rest on signed receipts instead, and the daily prize on the calendar
 * day. Repeats are answered without moving money again, and refused calls must leave the stored
 * state, compared through `Snapshot`, as it was.
 */
#include "platform/wire/economy_messages.h"
#include "server_fixture.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

using enum BackendErrorCode;

// The last number is the match number. It has to agree between a call and its record, except at a
// two-player table.
const TableContext Starter{"Classica", "Starter", "table", 1};
const TableContext Duel{"Briscola", "Starter", "duel", 1};
const TableContext Torneo{"Classica", "Torneo", "table", 1};

// Without a third argument the call comes from the Starter table; an explicit `{}` sends no table
// at all. Malformed JSON in a test makes `value()` throw.
RunFunction Function(const QString& name, const QString& argument, const std::optional<TableContext>& table = Starter)
{
    return {.Name = name, .Argument = FromJson<json::object>(argument).value(), .GenerateEvent = true, .Table = table};
}

using enum server::SeatOutcome;

class Functions : public ServerFixture {
protected:
    /// A two-player table at which the room service has seen Anna; its matches are settled as they are recorded.
    void SitAtDuel() { rooms.tables.push_back({.id = "duel", .settings = {.Variante = VarianteGioco::Briscola}}); }

    // Sets nothing but the opening bid, so a tournament game moves no gems or chips when it is
    // settled.
    static OpzioniTavoloModel NoStakes() { return {.StartAsta = 81}; }

    std::pair<int, int> GemsAndChips(const Caller& player)
    {
        return {server.Balance(player.id, GemmeCode), server.Balance(player.id, ChipsCode)};
    }

    // Gives both currencies the same amount, so a test states one starting point.
    void SetBoth(int amount)
    {
        server.SetBalance(anna.id, GemmeCode, amount);
        server.SetBalance(anna.id, ChipsCode, amount);
    }

    const Caller anna = SignUp("Anna");
};

// Starter has an entry of 10 gems and 100 chips, a cash-back of 5, a stake of 1000 and a deposit of 100.

TEST_F(Functions, MoveBalancesUpToTheirLimits)
{
    // Each case holds a call and the change it should make in gems and chips. A win of 24 stakes
    // with 2 cash-backs gives 24 × 1000 − 100 = 23900 chips and 2 × 5 = 10 gems. The loss costs 24
    // × 1000 + 100 = 24100 chips and the 10 gems of the entry. A win by abandonment of 6 stakes
    // gives 5900, and one of none leaves the entry of 100 to pay.
    const std::vector<std::tuple<RunFunction, int, int>> cases{
        {Function("VITTORIA_4104", R"({"Gemme":10,"Chips":23900})"), 10, 23900},
        {Function("VITTORIA_4104", R"({"Gemme":5,"Chips":900})", Duel), 5, 900},
        {Function("VITTORIA_4104", R"({"Gemme":0,"Chips":0})", Torneo), 0, 0},
        {Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":24100})"), -10, -24100},
        {Function("ABBANDONO_4104", R"({"Gemme":0,"Chips":5900})"), 0, 5900},
        {Function("ABBANDONO_4104", R"({"Gemme":0,"Chips":-100})"), 0, -100},
        {Function("VITTORIA_ABBANDONO_TORNEO_4104", R"({"Chips":0})", Torneo), 0, 0},
        {Function("DIRITTO_MANCHE_4302", R"({"Gemme":500,"Variante":"Monte"})", {}), -500, 0},
        {Function("RIENTRA_TORNEO_4104", R"({"Gemme":100})", {}), -100, 0},
        {Function("PREMIO_GIORNALIERO_4104", R"({"Gemme":0,"Chips":20000})", {}), 0, 20000},
        {Function("WIN_SOLITARIO_4104", R"({"Gemme":200})", {}), 200, 0},
        {Function("FREE_VIDEO_GEMME_4104", R"({"Gemme":25})", {}), 25, 0},
        {Function("SPIN_RUOTA_4104", R"({"Chips":10000})", {}), 0, -10000},
        {Function("AZZERA_SEGNALAZIONE", R"({"Gemme":750})", {}), -750, 0},
    };
    SitAtDuel();
    // The seven settlements among the cases each need a record of their own. The numbers after the
    // outcome are stakes and cash-backs. The remaining cases are not about games and need no
    // record.
    Record(Game(Duel, anna, Won, 1, 1));
    Record(Game(Starter, anna, Won, 24, 2));
    Record(Game(Torneo, anna, Won, 1, 1, NoStakes()));
    Record(Game(Starter, anna, Lost, -24));
    Record(Game(Starter, anna, WonByAbandonment, 6));
    Record(Game(Starter, anna, WonByAbandonment, 0));
    Record(Game(Torneo, anna, WonByAbandonment, 1, 0, NoStakes()));
    for (const auto& [request, gems, chips] : cases) {
        SCOPED_TRACE(ToJson(request).toStdString());
        // Reset before each case, so the cases do not depend on each other and the charges stay
        // clear of zero.
        SetBoth(50000);
        EXPECT_EQ(ErrorOf(Ask(anna, request)), std::nullopt);
        EXPECT_EQ(GemsAndChips(anna), std::pair(50000 + gems, 50000 + chips));
    }
}

TEST_F(Functions, RefuseWhatTheConfigurationDoesNotAllow)
{
    // Many cases lie one step past a limit accepted above: 11 gems for 10, 23901 chips for 23900,
    // 901 for 900, 24101 for 24100. Others have the wrong sign, lack a field or table, or are not
    // whole numbers. 4294967296 is 2 to the 32nd, which would become 0 if it were cut to 32 bits.
    const std::vector<RunFunction> cases{
        Function("VITTORIA_4104", R"({"Gemme":11,"Chips":0})"),
        Function("VITTORIA_4104", R"({"Gemme":-1,"Chips":0})"),
        Function("VITTORIA_4104", R"({"Gemme":5,"Chips":23901})"),
        Function("VITTORIA_4104", R"({"Gemme":5,"Chips":901})", Duel),
        Function("VITTORIA_4104", R"({"Gemme":5,"Chips":4294967296})"),
        Function("VITTORIA_4104", R"({"Gemme":5,"Chips":1.5})"),
        Function("VITTORIA_4104", R"({"Gemme":5})"),
        Function("VITTORIA_4104", R"({"Gemme":5,"Chips":900})", {}),
        Function("VITTORIA_4104", R"({"Gemme":0,"Chips":0})", TableContext{"Briscola", "Torneo"}),
        Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":-1100})"),
        Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":24101})"),
        Function("ABBANDONO_4104", R"({"Gemme":1,"Chips":900})"),
        Function("ABBANDONO_4104", R"({"Gemme":0,"Chips":5901})"),
        Function("VITTORIA_ABBANDONO_TORNEO_4104", R"({"Chips":1})", Torneo),
        Function("VERSA_DIRITTO_TORNEO_4104", R"({"Chips":1})", Torneo),
        Function("DIRITTO_MANCHE_4302", R"({"Gemme":1,"Variante":"Monte"})"),
        Function("DIRITTO_MANCHE_4302", R"({"Gemme":500,"Variante":"Briscola"})"),
        Function("RIENTRA_TORNEO_4104", R"({"Gemme":-100})"),
        Function("RICOMPENSA_4104", R"({"Gemme":50,"Chips":5000001})"),
        Function("PREMIO_GIORNALIERO_4104", R"({"Gemme":751,"Chips":0})"),
        Function("ACQUISTO_4104", R"({"Gemme":1000})"),
        Function("COMPRA_AVATAR_4104", R"({"Gemme":0})"),
        Function("WIN_SOLITARIO_4104", R"({"Gemme":150})"),
        Function("FREE_VIDEO_GEMME_4104", R"({"Gemme":26})"),
        Function("SPIN_RUOTA_4104", R"({"Chips":-1000})"),
        Function("SPIN_RUOTA_4104", R"({"Chips":1500})"),
        Function("SPIN_RUOTA_4104", R"({"Chips":11000})"),
        Function("WIN_RUOTA_4104", R"({"Chips":100000001})"),
        Function("AZZERA_SEGNALAZIONE", R"({"Gemme":-250})"),
    };
    const QStringList before = Snapshot();
    // No game is recorded here, so `InvalidParams` rather than `NotAuthorized` shows that the
    // amounts are checked before any record is sought.
    for (const RunFunction& request : cases)
        EXPECT_EQ(ErrorOf(Ask(anna, request)), InvalidParams) << ToJson(request).toStdString();
    EXPECT_EQ(ErrorOf(Ask(anna, Function("UNKNOWN", "{}"))), NotFound);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Functions, OnlyASettlementGoesBelowZeroAndNothingOverflows)
{
    // One short of the 1000 chips that the spin costs, so the spin is refused, while the loss may
    // take 999 − 1100 = −101.
    SetBoth(999);
    Record(Game(Starter, anna, Lost, -1));
    Record(Game(Starter, anna, Won, 1, 1));
    EXPECT_EQ(ErrorOf(Ask(anna, Function("SPIN_RUOTA_4104", R"({"Chips":1000})"))), InsufficientFunds);
    EXPECT_TRUE(Ask(anna, Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":1100})")).Ok());
    EXPECT_EQ(GemsAndChips(anna), std::pair(989, -101));

    // A win of 900 would end one above the largest number. The won game is recorded, so its
    // absence cannot be the reason for the refusal.
    server.SetBalance(anna.id, ChipsCode, server::MaxInt - 899);
    EXPECT_EQ(ErrorOf(Ask(anna, Function("VITTORIA_4104", R"({"Gemme":5,"Chips":900})"))), InvalidParams);
    EXPECT_EQ(GemsAndChips(anna), std::pair(989, server::MaxInt - 899));
}

TEST_F(Functions, OnlyAReceiptThatTheServerIssuedIsGrantedAndOnlyOnce)
{
    SetBoth(0);
    const auto pay = [&](const QString& product) { return Read<TrialReceipt>(Ask(anna, PayTrialPurchase{product})); };
    // The receipt travels beside the argument, and the amount of gems is claimed separately, so a
    // test can pair a receipt with the wrong amount.
    const auto purchase = [&](int gems, const QString& receipt) {
        RunFunction call = Function("ACQUISTO_4104", QString(R"({"Gemme":%1})").arg(gems));
        call.Receipt = receipt;
        return call;
    };
    EXPECT_EQ(ErrorOf(Ask(anna, PayTrialPurchase{"unregalo"})), InvalidParams);

    // The first is worth 1000 gems and the second 80000.
    const QString handful = pay("unamanciata").Receipt;
    const QString treasure = pay("untesoro").Receipt;
    QString otherProduct = handful;
    otherProduct.replace("unamanciata", "untesoro");
    QString otherSignature = handful;
    // Chooses other digits when the signature already ends in "0000", so the result differs in
    // every case.
    otherSignature.replace(handful.size() - 4, 4, handful.right(4) == "0000" ? "1111" : "0000");
    const QStringList parts = handful.split(u'.');
    // The same signature in capitals is the same bytes, so it must not pass for another receipt.
    const QString capitals = parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3].toUpper();
    // The list covers invented text, a missing signature, a changed product, number or signature,
    // and genuine receipts claimed for the other product's gems.
    const std::vector<std::pair<int, QString>> forged{
        {80000, "order-1"},
        {80000, "trial." + parts[1] + "." + parts[2]},
        {80000, otherProduct},
        {1000, otherSignature},
        {1000, parts[0] + "." + parts[1] + ".00" + parts[2].mid(2) + "." + parts[3]},
        {1000, capitals},
        {80000, handful},
        {1000, treasure},
        {1000, ""},
    };
    const QStringList before = Snapshot();
    // The two genuine receipts are among these attempts. A refusal must not use them up, since
    // both are granted below.
    for (const auto& [gems, receipt] : forged)
        EXPECT_EQ(ErrorOf(Ask(anna, purchase(gems, receipt))), InvalidParams) << gems << ' ' << receipt.toStdString();
    EXPECT_EQ(Snapshot(), before);

    EXPECT_EQ(Ask(anna, purchase(1000, handful)).body, R"({"Result":true})");
    // A used receipt is answered with false rather than an error, and this holds for another
    // player too. The final 81000 is 1000 + 80000, each granted once.
    EXPECT_EQ(Ask(anna, purchase(1000, handful)).body, R"({"Result":false})");
    EXPECT_EQ(Ask(SignUp("Bruno"), purchase(1000, handful)).body, R"({"Result":false})");
    EXPECT_EQ(Ask(anna, purchase(80000, treasure)).body, R"({"Result":true})");
    EXPECT_EQ(server.Balance(anna.id, GemmeCode), 81000);
}

TEST(Signer, KeepsItsKeyInTheDataFolder)
{
    const QTemporaryDir folder;
    SeededRandom random(1);
    const QString key = folder.filePath("signing.key");
    // Each call builds a new signer, so a signature can only be verified by the next one if the
    // key was kept in the file. The shared generator has moved on by then and would not give the
    // same key.
    const QString signature = server::Signer(random, key).Sign("trial.unsacco.1");
    EXPECT_TRUE(server::Signer(random, key).Verify("trial.unsacco.1", signature));
    EXPECT_FALSE(server::Signer(random, key).Verify("trial.unsacco.2", signature));
    EXPECT_FALSE(server::Signer(random, folder.filePath("other.key")).Verify("trial.unsacco.1", signature));
    // Without a file the signer has a key of its own, which does not accept the signature.
    EXPECT_FALSE(server::Signer(random, std::nullopt).Verify("trial.unsacco.1", signature));
    // Neither the group nor others may read the key.
    EXPECT_EQ(QFile(key).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

TEST_F(Functions, TheDaysPrizeIsOneCalendarDaysPrizeInOneCurrency)
{
    // The calendars give at most 200 gems, 20.000 chips or 20 tokens; the wheel's last spin 750 gems or 150.000 chips.
    const auto prize = [](int gems, int chips, int tokens) {
        RunFunction call =
            Function("PREMIO_GIORNALIERO_4104", QString(R"({"Gemme":%1,"Chips":%2})").arg(gems).arg(chips), {});
        call.Tokens = tokens;
        return call;
    };
    // The refused prizes mix currencies, use the wheel's higher amounts, fall one short of a
    // calendar's amount, or give nothing.
    const std::vector<RunFunction> refused{
        prize(750, 150000, 20), prize(200, 20000, 0), prize(0, 20000, 20), prize(750, 0, 0),
        prize(0, 150000, 0),    prize(199, 0, 0),     prize(0, 0, 0),
    };
    const QStringList before = Snapshot();
    for (const RunFunction& request : refused)
        EXPECT_EQ(ErrorOf(Ask(anna, request)), InvalidParams) << ToJson(request).toStdString();
    EXPECT_EQ(Snapshot(), before);

    EXPECT_TRUE(Ask(anna, prize(0, 20000, 0)).Ok());
    // 200 gems would be a calendar's prize by itself; it is refused because the chips were already
    // taken today.
    EXPECT_EQ(ErrorOf(Ask(anna, prize(200, 0, 0))), InvalidParams) << "once a day";
    // A new player starts with 10000 gems and 1000000 chips, so just the 20000 chips were added.
    EXPECT_EQ(GemsAndChips(anna), std::pair(10000, 1020000));
}

TEST_F(Functions, TokensTravelBesideTheArgument)
{
    RunFunction prize = Function("PREMIO_GIORNALIERO_4104", R"({"Gemme":0,"Chips":0})");
    // Tokens are a field of the call, not of its JSON argument. 20 is accepted and 21 is one too
    // many.
    prize.Tokens = 20;
    EXPECT_TRUE(Ask(anna, prize).Ok());
    prize.Tokens = 21;
    EXPECT_EQ(ErrorOf(Ask(anna, prize)), InvalidParams);
    EXPECT_EQ(Read<InventoryReply>(Ask(anna, GetInventory{})).VirtualCurrency[GettoniCode], 20);
}

TEST_F(Functions, OnlyTheMasterChargesTheLeaverOfAnAbandonedGameAndOnce)
{
    const Caller leaver = SignUp("Bruno");
    const Caller other = SignUp("Carla");
    // Lets `by` charge `whom` and returns the error, or nothing on success. The table and match
    // can be varied to name a game that does not fit.
    const auto charge = [&](const Caller& by, const Caller& whom, int gems, const QString& table = "table",
                            int idMatch = 1) {
        const QString argument = QString(R"({"Player_PlayFabId":"%1","Gemme":%2})").arg(whom.id).arg(gems);
        return ErrorOf(
            Ask(by, Function("CAUZIONE_ABBANDONO", argument, TableContext{"Classica", "Starter", table, idMatch})));
    };
    // Less than the charge of 110, which is the deposit of 100 plus the entry of 10, so the leaver
    // has to go below zero.
    server.SetBalance(leaver.id, GemmeCode, 100);
    server::TableRecord& table = rooms.tables.emplace_back("table");
    table.settings = {.Variante = VarianteGioco::Classica, .Modalita = ModalitaGioco::Starter};
    table.master = anna.id;
    // In the order of leaving: Bruno is first, and only he can be charged.
    table.left = {leaver.id, other.id};
    // Bruno left a game whose entries were paid; Carla left one that had a result.
    const auto abandoned = [&](int idMatch) {
        server::GameRecord game = Game({"Classica", "Starter", "table", idMatch});
        game.ending = server::GameEnding::Abandonment;
        game.leavers = {leaver.id, other.id};
        game.seats = {{.player = anna.id, .outcome = WonByAbandonment, .stakes = 1},
                      {.player = leaver.id, .outcome = Left},
                      {.player = other.id, .outcome = WonByAbandonment, .stakes = 1}};
        return game;
    };
    Record(abandoned(1));
    // Match 3 ended with a result, so it gives no ground for a charge.
    server::GameRecord result = Game({"Classica", "Starter", "table", 3});
    result.seats = {{.player = anna.id, .outcome = Won, .stakes = 2}, {.player = other.id, .outcome = Lost}};
    Record(result);

    EXPECT_EQ(charge(anna, leaver, 1), InvalidParams) << "more than the table asks";
    // Raising the table's own deposit does not lift the limit: 111 is still one above what the
    // mode allows.
    table.settings.Impostazioni.CauzioneGemme = 9999;
    EXPECT_EQ(charge(anna, leaver, 111), InvalidParams) << "more than the table's mode asks";
    EXPECT_EQ(charge(anna, leaver, -110), InvalidParams);
    EXPECT_EQ(charge(other, leaver, 110), NotAuthorized) << "not the master";
    EXPECT_EQ(charge(anna, other, 110), NotAuthorized) << "not the first to leave";
    EXPECT_EQ(charge(anna, other, 110, "table", 3), NotAuthorized) << "no abandonment";
    EXPECT_EQ(charge(anna, leaver, 110, "table", 2), NotAuthorized) << "no such game";
    EXPECT_EQ(charge(anna, leaver, 110, "another"), NotAuthorized);
    // 100 is within the limits, so it passes the first check, but the record asks for exactly 110.
    EXPECT_EQ(charge(anna, leaver, 100), NotAuthorized) << "not what the game's options ask";

    EXPECT_EQ(charge(anna, leaver, 110), std::nullopt);
    EXPECT_EQ(charge(anna, leaver, 110), std::nullopt) << "a repeat is answered";
    // 100 − 110 = −10. A second charge would have made it −120.
    EXPECT_EQ(server.Balance(leaver.id, GemmeCode), -10) << "and moves nothing";

    // Another abandoned match may be charged again at the same table, which is what brings the
    // balance to −120.
    Record(abandoned(2));
    EXPECT_EQ(charge(anna, leaver, 110, "table", 2), std::nullopt);
    EXPECT_EQ(server.Balance(leaver.id, GemmeCode), -120);
}

TEST_F(Functions, ATwoPlayerMatchIsSettledOnceAsItsRecordHasItWhateverMatchNumberTheCallNames)
{
    SetBoth(0);
    SitAtDuel();
    // A client that is not the master sends the same match number for every match.
    TableContext anyNumber = Duel;
    // None of the records carries this number, so the server has to find the match by the table,
    // the player and the result.
    anyNumber.IdMatch = 0;
    const RunFunction win = Function("VITTORIA_4104", R"({"Gemme":5,"Chips":900})", anyNumber);
    const RunFunction loss = Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":1100})", anyNumber);
    const RunFunction byAbandonment = Function("ABBANDONO_4104", R"({"Gemme":0,"Chips":900})", anyNumber);
    // Nothing is recorded yet, so even an amount within the limits is refused.
    EXPECT_EQ(ErrorOf(Ask(anna, win)), NotAuthorized) << "a table she never played at";

    Record(Game(Duel, anna, Lost, -1));
    EXPECT_EQ(ErrorOf(Ask(anna, win)), NotAuthorized) << "a match she lost";
    EXPECT_EQ(ErrorOf(Ask(anna, byAbandonment)), NotAuthorized);
    EXPECT_EQ(GemsAndChips(anna), std::pair(0, 0));

    Record(Game(Duel, anna, Won, 1, 1));
    EXPECT_TRUE(Ask(anna, win).Ok());
    EXPECT_TRUE(Ask(anna, win).Ok()) << "a repeat answers as the first call did";
    EXPECT_EQ(GemsAndChips(anna), std::pair(5, 900)) << "and moves nothing";
    // Two matches were open, and each call finds the one with its own result, whatever their
    // order. 5 − 10 = −5 gems and 900 − 1100 = −200 chips.
    EXPECT_TRUE(Ask(anna, loss).Ok()) << "the earlier match, still owed";
    EXPECT_TRUE(Ask(anna, loss).Ok()) << "and its repeat";
    EXPECT_EQ(GemsAndChips(anna), std::pair(-5, -200));
    // 800 chips is within the limit of 900 but fits no record, so it is not taken for a repeat of
    // the win.
    EXPECT_EQ(ErrorOf(Ask(anna, Function("VITTORIA_4104", R"({"Gemme":5,"Chips":800})", anyNumber))), NotAuthorized)
        << "every match is settled";

    // A leaver is charged once, by one who sat with him, for a match that ended by his abandonment.
    const Caller leaver = SignUp("Leaver");
    server::GameRecord left = Game(Duel);
    left.seats = {{.player = anna.id, .outcome = WonByAbandonment, .stakes = 1},
                  {.player = leaver.id, .outcome = Left}};
    left.ending = server::GameEnding::Abandonment;
    left.leavers = {leaver.id};
    rooms.tables.back().master = anna.id;
    rooms.tables.back().settings.Modalita = ModalitaGioco::Starter;
    rooms.tables.back().settings.Impostazioni = StarterOptions();
    // Listed twice, to show that the charge follows the recorded match and not the number of times
    // he left.
    rooms.tables.back().left = {leaver.id, leaver.id};
    RunFunction charge = Function("CAUZIONE_ABBANDONO", R"({"Gemme":110})", anyNumber);
    charge.Argument["Player_PlayFabId"] = WriteJson(leaver.id);
    // The table already lists him as gone; without a match that ended by abandonment that is not
    // enough.
    EXPECT_EQ(ErrorOf(Ask(anna, charge)), NotAuthorized) << "no match of his ended by abandonment";
    Record(left);
    EXPECT_TRUE(Ask(anna, charge).Ok());
    EXPECT_TRUE(Ask(anna, charge).Ok());
    EXPECT_EQ(server.Balance(leaver.id, GemmeCode), 10000 - 110) << "once, though he left the table twice";
    // The same call was refused above, when no such match existed. The new record owes Anna 1000 −
    // 100 = 900 chips, so −200 becomes 700.
    EXPECT_TRUE(Ask(anna, byAbandonment).Ok());
    EXPECT_EQ(GemsAndChips(anna), std::pair(-5, 700));
}

TEST_F(Functions, OtherAreasObserveCheckAndReplace)
{
    SetBoth(0);
    Record(Game(Starter, anna, Won, 1, 1));
    Record(Game(Starter, anna, Lost, -1));
    server::Services& services = server.Get();
    std::vector<int> observed;
    // The observer receives the signed change in chips, once for each settlement.
    services.hooks.settled.Observe(
        [&](server::Call&, const server::Settlement& game) { observed.push_back(game.chips); });
    services.functions.AddCheck("VITTORIA_4104", [](server::FunctionCall& call) {
        // Reads the table without testing for it, so the calls in this test all send one.
        server::RequireAllowed(call.request.Table->IdMatch == 1, "Not this game");
    });
    EXPECT_TRUE(Ask(anna, Function("VITTORIA_4104", R"({"Gemme":5,"Chips":900})")).Ok());
    EXPECT_TRUE(Ask(anna, Function("SCONFITTA_4302", R"({"Gemme":10,"Chips":1100})")).Ok());
    EXPECT_THAT(observed, testing::ElementsAre(900, -1100));

    // Replaces what the function does, and with it the demand for gems and chips: the empty
    // argument now passes. The check added before stays in force, as the refusal of match 2 shows.
    services.functions.Replace("VITTORIA_4104", [](server::FunctionCall& call) { call.result = "Ok"; });
    EXPECT_EQ(Ask(anna, Function("VITTORIA_4104", "{}")).body, R"({"Result":"Ok"})");
    EXPECT_EQ(ErrorOf(Ask(anna, Function("VITTORIA_4104", "{}", TableContext{.IdMatch = 2}))), NotAuthorized);

    // The plus sign turns the lambda into a function pointer, from which `AddCheck` can deduce the
    // request type it applies to.
    services.routes.AddCheck(+[](server::Call&, const GetInventory&) { server::RequireAllowed(false, "Closed"); });
    EXPECT_EQ(ErrorOf(Ask(anna, GetInventory{})), NotAuthorized);
}

TEST_F(Functions, TheCallsRecordedAsEventsHaveASizeLimitAndADailyCount)
{
    // A call that changes nothing, and that asks to be recorded all the same.
    RunFunction call{
        .Name = "RimuoviAmico", .Argument = {{"FriendPlayFabId", anna.id.toStdString()}}, .GenerateEvent = true};
    RunFunction bulky = call;
    // An argument of 5000 characters is over the size limit, and the refused call must leave
    // nothing stored.
    bulky.Argument["X"] = std::string(5000, 'x');
    QStringList before = Snapshot();
    EXPECT_FALSE(Ask(anna, bulky).Ok());
    EXPECT_EQ(Snapshot(), before);

    int accepted = 0;
    HttpResponse response;
    // Stops at the first refusal. The bound of 20000 ends the loop if no limit takes effect, and
    // the check for `TooManyRequests` then fails.
    while ((response = Ask(anna, call)).Ok() && accepted < 20'000)
        ++accepted;
    EXPECT_GE(accepted, 2000) << "what a day of games, spins and conversions records";
    EXPECT_EQ(ErrorOf(response), TooManyRequests) << response.body.toStdString();
    // Taken anew, because the accepted calls were recorded. Another call over the limit must add
    // nothing to it.
    before = Snapshot();
    EXPECT_EQ(ErrorOf(Ask(anna, call)), TooManyRequests);
    EXPECT_EQ(Snapshot(), before) << "nothing is stored";
    clock.SetWallClock(clock.WallClock().addDays(1));
    EXPECT_TRUE(Ask(anna, call).Ok()) << "a new day, a new count";
}

} // namespace
} // namespace zarn::test
