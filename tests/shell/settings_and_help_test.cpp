/*
 * Covers the entries of the side menu: settings, news, questions, information, legend and the
 * update notice, with one more test for two widgets that show amounts. Failures and delays are set
 * on the client's HTTP layer before the screen that sends the request is opened. What should last
 * is checked after a new sign-in, and title data is changed in place before the menu is loaded
 * again.
 */
#include "support/window/window.h"

#include <QProcess>
#include <QQmlComponent>
#include <QTemporaryDir>

namespace zarn::test {
namespace {

// The world is declared before the player because her reference is taken from it.
struct SideMenu : testing::Test {
    static void Open(Window& window, const QString& entry)
    {
        window.Click("OnClickMenu");
        window.Click(entry);
    }

    Skins& AnnasSkins() { return anna.GetApp().shell.skins; }

    World world;
    Client& anna = world.AddPlayer("Anna");
};

TEST_F(SideMenu, TheSettingsAreFoundAgainAfterARestart)
{
    // Declared outside the block so that the cloth chosen in the first window can be compared with
    // the one found after signing in again.
    QImage cloth;
    {
        Window window(world, anna);
        Open(window, "OnClickImpostazioni");
        window.Screenshot("settings-deck");
        // Five steps lead to the last deck, where the arrow is disabled. That deck is the one
        // expected by name after the restart.
        for (int step = 0; step < 5; ++step)
            window.Click("MazzoRight");
        EXPECT_FALSE(window.IsEnabled("MazzoRight"));
        window.Click("togleMusica");

        window.Click("Tab1");
        window.Click("OnClickRightButton");
        window.Click("OnClickLeftButton");
        // One step right and one left end at the default picture, and merely stepping must not
        // change the player's avatar.
        EXPECT_EQ(anna->player.avatarImageUrl.Player, DefaultAvatar);
        window.Click("Avatar2");
        window.Screenshot("settings-avatar");
        window.Click("OnClickMemorizza");
        world.Run(3);

        // Set before the tab is opened, as the pictures are fetched for it. A background whose
        // picture could not be loaded must not be selectable.
        anna.http.Fail("Teatro.png");
        window.Click("Tab2");
        EXPECT_FALSE(window.IsEnabled("SfondoTeatro"));
        window.Click("SfondoVenezia");
        window.Click("TavoloBlu");
        window.Screenshot("settings-skins");
        cloth = AnnasSkins().Tavolo()->Image();
        // Switching the music off takes effect only when the settings are closed, so it still
        // plays here.
        EXPECT_TRUE(anna.audio.musicPlaying);
        window.PressEscape();
        EXPECT_FALSE(anna.audio.musicPlaying);
    }
    world.SignInAgain(anna);
    EXPECT_EQ(anna->player.Preferenze.NomeMazzo, "Triestine");
    EXPECT_FALSE(anna->player.Preferenze.Musica);
    EXPECT_EQ(anna->player.avatarImageUrl.Player, "Beppe");
    EXPECT_TRUE(AnnasSkins().Sfondo()->Chosen());

    // Spoils only the stored background. The next sign-in must fall back to no chosen background
    // and leave the table cloth as it was.
    anna.files.contents["Sfondo.png"] = "damaged";
    world.SignInAgain(anna);
    EXPECT_FALSE(AnnasSkins().Sfondo()->Chosen());
    // Two null images compare equal, so without this check the comparison below could pass with no
    // cloth at all.
    EXPECT_FALSE(cloth.isNull());
    EXPECT_EQ(AnnasSkins().Tavolo()->Image(), cloth);
}

// The three lists show the three states: avatars and backgrounds are still loading, and the tables
// have failed. The text for an empty list belongs to a finished request, so it must not appear
// beside the spinner.
TEST_F(SideMenu, ThePictureListsSpinWhileTheyLoadAndSayWhenThereIsNothing)
{
    anna.http.Delay("AvatarList.php", 30);
    anna.http.Delay("ListaSfondi.php", 30);
    anna.http.Fail("ListaTavoli.php");
    Window window(world, anna);
    Open(window, "OnClickImpostazioni");

    window.Click("Tab1");
    EXPECT_TRUE(window.IsVisible("AvatarLoading"));
    EXPECT_FALSE(window.IsVisible("AvatarEmpty"));
    window.Click("Tab2");
    EXPECT_TRUE(window.IsVisible("SfondoLoading"));
    EXPECT_FALSE(window.IsVisible("SfondoEmpty"));
    EXPECT_FALSE(window.IsVisible("TavoloLoading"));
    EXPECT_TRUE(window.IsVisible("TavoloEmpty"));
    window.Screenshot("settings-skins-loading");

    // Lets the delay run out. The spinner then gives way to the pictures without the tab being
    // opened again.
    world.Run(30);
    EXPECT_FALSE(window.IsVisible("SfondoLoading"));
    EXPECT_FALSE(window.IsVisible("SfondoEmpty"));
    EXPECT_TRUE(window.IsVisible("SfondoVenezia"));
    window.Click("Tab1");
    EXPECT_FALSE(window.IsVisible("AvatarLoading"));
    EXPECT_TRUE(window.IsVisible("Avatar0"));
}

TEST_F(SideMenu, NewsOpenByThemselvesUntilTheyAreMarkedAsRead)
{
    world.server.Admin({"news", "Benvenuti", "Buon divertimento ai tavoli di ZARN!"});
    // Gives the two news different times, so that their order is settled: the later one comes
    // first and the welcome has index 1.
    world.clock.RunFor(std::chrono::minutes(1));
    world.server.Admin(
        {"news", "Torneo d'estate", "Da lunedì si gioca ogni sera.\nTi aspettiamo!", "/pages/social.html"});
    world.SignInAgain(anna);
    world.Run(1);
    {
        Window window(world, anna);
        window.Click("NewsItem", 1);
        EXPECT_FALSE(window.IsVisible("OnClickInfoButton"));
        window.PressEscape();
        // Opening an item does not mark it as read; only its switch lowers the count, from 2 to 1
        // after the next item.
        EXPECT_EQ(window.Find("News")->property("count"), 2);

        EXPECT_EQ(window.Text("Titolo"), "TORNEO D'ESTATE");
        window.Click("NewsItem");
        window.Click("nonMostrare");
        window.Click("OnClickInfoButton");
        window.Screenshot("news-reader");
        window.PressEscape();
        window.Screenshot("news");
        EXPECT_EQ(window.Find("News")->property("count"), 1);
        window.Click("NewsItem", 1);
        window.Click("nonMostrare");
        window.PressEscape();
    }
    EXPECT_EQ(anna.device.openedUrls.at(0).path(), "/pages/social.html");
    world.SignInAgain(anna);
    world.Run(2);
    // With both items marked, the list no longer opens by itself, but the button in the menu still
    // shows it.
    EXPECT_TRUE(anna->navigator.Popups().empty());
    Window window(world, anna);
    window.Click("News");
    EXPECT_TRUE(window.Shows("10/06/2026"));
}

// The first fetch fails, and loading the menu scene again must repeat it. Of the two news in the
// reply, the first has a JSON body that names another player and is dropped, while the second is
// plain text and becomes the message as it stands.
TEST_F(SideMenu, NewsForAnotherPlayerAreLeftOutAndAFailedFetchIsRepeated)
{
    anna.http.Fail("GetTitleNews");
    world.Run(2);
    anna.http.Heal();
    const TitleNewsReply reply{{{"1", "Per altri", R"({"PlayFabId":"FF","Message":"No"})", world.clock.WallClock()},
                                {"2", "Per tutti", "Testo semplice", world.clock.WallClock()}}};
    anna.http.Answer("GetTitleNews", {200, ToJson(reply).toUtf8()});
    anna->navigator.LoadScene("Menu");
    world.Run(2);
    const auto entries = anna.GetApp().shell.news.Entries();
    // Has to be fatal, since the next line reads the first entry.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Message, "Testo semplice");
}

TEST_F(SideMenu, TheFaqShowsOneSectionAndTogglesAnAnswer)
{
    Window window(world, anna);
    Open(window, "OnClickFaq");
    // Index 1 is the second section, the same one that the click on Sessione opens, so the texts
    // can be compared with the title's data.
    const FAQ& question = anna->title.Faq.Sessioni.at(1).faq.at(0);
    window.Click("Domanda");
    window.Screenshot("faq");
    window.Click("Sessione", 1);
    EXPECT_TRUE(window.Shows(question.Domanda));
    // An answer was opened in the first section; changing the section must not leave one open in
    // the new one.
    EXPECT_FALSE(window.IsVisible("Risposta"));
    window.Click("Domanda");
    EXPECT_EQ(window.Text("Risposta"), question.Risposta);
    window.Click("Domanda");
    EXPECT_FALSE(window.IsVisible("Risposta"));
    window.Click("Back");
    EXPECT_EQ(anna.SceneName(), "Menu");
}

// The code appears only once the id has been tapped. The picture of the whole window is then read
// by zbarimg, an outside program that must be installed where the tests run; if it cannot start,
// waiting for it fails and stops the test.
TEST_F(SideMenu, TheBarcodeOnScreenIsThePlayersIdAndTheLinksLeadToPages)
{
    Window window(world, anna);
    Open(window, "OnClickInfo");
    EXPECT_FALSE(window.IsVisible("cRawImage"));
    window.Click("idPlayer");
    window.Screenshot("info");
    const QTemporaryDir folder;
    ASSERT_TRUE(window.Grab().save(folder.filePath("info.png")));
    QProcess reader;
    reader.start("zbarimg", {"--quiet", "--nodbus", folder.filePath("info.png")});
    ASSERT_TRUE(reader.waitForFinished());
    // The reader puts the kind of barcode in front of the content, so this checks both, and
    // trimming removes the line end.
    EXPECT_EQ(QString(reader.readAllStandardOutput().trimmed()), "CODE-128:" + anna.Id());

    const Deployment& links = anna.platform.deployment;
    for (const QString& page :
         {links.TermsUrl, links.PrivacyUrl, links.AdPartnersUrl, links.SocialPageUrl, links.VideoChannelUrl})
        EXPECT_TRUE(world.Await(anna->web.Get(page)).contentType.startsWith("text/html")) << page.toStdString();
}

TEST_F(SideMenu, TheLegendRemembersItsSwitchAndACompulsoryUpdateCannotBeDismissed)
{
    Window window(world, anna);
    Open(window, "OnClickLegenda");
    window.Click("nonMostrare");
    window.PressEscape();
    Open(window, "OnClickLegenda");
    window.Screenshot("legend");
    EXPECT_TRUE(window.Find("nonMostrare")->property("checked").toBool());

    // A reference into the client's title data, so that changing it changes what the menu finds
    // when it is loaded again. One version above the running one is enough to bring the notice up.
    AggiornamentoStore& update = anna->title.Impostazioni.Aggiornamento.Default;
    update = {.Versione = AppVersion + 1, .UpdateUrl = "https://example.org/zarn", .Descrizione = "Nuovi mazzi!"};
    anna->navigator.LoadScene("Menu");
    window.Screenshot("new-version");
    window.Click("NonOra");
    update.Obbligatorio = true;
    anna->navigator.LoadScene("Menu");
    // Escape must leave a compulsory notice open; the click on Aggiorna below depends on it still
    // being there.
    window.PressEscape();
    EXPECT_FALSE(window.IsVisible("NonOra"));
    window.Click("Aggiorna");
    EXPECT_EQ(anna.device.openedUrls.at(0).host(), "example.org");
    EXPECT_TRUE(anna.device.quit);
}

// Builds the widgets from QML text in the menu's window, where no screen has to be set up for
// them. Of the three prizes 1500, 0 and -1500 only two are found, because a prize of zero is not
// shown; a positive one gets a plus sign.
TEST(AmountWidgets, APrizeHasItsSignAndFloatingChipsLeaveByThemselves)
{
    World world;
    Window window(world, world.AddPlayer("Anna"));
    QQmlComponent component(qmlEngine(&window.Get()));
    component.setData(R"(import QtQuick; import Zarn.Shell
        TableCloth {
            anchors.fill: parent
            Column { Repeater { model: [1500, 0, -1500]; PremioPanel { objectName: "premio"; value: modelData } } }
            FloatChip { Component.onCompleted: show(987654321) }
        })",
                      {});
    // The pointer owns the created item, since setting a visual parent does not pass on ownership.
    // Being declared after the window, it is destroyed first.
    const std::unique_ptr<QObject> table(component.create());
    ASSERT_TRUE(table) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(table.get())->setParentItem(window.Get().contentItem());

    EXPECT_TRUE(window.Shows("987.654.321"));
    EXPECT_TRUE(window.Shows("+1.500"));
    EXPECT_TRUE(window.Shows("-1.500"));
    EXPECT_EQ(window.FindAll("premio").size(), 2);
    EXPECT_FALSE(window.IsVisible("FloatChip"));
}

} // namespace
} // namespace zarn::test
