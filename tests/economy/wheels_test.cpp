/*
 * Tests the two wheels, the one played for chips and the daily prize, from the press of the button
 * to the balance at the server. For the chip wheel the server's weights are edited so that one
 * result is certain; the turn then runs to its end and the sector is read from the rotation of the
 * view, so that picture and payment are checked against each other. Several tests break a request
 * at a chosen step and heal it later, to see what is charged, kept or paid afterwards. ExpectMoved
 * compares with the balances at the start, so its amounts add up through a test. The DailyWheel
 * tests check the drawing, amount and text functions without a world.
 */
#include "core/records/wheel_rules.h"
#include "economy/wheel/premio_giornaliero_manager.h"
#include "economy/wheel/ruota_della_fortuna.h"
#include "economy/wheel/win_banners.h"
#include "economy_fixture.h"
#include "platform/wire/economy_messages.h"

namespace zarn::test {
namespace {

struct Wheels : EconomyFixture {
    /// Makes this the server's only result; a negative index is a loss.
    void Rig(int index)
    {
        // An index of 2 gives LossWeight 0 and a weight of 1 to the third win alone; -1 gives
        // LossWeight 1 and leaves the six wins at 0.
        world.server.EditTitleData("wheel", [index](json::value& wheel) {
            wheel.at("LossWeight") = int(index < 0);
            for (int win = 0; win < 6; ++win)
                wheel.at("WinWeights").at(win) = int(win == index);
        });
    }

    /// Runs the turn to its end, and answers the sector that the view has under its pointer.
    int AwaitStop(Wheel& wheel)
    {
        // The turn must already be running, so call this right after the press that starts it.
        EXPECT_TRUE(wheel.Turn()->Running());
        window->Settle(wheel.Turn()->Length());
        EXPECT_TRUE(world.RunUntil([&] { return !wheel.Turn()->Running(); }, 9));
        // With ten sectors of 36 degrees, a rotation of 1908 is five full turns and 108 degrees:
        // it gives 53, and so sector 3. Rounding absorbs small errors, and the remainder also
        // brings a rotation just short of a full turn back to sector 0.
        return qRound(window->Find("Circle")->rotation() * wheel.Sectors() / 360) % wheel.Sectors();
    }

    Wheel& Fortune() { return *client.Scene<RuotaDellaFortuna>()->GetWheel(); }

