/*
 * Checks the main menu and what lies over it: the drawer, badges, confirmations and toasts. Each
 * test puts a window on a signed-in client and then either clicks through it or calls the client's
 * navigator and dialogs directly. Two kinds of time matter: the world's clock drives countdowns
 * and toasts, while the window's settling lets animations and layout finish before positions are
 * read. The helpers that measure boxes use scene coordinates, so items with different parents can
 * be compared.
 */
#include "core/dialogs/dialog_screens.h"
#include "platform/ui/picture.h"
#include "shell/menu/main_menu_manager.h"
#include "support/window/window.h"

#include <QMouseEvent>
#include <optional>

namespace zarn::test {
namespace {

// The callback sets the balances on the server for the new player's id. It uses the world through
// this, so the world has to be declared, and thus built, first.
struct Menu : testing::Test {
    World world;
    Client& client = world.AddPlayer("WMassimiliano88", [this](const QString& id) {
        world.server.SetBalance(id, GemmeCode, 123456789);
        world.server.SetBalance(id, ChipsCode, 987654321);
        world.server.SetBalance(id, GettoniCode, 1200);
    });
};

// The first Escape closes the drawer; the second finds nothing open and asks whether to leave.
// Only confirming quits, whether the question came from Escape or from the drawer's entry.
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

TEST_F(Menu, TheDrawerIsMadeTheFirstTimeThatItOpensAndSlidesInAllTheSame)
{
    Window window(world, client);
    // Every drawer in the window, shown or not.
    const auto drawers = [&] { return ItemsOfType(*window.Get().contentItem(), "SideMenu"); };
    window.Settle();
    EXPECT_TRUE(drawers().empty());

    window.Click("OnClickMenu");
    // Has to be fatal: the next line takes the first element, which an empty list does not have.
    ASSERT_EQ(drawers().size(), 1U);
    QQuickItem& drawer = *drawers().front();
    // Stops the animation part of the way, so a drawer that jumped straight to open on its first
    // use would fail the upper bound.
    window.Settle(0.05);
    EXPECT_GT(drawer.property("shown").toDouble(), 0);
    EXPECT_LT(drawer.property("shown").toDouble(), 1);
    window.Settle();
    EXPECT_EQ(drawer.property("shown").toDouble(), 1);
    EXPECT_TRUE(window.IsVisible("OnClickImpostazioni"));

    // Once made, it stays for the next time.
    window.Click("OnClickOutSidePanelMenu");
    window.Settle();
    EXPECT_FALSE(window.IsVisible("OnClickImpostazioni"));
    window.Click("OnClickMenu");
    window.Settle();
    // Comparing addresses shows both that there is still one drawer and that it is the same object
    // as before.
    EXPECT_EQ(drawers(), std::vector{&drawer});
    EXPECT_TRUE(window.IsVisible("OnClickImpostazioni"));
}

TEST_F(Menu, ItsHiddenBadgesAreNotMadeAtItsArrival)
{
    Window window(world, client);
    window.Settle();
    // Most of the menu's tiles and buttons have no count: their badges wait unmade, not hidden.
    const std::vector<QQuickItem*> badges = ItemsOfType(*window.Get().contentItem(), "Badge");
    // The search also returns items that are not shown, so a badge that was created and then
    // hidden would be in this list and fail. An empty list passes.
    for (const QQuickItem* badge : badges)
        EXPECT_TRUE(badge->isVisible()) << badge->property("text").toString().toStdString();
}

// The counters keep growing over the window's life, so each step compares them with a copy taken
// earlier and not with fixed totals.
TEST_F(Menu, ItsPicturesAreResampledAheadOfTheirFrameAndNotAgainWhenTheyShowAgain)
{
    Window window(world, client);
    window.Settle();
    const auto resamplings = [&] { return Picture::ResamplingsOf(window.Get()); };
    const Picture::Resamplings menu = resamplings();
    // The backdrop and the tiles, each resampled on another thread once its size was known.
    EXPECT_GE(menu.made, 20);
    // Equal counts mean that no picture had to be resampled during the frame that needed it.
    EXPECT_EQ(menu.ahead, menu.made);

    window.Click("OnClickChips");
    window.Settle();
    // Proves that the other scene does need resamplings of its own; without this, the unchanged
    // count at the end would say nothing.
    EXPECT_GT(resamplings().made, menu.made);
    window.PressEscape();
    window.Settle();
    ASSERT_EQ(client.SceneName(), "Menu");
    // The variants' scene comes back with the same pictures at the same sizes.
    const Picture::Resamplings before = resamplings();
    window.Click("OnClickChips");
    window.Settle();
    EXPECT_EQ(resamplings().made, before.made);
}

// Both taps go to the same point of the window, whatever stands there at the time. The first
// leaves the scene, and the second would hit the avatar and open the account if it were not
// ignored. The final click shows that the menu does not go on ignoring taps once it has settled.
TEST_F(Menu, TheSecondTapOfAQuickDoubleTapOnBackDoesNotReachTheMenu)
{
    Window window(world, client);
    // Either at once, or after a menu that took longer than the pause to come up on the screen.
    for (const double comingUp : {0.0, 0.5}) {
        SCOPED_TRACE(comingUp);
        window.Click("OnClickAmici");
        window.Settle();
        // The position is worked out before the first tap, since the arrow goes away with its
        // scene.
        const QQuickItem* back = window.Find("Back");
        ASSERT_TRUE(back);
        // The menu's avatar stands where the back arrow did.
        const QPoint spot = back->mapToScene(back->boundingRect().center()).toPoint();
        const auto tap = [&] {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // In Qt the pressed buttons are those after the event, so the release names the
                // left button as its cause but reports none as held.
                QMouseEvent event(type, spot, window.Get().mapToGlobal(spot), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                QCoreApplication::sendEvent(&window.Get(), &event);
            }
        };
        tap();
        window.RunAnimations(comingUp);
        tap();
        world.Run(1);
        EXPECT_EQ(client.SceneName(), "Menu");
        EXPECT_TRUE(client->navigator.Popups().empty());
        window.Settle();
        window.Click("OnCLickAvatar");
        EXPECT_FALSE(client->navigator.Popups().empty()) << "a tap once the menu is shown opens the account";
        window.PressEscape();
    }
}

TEST_F(Menu, EveryOpeningResetsTheSelectionAndRecordsTheLoginButKeepsTheMusicGoing)
{
    Window window(world, client);
    client->navigator.LoadScene("Club");
    client->selection.Variante = VarianteGioco::Monte;
    window.Screenshot("titled-scene");
    window.Click("Back");

    EXPECT_EQ(client.SceneName(), "Menu");
    // The variant chosen in the other scene must not carry over into the next game.
    EXPECT_EQ(client->selection.Variante, VarianteGioco::Null);
    // One request for the first arrival and one for the return, while the music was started only
    // once.
    EXPECT_EQ(client.http.Sent("Login2.php").size(), 2);
    EXPECT_EQ(client.audio.musicStarts, 1);
}

// The label rounds up: with half a second left it still reads 1. The lock opens after the full ten
// seconds, 9.5 and then 0.5.
TEST_F(Menu, AConfirmationUnlocksAfterItsCountDown)
{
    Window window(world, client);
    int confirmed = 0;
    client->dialogs.Confirm("ELIMINA", "Sicuro?", 10, client.Scene<Screen>(), [&] { ++confirmed; });
    EXPECT_EQ(window.Text("OnClickConferma"), "CONFERMA (10)");
    world.Run(9.5);
    EXPECT_EQ(window.Text("OnClickConferma"), "CONFERMA (1)");
    // Calls the handler directly, past the disabled button, so the handler itself must refuse
    // while the count runs.
    client.Popup<YesNoManager>()->OnClickConferma();
    EXPECT_EQ(confirmed, 0);

    world.Run(0.5);
    window.Click("OnClickConferma");
    EXPECT_EQ(confirmed, 1);
}

QRectF BoxOf(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

// The box of the visible text that reads `text`.
std::optional<QRectF> TextBox(const QQuickItem& root, const QString& text)
{
    // An item inside a hidden parent counts as hidden too, so the whole branch can be skipped
    // here.
    if (!root.isVisible())
        return {};
    // Compares the class by name through Qt's meta-object, which needs no private header and also
    // matches types derived from the text item.
    if (root.inherits("QQuickText") && root.property("text").toString() == text)
        return BoxOf(root);
    for (const QQuickItem* child : root.childItems()) {
        if (auto box = TextBox(*child, text))
            return box;
    }
    return {};
}

// Reports a missing text itself. The empty box returned in that case intersects nothing, so a
// check that a toast does not cover a title would otherwise pass without any title.
QRectF TextBox(Window& window, const QString& text)
{
    const std::optional<QRectF> box = TextBox(*window.Get().contentItem(), text);
    EXPECT_TRUE(box) << "no text " << text.toStdString();
    return box.value_or(QRectF());
}

TEST_F(Menu, AToastKeepsClearOfTheHeaderAndOfEveryPopupsTitle)
{
    Window window(world, client);
    const QRectF header = BoxOf(*window.Find("OnClickMenu"));
    client->dialogs.Toast("RICHIESTA INVIATA", 30);
    ASSERT_EQ(window.FindAll("Toast").size(), 1u);
    EXPECT_GT(window.FindAll("Toast")[0]->mapToScene({0, 0}).y(), header.bottom()) << "below the balances";

    // A popup covers the header, so the toast goes up there, clear of the popup's title.
    client->dialogs.Confirm("ELIMINA", "Sicuro?", 0, client.Scene<Screen>(), [] {});
    window.Settle();
    QRectF toast = BoxOf(*window.FindAll("Toast")[0]);
    EXPECT_LT(toast.top(), header.bottom());
    EXPECT_FALSE(toast.intersects(TextBox(window, "ELIMINA")));
    window.Click("OnClickClose");

    // A popup too tall to leave that band free has the toast below its title row.
    window.Click("OnClickMenu");
    window.Click("OnClickImpostazioni");
    client->dialogs.Toast("IMPOSTAZIONI SALVATE", 30);
    window.Screenshot("toast-over-popup");
    // The earlier toast also lasts 30 seconds and may still be on screen, so every toast found is
    // checked.
    for (const QQuickItem* item : window.FindAll("Toast")) {
        toast = BoxOf(*item);
        EXPECT_FALSE(toast.intersects(TextBox(window, "Impostazioni")));
        EXPECT_FALSE(toast.intersects(BoxOf(*window.Find("Back"))));
    }
}

// The toasts' boxes in the window, from the top.
std::vector<QRectF> ToastBoxes(Window& window)
{
    std::vector<QRectF> boxes;
    for (const QQuickItem* toast : window.FindAll("Toast"))
        boxes.push_back(BoxOf(*toast));
    return boxes;
}

// Boxes may touch but not overlap. With fewer than two boxes there is nothing to compare and it
// passes, so callers check the count first.
void ExpectApart(const std::vector<QRectF>& boxes)
{
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_GE(boxes[i].top(), boxes[i - 1].bottom()) << "toast " << i << " overlaps the one above it";
}

// The toasts last 3, 15, 2 and 4 seconds. After 2 seconds the third ends and its repeat moves up
// into its place; after 3 the first ends as well, which leaves the private message and the repeat.
TEST_F(Menu, ToastsStackWhateverTheirHeightsAndCloseUpWhenOneEnds)
{
    Window window(world, client);
    const QString longText = "Scelta Non Valida\nLa Carta si Trova Al Monte, scegline una che sia in mano a un altro";
    client->dialogs.Toast(longText, 3);
    client->dialogs.PrivateMessage("Moderatore", "Per favore, usa un linguaggio rispettoso al tavolo.", 15);
    client->dialogs.Toast("RICHIESTA INVIATA", 2);
    client->dialogs.Toast("RICHIESTA INVIATA", 4);
    window.Settle();
    window.Screenshot("toasts-stacked");

    const std::vector<QRectF> before = ToastBoxes(window);
    ASSERT_EQ(before.size(), 4u) << "a repeated text is a toast of its own";
    EXPECT_GT(before[0].height(), before[2].height()) << "the long text wraps";
    // The fourth box is left out because a repeat overlaps its original on purpose.
    ExpectApart({before[0], before[1], before[2]});
    // Below the menu's header, which holds the balances.
    EXPECT_GE(before[0].top(), BoxOf(*window.Find("OnClickMenu")).bottom());
    // The repeat lies on the toast that it repeats, a little lower, as a pile.
    EXPECT_GT(before[3].top(), before[2].top());
    EXPECT_LT(before[3].top(), before[2].center().y());

    world.Run(2);
    window.Settle();
    std::vector<QRectF> after = ToastBoxes(window);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2].top(), before[2].top()) << "the repeat takes the place of the toast that ended";

