/*
 * Tests buying gems in the shop and converting between gems and chips, by clicking through the
 * windows. A purchase is paid first and granted afterwards by a separate request, and between the
 * two it is kept as unconfirmed so that it can be granted at a later start. Requests are made to
 * fail or lose their reply to show that each payment is credited once and that a refused
 * conversion costs nothing. Amounts passed to ExpectMoved are totals since the start of the test.
 */
#include "core/dialogs/dialog_screens.h"
#include "economy/shop/shop_screens.h"
#include "economy_fixture.h"

namespace zarn::test {
namespace {

using Shop = EconomyFixture;

TEST_F(Shop, OnlyAPaidPurchaseIsGrantedReportedAndThanked)
{
    window->Screenshot("economy-menu");
    window->Click("MainShopButton");
    window->Screenshot("shop");
    window->Click("Acquista", 2);
    window->Screenshot("shop-trial");
    // Leaves the payment dialog by Escape the first time and by declining the second. Neither may
    // move the balance.
    window->PressEscape();
    window->Click("Acquista", 2);
    window->Click("OnClickDecline");
    window->PressEscape();
    ExpectMoved(0, 0);

    window->Click("Acquista", 2);
    window->Click("OnClickPay");
    window->Screenshot("shop-thanks");
    window->Click("onCLickChiudi");
    ExpectMoved(6000, 0);
    auto report = client.http.LastFields("Acquisti.php");
    EXPECT_EQ(report["PRODOTTO"], "duesacchi");
    // The reported balance is the one after the grant, so it already includes the 6000 gems.
    EXPECT_EQ(report["SALDO"].toInt(), start.Gemme + 6000);
    EXPECT_EQ(world.server.Get().db.One<int>("SELECT gems FROM purchases"), 6000);
    EXPECT_TRUE(client.GetApp().store.Unconfirmed().empty());
}

TEST_F(Shop, AnUnconfirmedPurchaseIsGrantedOnceAtTheNextStart)
{
    window->Click("MainShopButton");
    // In the first round the grant never reaches the server. In the second it is carried out and
    // only the answer is lost. The client cannot tell the two apart and thanks in neither case.
    for (const bool reachedServer : {false, true}) {
        if (reachedServer)
            client.http.LoseReply("ACQUISTO_4104");
        else
            client.http.Fail("ACQUISTO_4104");
        window->Click("Acquista");
        window->Click("OnClickPay");
        EXPECT_FALSE(client.Popup<RingraziamnetoManager>());
        client.http.Heal();
    }
    // Only the purchase with the lost reply has been credited so far. The restart sends both
    // again, and the total must be 2000, not 3000.
    EXPECT_EQ(world.ServerBalances(client).Gemme, start.Gemme + 1000);
    Restart();
    ExpectMoved(2000, 0);
    EXPECT_TRUE(client.GetApp().store.Unconfirmed().empty());
}

TEST_F(Shop, APaymentThatDoesNotReachTheServerDeliversNothing)
{
    window->Click("MainShopButton");
    client.http.Fail("PayTrialPurchase");
    window->Click("Acquista");
    window->Click("OnClickPay");
    world.Run(2);
    EXPECT_FALSE(client.Popup<RingraziamnetoManager>());
    // Here the payment itself failed, so nothing may be kept for a later grant. The second attempt
    // then brings 1000 gems, not 2000.
    EXPECT_TRUE(client.GetApp().store.Unconfirmed().empty());
    client.http.Heal();
    window->Click("Acquista");
    window->Click("OnClickPay");
    EXPECT_TRUE(client.Popup<RingraziamnetoManager>());
    ExpectMoved(1000, 0);
}

TEST_F(Shop, NothingIsSoldWithoutTheCatalog)
{
    client.http.Fail("GetCatalogItems");
    // The failure is set up before signing in again, so this session has no catalog from the
    // start.
    Restart();
    window->Click("MainShopButton");
    window->Click("Acquista");
    EXPECT_EQ(client.toasts, QStringList{"IAP Service is not initialized!"});
}

TEST_F(Shop, ConvertsBothWaysAndOnlyAsOffered)
{
    const auto convert = [&](int offer) {
        window->Click("OnClickButton", offer);
        window->Click("OnClickConferma");
    };
    window->Click("OnClickAddGM");
    window->Screenshot("convert-chips");
    window->Click("OnClickButton", 3);
    EXPECT_EQ(client.toasts, QStringList{"CHIPS INSUFFICIENTI"});
    convert(0);
    // The first offer gives 250 gems for 100000 chips. When it fails below, the same totals are
    // expected again: nothing was taken.
    ExpectMoved(250, -100000);
    EXPECT_EQ(client.http.LastFields("WriteEvent.php")["CHIPS"], "-100000");
    client.http.Fail("CONVERTI_CHIPS_TO_GEMME_4104");
    convert(0);
    ExpectMoved(250, -100000);
    EXPECT_EQ(client.http.LastFields("WriteError.php")["CHIPS"], "100000");
    window->PressEscape();

    window->Click("OnClickAddCP");
    convert(1);
    // The second offer costs 1000 gems and gives 220000 chips: 250 - 1000 = -750 and -100000 +
    // 220000 = 120000.
    ExpectMoved(-750, 120000);
    window->Screenshot("convert-gems");
    // Joins a price of 250 gems to the 220000 chips that cost 1000. The server must refuse a pair
    // that is not on offer, even when the request skips the screens.
    const RunFunction bargain{"CONVERTI_GEMME_TO_CHIPS_4104", {{"Gemme", 250}, {"Chips", 220000}}};
    EXPECT_FALSE(world.Await(client->backend.Call(bargain)));
    // Changed on the server only, without a new sign-in, and one gem short of 250.
    world.server.SetBalance(client.Id(), GemmeCode, 249);
    convert(0);
    EXPECT_EQ(client.toasts.last(), "GEMME NON DISPONIBILI");
}

TEST_F(Shop, ChipsExactlyEqualToThePriceAreEnough)
{
    // One chip too few gives the toast and no question. The exact price comes second because its
    // question must stay open for the confirmation after the loop, which brings the chips to 0.
    for (const int chips : {99999, 100000}) {
        world.server.SetBalance(client.Id(), ChipsCode, chips);
        Restart();
        client.toasts.clear();
        window->Click("OnClickAddGM");
        window->Click("OnClickButton", 0);
        EXPECT_EQ(client.Popup<YesNoManager>() != nullptr, chips == 100000) << chips;
        EXPECT_EQ(client.toasts, chips == 100000 ? QStringList() : QStringList{"CHIPS INSUFFICIENTI"}) << chips;
    }
    window->Click("OnClickConferma");
    world.Run(2);
    EXPECT_EQ(world.ServerBalances(client).Chips, 0);
    EXPECT_EQ(World::Counters(client).Chips, 0);
}

} // namespace
} // namespace zarn::test
