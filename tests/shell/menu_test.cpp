#include "core/dialogs/dialog_screens.h"
#include "shell/menu/main_menu_manager.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

struct Menu : testing::Test {
    World world;
    Client& client = world.AddPlayer("WMassimiliano88", [this](const QString& id) {
        world.server.SetBalance(id, GemmeCode, 123456789);
        world.server.SetBalance(id, ChipsCode, 987654321);
        world.server.SetBalance(id, GettoniCode, 1200);
    });
};

TEST_F(Menu, ShowsThePlayerAndLeadsOutOnlyAfterAConfirmation)
{
    Window window(world, client);
    EXPECT_TRUE(window.Shows("987.654.321"));
    window.Screenshot("menu");
    window.Click("OnClickMenu");
    window.Screenshot("menu-side");
    window.PressEscape();
    window.PressEscape();
    window.Screenshot("dialog-confirm");
    window.Click("OnClickClose");
    EXPECT_FALSE(client.device.quit);

    window.Click("OnClickMenu");
    window.Click("OnCLickEsci");
    window.Click("OnClickConferma");
    EXPECT_TRUE(client.device.quit);
}

TEST_F(Menu, EveryOpeningResetsTheSelectionAndRecordsTheLoginButKeepsTheMusicGoing)
{
    Window window(world, client);
    client->navigator.LoadScene("Club");
    client->selection.Variante = VarianteGioco::Monte;
    window.Screenshot("titled-scene");
    window.Click("Back");

    EXPECT_EQ(client.SceneName(), "Menu");
    EXPECT_EQ(client->selection.Variante, VarianteGioco::Null);
    EXPECT_EQ(client.http.Sent("Login2.php").size(), 2);
    EXPECT_EQ(client.audio.musicStarts, 1);
}

TEST_F(Menu, AConfirmationUnlocksAfterItsCountDown)
{
    Window window(world, client);
    int confirmed = 0;
    client->dialogs.Confirm("ELIMINA", "Sicuro?", 10, client.Scene<Screen>(), [&] { ++confirmed; });
    EXPECT_EQ(window.Text("OnClickConferma"), "CONFERMA (10)");
    world.Run(9.5);
    EXPECT_EQ(window.Text("OnClickConferma"), "CONFERMA (1)");
    client.Popup<YesNoManager>()->OnClickConferma();
    EXPECT_EQ(confirmed, 0);

    world.Run(0.5);
    window.Click("OnClickConferma");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Menu, AToastMovesOverTheHeaderWhenAPopupOpensUnderIt)
{
    Window window(world, client);
    client->dialogs.Toast("RICHIESTA INVIATA", 3);
    auto* toast = client.Popup<BriscolaMessage>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->property("overPopup").toBool());

    // Another toast is no popup that covers the header.
    client->dialogs.Toast("SECONDO", 3);
    EXPECT_FALSE(toast->property("overPopup").toBool());
    client->dialogs.Confirm("ELIMINA", "Sicuro?", 0, client.Scene<Screen>(), [] {});
    EXPECT_TRUE(toast->property("overPopup").toBool());
    EXPECT_TRUE(window.Shows("RICHIESTA INVIATA"));
}

// The toasts' boxes in the window, from the top.
std::vector<QRectF> ToastBoxes(Window& window)
{
    std::vector<QRectF> boxes;
    for (const QQuickItem* toast : window.FindAll("Toast"))
        boxes.push_back(toast->mapRectToScene(toast->boundingRect()));
    return boxes;
}

void ExpectApart(const std::vector<QRectF>& boxes)
{
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_GE(boxes[i].top(), boxes[i - 1].bottom()) << "toast " << i << " overlaps the one above it";
}

TEST_F(Menu, ToastsStackWhateverTheirHeightsAndCloseUpWhenOneEnds)
{
    Window window(world, client);
    const QString longText = "Scelta Non Valida\nLa Carta si Trova Al Monte, scegline una che sia in mano a un altro";
    client->dialogs.Toast(longText, 2);
    client->dialogs.PrivateMessage("Moderatore", "Per favore, usa un linguaggio rispettoso al tavolo.", 15);
    client->dialogs.Toast("RICHIESTA INVIATA", 4);
    client->dialogs.Toast("RICHIESTA INVIATA", 4);
    window.Settle();
    window.Screenshot("toasts-stacked");

    const std::vector<QRectF> before = ToastBoxes(window);
    ASSERT_EQ(before.size(), 4u) << "a repeated text is a toast of its own";
    EXPECT_GT(before[0].height(), before[2].height()) << "the long text wraps";
    ExpectApart(before);
    // Below the menu's header, which holds the balances.
    EXPECT_GE(before[0].top(), window.Find("OnClickMenu")->mapRectToScene({0, 0, 1, 1}).bottom());

    world.Run(2);
    window.Settle();
    const std::vector<QRectF> after = ToastBoxes(window);
    ASSERT_EQ(after.size(), 3u);
    ExpectApart(after);
    EXPECT_EQ(after[0].top(), before[0].top()) << "the stack closes up";
    EXPECT_EQ(after[1].top() - after[0].bottom(), before[2].top() - before[1].bottom());
}

TEST_F(Menu, ToastsKeepTheirOwnTimeAndASceneChangeRunsNoAction)
{
    Window window(world, client);
    client->dialogs.Toast("RICHIESTA INVIATA", 1.5);
    client->dialogs.PrivateMessage("Moderatore", "Per favore, usa un linguaggio rispettoso al tavolo.", 15);
    window.Screenshot("toasts");
    EXPECT_FALSE(window.IsVisible("OnClickClose"));
    world.Run(5);
    EXPECT_FALSE(window.Shows("RICHIESTA INVIATA"));
    window.Click("OnClickClose");
    EXPECT_TRUE(client->navigator.Popups().empty());

    client->dialogs.Message("INFO", "Testo", &client->web, [] { FAIL() << "the dialog was never closed"; });
    client->navigator.LoadScene("Club");
    world.Run(1);
    EXPECT_TRUE(client->navigator.Popups().empty());
}

} // namespace
} // namespace zarn::test