    world.Run(1);
    window.Settle();
    after = ToastBoxes(window);
    ASSERT_EQ(after.size(), 2u);
    ExpectApart(after);
    EXPECT_EQ(after[0].top(), before[0].top()) << "the stack closes up";
    // The gap between the two remaining toasts equals the one that the private message and the
    // toast below it had at the start.
    EXPECT_EQ(after[1].top() - after[0].bottom(), before[2].top() - before[1].bottom());
}

TEST_F(Menu, ToastsKeepTheirOwnTimeAndASceneChangeRunsNoAction)
{
    Window window(world, client);
    client->dialogs.Toast("RICHIESTA INVIATA", 1.5);
    client->dialogs.PrivateMessage("Moderatore", "Per favore, usa un linguaggio rispettoso al tavolo.", 15);
    window.Screenshot("toasts");
    // The message's close button is not there from the beginning; it has appeared by the time the
    // five seconds have passed.
    EXPECT_FALSE(window.IsVisible("OnClickClose"));
    world.Run(5);
    EXPECT_FALSE(window.Shows("RICHIESTA INVIATA"));
    window.Click("OnClickClose");
    EXPECT_TRUE(client->navigator.Popups().empty());

    // The callback fails the test if it runs. Changing the scene has to remove the dialog without
    // treating that as the player closing it.
    client->dialogs.Message("INFO", "Testo", &client->web, [] { FAIL() << "the dialog was never closed"; });
    client->navigator.LoadScene("Club");
    world.Run(1);
    EXPECT_TRUE(client->navigator.Popups().empty());
}

} // namespace
} // namespace zarn::test