    /// The operator's switch holds at the server, and the client has it as it signed in.
    void OfferDailyPrize()
    {
        // Must be set before the menu opens, since that is when the prize is offered.
        const ImpostazioniPlayer settings{.NewFriendsMetod = true, .PremioGiornaliero = true};
        world.server.SetUserData(client.Id(), UserDataKey::Impostazioni, ToJson(settings));
        client->player.Impostazioni.PremioGiornaliero = true;
        OpenMenu();
    }
};

TEST_F(Wheels, EveryResultStopsOnItsSectorAndPaysOnce)
{
    window->Click("RuotaButton");
    EXPECT_TRUE(client.audio.musicPaused);
    EXPECT_FALSE(window->IsEnabled("OnCLickLeft"));
    // Raises the bet from 1000 to 2000, the stake of each spin in this test.
    window->Click("OnCLickRight");
    window->Screenshot("wheel");

    Rig(-1);
    window->Click("Spin");
    EXPECT_FALSE(window->IsEnabled("Spin"));
    // A loss has four sectors to stop on; the six wins below have one each.
    EXPECT_THAT(AwaitStop(Fortune()), testing::AnyOf(1, 4, 6, 9));
    EXPECT_GT(client.audio.played["wheel_tick"], 10);
    int chips = -2000;
    ExpectMoved(0, chips);

    // The jackpot has grown by a twentieth of seven bets.
    const std::array<std::pair<int, int>, 6> results{
        {{3, 2000}, {8, 4000}, {7, 10000}, {2, 20000}, {5, 200000}, {0, 250700}}};
    // The index follows the order of the server's win weights, while each pair holds the sector on
    // the wheel and the payout for a bet of 2000. The last is the jackpot: 250000 plus 7 × 2000 /
    // 20 = 700, where the seven bets are the loss, the five wins before it and its own.
    for (int index = 0; const auto& [sector, win] : results) {
        Rig(index++);
        window->Click("Spin");
        EXPECT_EQ(AwaitStop(Fortune()), sector);
        // A picture settles for a second, which the win's banner outlasts.
        if (win >= 200000)
            window->Screenshot(sector == 0 ? "wheel-jackpot" : "wheel-win");
        else
            window->Settle(0.6);
        // An ordinary win floats its chips up; the jackpot has a popup of its own instead.
        EXPECT_EQ(window->IsVisible("FloatChip"), sector != 0);
        world.Run(2);
        // The win has been credited by now, so claiming the same amount again is refused.
        EXPECT_FALSE(world.Await(client->cloud.WinRuota(win)));
        // The bet was taken before the turn, so the net change is the payout less 2000.
        chips += win - 2000;
        ExpectMoved(0, chips);
    }
    EXPECT_TRUE(client.Popup<WinJackpotManager>());
    // After the payout the jackpot is back at the amount it started from.
    EXPECT_TRUE(window->Shows("250.000"));
    world.Run(10);
    window->Click("OnCliskShow");
    EXPECT_TRUE(window->Shows("WMassimiliano88"));
    window->Screenshot("wheel-winners");
}

TEST_F(Wheels, TheLastRaiseMayPassTheHighestBetByLessThanAStep)
{
    ImpostazioniRuota& ruota = client->title.Impostazioni.MiniGame.Ruota;
    // The scene is opened after this change, so it starts with these limits.
    ruota.MaxBet = 2500;
    ruota.BetStep = 1000;
    window->Click("RuotaButton");
    const RuotaDellaFortuna& scene = *client.Scene<RuotaDellaFortuna>();
    EXPECT_EQ(scene.TotalBet(), 1000);
    // From 2000 a raise is still allowed, as 2000 is below 2500. It leads to 3000, which is 500
    // over the limit, and there the button is disabled.
    for (const int bet : {2000, 3000}) {
        window->Click("OnCLickRight");
        EXPECT_EQ(scene.TotalBet(), bet);
    }
    EXPECT_FALSE(window->IsEnabled("OnCLickRight"));
    window->Click("OnCLickLeft");
    window->Click("OnCLickLeft");
    EXPECT_EQ(scene.TotalBet(), 1000);
    EXPECT_FALSE(window->IsEnabled("OnCLickLeft"));
}

TEST_F(Wheels, AFailureTurnsNothingAndAPaidSpinIsUsedByTheNextPress)
{
    Rig(2);
    window->Click("RuotaButton");
    const Form unpaid{{"DIRITTO", 1000}, {"PLAYFABID", client.Id()}};
    // A spin asked for without paying the bet is refused by the server itself.
    EXPECT_FALSE(world.Await(client->web.Post(client->web.Urls().RuotaUrl + "Spin.php", unpaid)).Ok());
    // The request just made by hand would otherwise count in the check that follows.
    client.http.ForgetSent();

    client.http.Fail("SPIN_RUOTA_4104");
    window->Click("Spin");
    // The payment comes first: when it is refused, no spin is asked for and no chips move.
    EXPECT_TRUE(client.http.Sent("Spin.php").empty());
    ExpectMoved(0, 0);

    // The wins are numbered 0 to 5, so 6 is out of range; the second reply lacks its amount and
    // the third has one that is no number. None of them may start the wheel.
    for (const char* reply : {"6;100", "2", "2;x"}) {
        client.http.Heal();
        client.http.Answer("Spin.php", {.status = 200, .body = reply});
        window->Click("Spin");
        EXPECT_FALSE(Fortune().Turn()->Running()) << reply;
    }
    client.http.Heal();
    // The server handles this request and draws its result, but the client does not hear of it.
    client.http.LoseReply("Spin.php");
    window->Click("Spin");
    // One toast for the refused payment, three for the unusable replies and one for the lost one.
    EXPECT_EQ(client.toasts.size(), 5);
    // The bet is fixed while a paid spin waits to be used.
    EXPECT_FALSE(window->IsEnabled("OnCLickRight"));
    // Five presses have failed since the payment was first refused, yet the bet was taken once,
    // because each press after the first charge reused the paid spin.
    ExpectMoved(0, -1000);

    client.http.Heal();
    Rig(-1);
    window->Click("Spin");
    // The wheel is now rigged to lose, yet it stops on 7, the sector of win 2: the result drawn
    // for the lost reply stands. It pays five times the bet, so -1000 + 5000 = 4000.
    EXPECT_EQ(AwaitStop(Fortune()), 7);
    ExpectMoved(0, 4000);
}

TEST_F(Wheels, AWinSurvivesLeavingAndAFailedCredit)
{
    // Win 1 pays twice the bet of 1000, so each spin that is credited moves the balance by +1000.
    Rig(1);
    const auto spinAndLeave = [&] {
        window->Click("RuotaButton");
        window->Click("Spin");
        // Leaves while the wheel is still turning; the five seconds afterwards give the credit
        // time to arrive.
        window->PressEscape();
        window->Click("OnClickConferma");
        world.Run(5);
    };
    spinAndLeave();
    ExpectMoved(0, 1000);
    EXPECT_FALSE(client.audio.musicPaused);
    // Now the player has left before the server has even answered the spin.
    client.http.Delay("Spin.php", 3);
    spinAndLeave();
    ExpectMoved(0, 2000);

    client.http.Fail("WIN_RUOTA_4104");
    spinAndLeave();
    // The bet is taken and the win is not credited: 2000 - 1000.
    ExpectMoved(0, 1000);
    client.http.Heal();
    // A minute later the menu offers the uncredited win among the rewards. Collecting it brings
    // 1000 + 2000 = 3000, and a second claim is refused.
    world.Run(60);
    OpenMenu();
    window->Click("RicompenseButton");
    window->Click("OnClickRitira");
    EXPECT_FALSE(world.Await(client->cloud.WinRuota(2000)));
    ExpectMoved(0, 3000);
}

TEST_F(Wheels, AFailedWinnersLoadShowsTheListReadBefore)
{
    window->Click("RuotaButton");
    const auto openWinners = [&] {
        window->Click("OnCliskShow");
        world.Run(1);
        // Counts the rows the popup shows, which need not be what the server holds.
        return client.Popup<VincitoriRuotaManager>()->property("winners").value<RowModel*>()->rowCount();
    };
    // Nothing has been read yet, so a failed load leaves an empty list with its text for no
    // winners.
    client.http.Fail("GetWinner.php");
    EXPECT_EQ(openWinners(), 0);
    EXPECT_TRUE(window->Shows("Ancora nessuna grande vincita."));
    window->PressEscape();

    client.http.Heal();
    Rig(5);
    const auto winJackpot = [&] {
        window->Click("Spin");
        AwaitStop(Fortune());
        world.Run(11);
    };
    winJackpot();
    EXPECT_EQ(openWinners(), 1);
    window->PressEscape();

    // The second win is on the server, but the list cannot be read.
    winJackpot();
    client.http.Fail("GetWinner.php");
    // The failed load keeps the row from the earlier reading; once the server answers again, both
    // wins are listed.
    EXPECT_EQ(openWinners(), 1);
    EXPECT_TRUE(window->Shows("WMassimiliano88"));
    window->PressEscape();
    client.http.Heal();
    EXPECT_EQ(openWinners(), 2);
}

TEST_F(Wheels, SwitchedOffMiniGamesAreLockedAndTheJackpotStillShows)
{
    ImpostazioniApplicazione& settings = client->title.Impostazioni;
    settings.MiniGame.Ruota.Abilitato = false;
    settings.MiniGame.Solitario.Abilitato = false;
    settings.FreeGemme.Abilitato = false;
    // Reopens the menu so that it is built with the changed settings.
    OpenMenu();
    window->Screenshot("menu-locked");
    EXPECT_TRUE(window->IsVisible("RuotaButton"));
    EXPECT_FALSE(window->IsEnabled("RuotaButton"));
    EXPECT_TRUE(window->IsVisible("SolitarioButton"));
    EXPECT_FALSE(window->IsEnabled("SolitarioButton"));
    EXPECT_FALSE(window->IsVisible("FreeGemmeButton"));
    // One lock each for the wheel and the solitaire; the free gems are hidden instead of locked.
    EXPECT_EQ(window->FindAll("LockImage").size(), 2);
    EXPECT_TRUE(window->Shows("250.000"));
    EXPECT_EQ(client.SceneName(), "Menu");
}

TEST(DailyWheel, DrawsByRunningWeightAndShortensLargeAmounts)
{
    const std::vector<SlotPremioDataModel> items{
        {.Frequenza = 0}, {.Frequenza = 2}, {.Frequenza = 0}, {.Frequenza = 1}};
    // The draw falls on the first slot whose running sum reaches it. The sums here are 0, 2, 2 and
    // 3, so 1 and 2 give slot 1 and 3 gives slot 3. A draw of 0 is reached at once by slot 0, even
    // with its weight of 0.
    for (const auto& [draw, slot] : {std::pair(0, 0), {1, 1}, {2, 1}, {3, 3}})
        EXPECT_EQ(GetSettore(items, draw), slot) << draw;
    const std::vector<SlotPremioDataModel> even(8);
    // Slots left at their default weight count one each, so draws 1 to 8 map to slots 0 to 7, and
    // 0 falls on slot 0 as well.
    for (const auto& [draw, slot] : {std::pair(0, 0), {1, 0}, {2, 1}, {8, 7}})
        EXPECT_EQ(GetSettore(even, draw), slot) << draw;
    EXPECT_EQ(GetSettore(std::vector<SlotPremioDataModel>(8, {.Frequenza = 0}), 0), 0);

    EXPECT_EQ(ConvertiInKili(9999), "9.999");
    // From 10000 on, the amount is cut to whole thousands, not rounded: 12999 becomes 12.
    EXPECT_EQ(ConvertiInKili(10000), "10\nK");
    EXPECT_EQ(ConvertiInKili(12999), "12\nK");
}

TEST(DailyWheel, TheNthSpinPaysNTimesTheSlotTruncated)
{
    struct Case {
        double multiplier;
        int quantita;
        int spin;
        int amount;
    };
    // The fraction is dropped after the whole product is taken: 1.5 × 3 × 2 is 9, whereas
    // truncating the first spin's 4.5 and doubling it would give 8.
    for (const auto& [multiplier, quantita, spin, amount] :
         {Case{1, 500, 1, 500}, Case{1, 500, 3, 1500}, Case{1.5, 3, 1, 4}, Case{1.5, 3, 2, 9}}) {
        const PremioGiornalieroDataModel wheel{.MoltiplicatoreSpin = multiplier};
        EXPECT_EQ(SlotAmount(wheel, {.Quantita = quantita}, spin), amount)
            << multiplier << " × " << quantita << " × " << spin;
    }
}

TEST_F(Wheels, TheDailyWheelPaysMoreAtEachSpinAndComesOnceADay)
{
    const AddVirtualCurrency smallest{GemmeCode, 10};
    // The server refuses a credit that no prize stands behind, both before the wheel is offered
    // and after its third spin.
    EXPECT_FALSE(world.Await(client->backend.Call(smallest)));
    OfferDailyPrize();
    window->Screenshot("daily-prize");
    Amounts won;
    for (int spin = 1; spin <= 3; ++spin) {
        if (spin > 1) {
            // The first spin is free; each further one is unlocked by watching a video to its end.
            EXPECT_FALSE(window->IsEnabled("OnClickSpin"));
            window->Screenshot("daily-prize-again");
            window->Click("OnClickRichiediAnnuncio");
            WatchVideo();
        }
        window->Click("OnClickSpin");
        // Escape must not close the popup while the wheel is turning.
        window->PressEscape();
        ASSERT_TRUE(client.Popup<PremioGiornalieroManager>());
        const int sector = AwaitStop(*client.Popup<PremioGiornalieroManager>()->GetWheel());
        // Slots with IdPremio 0 pay gems and the others chips, in both cases multiplied by the
        // number of the spin.
        const SlotPremioDataModel& slot = client->title.PremioGiornaliero.Items.at(sector);
        (slot.IdPremio == 0 ? won.Gemme : won.Chips) += slot.Quantita * spin;
        ExpectMoved(won.Gemme, won.Chips);
        world.Run(2.5);
    }
    EXPECT_FALSE(client.Popup<PremioGiornalieroManager>());
    EXPECT_FALSE(world.Await(client->backend.Call(smallest)));

    Restart();
    OfferDailyPrize();
    // A restart on the same day does not bring the prize back; a day later it is offered again.
    EXPECT_FALSE(client.Popup<PremioGiornalieroManager>());
    world.Run(24 * 3600);
    OfferDailyPrize();
    EXPECT_TRUE(client.Popup<PremioGiornalieroManager>());
}

TEST_F(Wheels, ARefusedDailyCreditIsOnlyReportedAndTheNextSpinPaysDouble)
{
    OfferDailyPrize();
    ASSERT_TRUE(client.Popup<PremioGiornalieroManager>());
    PremioGiornalieroManager& popup = *client.Popup<PremioGiornalieroManager>();
    client.http.Fail("AddVirtualCurrency");
    window->Click("OnClickSpin");
    const int refused = AwaitStop(*popup.GetWheel());
    world.Run(4.5);
    ExpectMoved(0, 0);
    // The player sees no message; the refused amount goes to the server's error log under the
    // currency it was meant for.
    EXPECT_TRUE(client.toasts.isEmpty());
    const SlotPremioDataModel& lost = client->title.PremioGiornaliero.Items.at(refused);
    const auto error = client.http.LastFields("WriteError.php");
    EXPECT_EQ(error.at("TITOLO"), "PREMIO GIORNALIERO");
    EXPECT_EQ(error.at(lost.IdPremio == 0 ? "GEMME" : "CHIPS"), QString::number(lost.Quantita));

    client.http.Heal();
    window->Click("OnClickRichiediAnnuncio");
    WatchVideo();
    window->Click("OnClickSpin");
    const SlotPremioDataModel& slot = client->title.PremioGiornaliero.Items.at(AwaitStop(*popup.GetWheel()));
    // The second spin pays twice its own slot. The balance holds that amount alone, so the refused
    // first prize is not made good.
    ExpectMoved(slot.IdPremio == 0 ? 2 * slot.Quantita : 0, slot.IdPremio == 0 ? 0 : 2 * slot.Quantita);
}

TEST_F(Wheels, TheDailyPrizeWaitsForTheNicknameAndCanBeClosedAfterARefusal)
{
    // Without a name the menu asks for one first, and the daily prize comes after it is confirmed.
    client->player.DisplayName.clear();
    OfferDailyPrize();
    EXPECT_FALSE(client.Popup<PremioGiornalieroManager>());
    window->Type("nickName", "Giulia");
    window->Click("OnClickConferma");
    world.Run(1);

    // Claims the prize behind the popup's back, so that the click on the open popup is refused as
    // already collected.
    world.Await(client->backend.Call(RunFunction{"PREMIO_RITIRATO_4302"}));
    window->Click("OnClickSpin");
    EXPECT_EQ(client.toasts.last(), "Premio Già Ritirato");
    window->Click("OnClickClose");
    EXPECT_FALSE(client.Popup<PremioGiornalieroManager>());
    ExpectMoved(0, 0);
}

} // namespace
} // namespace zarn::test
