#include "community/chat/chat_manager.h"
#include "economy/shop/shop_screens.h"
#include "match/ending/fine_partita_manager.h"
#include "match/ending/outcome_panels.h"
#include "match/table/player_menu.h"
#include "rules/match/compagno.h"
#include "rules/match/gioco.h"
#include "support/client/simulated_table.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using enum VarianteGioco;

/// Anna plays by clicks against four scripted players, and outbids them all.
struct TableWindow : testing::TestWithParam<VarianteGioco> {
    void Shoot(const QString& screen)
    {
        if (shot.insert(screen).second)
            window.Screenshot(NameOf(GetParam()) + '-' + screen);
    }

    bool AwaitChoice()
    {
        return table.world.RunUntil([this] {
            MatchManager& match = *table.At(0);
            return match.Turn()->Bidding() || match.Turn()->Playing() || match.Turn()->Taking() ||
                   match.Compagno()->IsOpen() || match.Palo()->IsOpen() || match.Monte()->IsOpen() ||
                   anna.Popup<RisultatoManager>();
        });
    }

    void Bid()
    {
        if (window.IsVisible("UIButtonPunti"))
            window.Click("UIButtonPunti");
        if (window.IsEnabled("UIButtonIncrementa"))
            window.Click("UIButtonIncrementa");
        Shoot("auction");
        window.Click("UIButtonChiama");
    }

    void CallACard()
    {
        window.Click("OnClickCard");
        window.Click("OnClickAnnulla");
        // The panel covers the middle of the table, so in Giro Morto it shows the first trick itself.
        EXPECT_EQ(table.At(0)->Compagno()->PrimaMano().size(), GetParam() == GiroMorto ? SeatCount : 0);
        Shoot("call");
        ChiamaCompagno& panel = *table.At(0)->Compagno();
        const int proposed = panel.IndexCard();
        const auto browseTo = [&](int id) {
            while (panel.IndexCard() != id && !HasFailure())
                window.Click(panel.IndexCard() < id ? "Next" : "Prior");
        };
        // A card of his own is faded, and refused with the panel left open for another. The nearest is taken, for
        // each press of an arrow takes time off the clock.
        std::vector<Carta> mine = Game().CarteDi(Seat{0});
        std::erase_if(mine, [&](Carta carta) { return !RifiutoOf(Game(), carta); });
        ASSERT_FALSE(mine.empty());
        browseTo(std::ranges::min(mine, {}, [&](Carta carta) { return std::abs(carta.Id() - proposed); }).Id());
        EXPECT_TRUE(panel.Barred());
        window.Click("OnClickCard");
        window.Click("OnClickConferma");
        EXPECT_TRUE(panel.IsOpen());
        EXPECT_THAT(anna.toasts, testing::Contains(QString("NON E' POSSIBILE CHIAMARE TE STESSO")));
        window.Click("OnClickAnnulla");
        browseTo(proposed);
        while (panel.Barred() && !HasFailure())
            window.Click("Next");
        window.Click("OnClickCard");
        Shoot("call-confirm");
        window.Click("OnClickConferma");
    }

    void CallASuit()
    {
        SelezionaPaloChiamaDueManager& panel = *table.At(0)->Palo();
        // The faded suits are exactly those that the confirmation refuses.
        for (int suit = 0; panel.IsOpen() && !HasFailure(); ++suit) {
            const bool barred = panel.BarredSuits().contains(suit);
            window.Click("OnClickSeme", suit);
            Shoot("call");
            window.Click("OnClickConferma");
            EXPECT_EQ(panel.IsOpen(), barred) << suit;
        }
    }

    void ExchangeAndCall()
    {
        window.Click("OnClickPalo", 1);
        Shoot("kitty-suit");
        window.Click("OnClickConfermaPalo");
        window.Click("OnClickMonteCard", 2);
        Shoot("kitty-exchange");
        const Carta taken = Game()[Game().monte[2]];
        window.Click("OnClickMyCard", 0);
        window.Click("OnClickConfermaCarte");
        // As with the suits of Chiama Due, the faded ranks are exactly those that the confirmation refuses. This
        // deal leaves trumps in the kitty.
        MonteManager& monte = *table.At(0)->Monte();
        const QVariantList barredRanks = monte.BarredRanks();
        EXPECT_FALSE(barredRanks.isEmpty());
        for (const QVariant& rank : barredRanks) {
            window.Click("OnClickSelezionaCopagno", rank.toInt());
            window.Click("OnClickConfermaCompagno");
            EXPECT_TRUE(monte.IsOpen()) << rank.toInt();
        }
        window.Click("OnClickCartaDaChiamare");
        Shoot("kitty-call");
        window.Click("OnClickConfermaCompagno");
        for (int rank = 0; monte.IsOpen() && !HasFailure(); ++rank) {
            const bool barred = monte.BarredRanks().contains(rank);
            window.Click("OnClickSelezionaCopagno", rank);
            window.Click("OnClickConfermaCompagno");
            EXPECT_EQ(monte.IsOpen(), barred) << rank;
        }
        table.world.Run(1);
        EXPECT_TRUE(table.At(3)->Tavolo().partita.Holds(Seat{0}, taken));
    }

    /// The star of a trump leaves the rank and suit in the card's top corner to be read.
    void ExpectIndexesWhole()
    {
        const std::vector<QQuickItem*> marks = window.FindAll("TrumpMark");
        for (QQuickItem* mark : marks) {
            const QQuickItem& card = *mark->parentItem();
            const QRectF index(0, 0, card.width() * 0.22, card.height() * 0.24);
            EXPECT_FALSE(QRectF(mark->position(), mark->size()).intersects(index)) << mark->x() << "," << mark->y();
        }
    }

    void Play()
    {
        if (Game().mani.back().giocate.size() >= 2)
            Shoot("trick");
        if (!checkedMarks && !window.FindAll("TrumpMark").empty()) {
            checkedMarks = true;
            ExpectIndexesWhole();
        }
        // The last card plays itself.
        if (Game()[Seat{0}].carte.size() > 1)
            window.Click("OnClickCard");
        else
            table.world.Run(1);
    }

    void PlayToTheResult()
    {
        while (!HasFailure() && AwaitChoice() && !anna.Popup<RisultatoManager>()) {
            MatchManager& match = *table.At(0);
            if (match.Turn()->Bidding()) {
                Bid();
            } else if (match.Compagno()->IsOpen()) {
                CallACard();
            } else if (match.Palo()->IsOpen()) {
                CallASuit();
            } else if (match.Monte()->IsOpen()) {
                ExchangeAndCall();
            } else if (match.Turn()->Playing()) {
                Play();
            } else {
                Shoot("take");
                window.Click("OnClickPrendi");
            }
        }
    }

    const Partita& Game() { return table.At(0)->Tavolo().partita; }

    SimulatedTable table{{.variante = GetParam(), .seed = 3}};
    Client& anna = *table.players[0];
    Window window{table.world, anna};
    std::set<QString> shot;
    bool checkedMarks = false;
};

TEST_P(TableWindow, AWholeGameIsPlayedByClicksThroughToTheNext)
{
    table.Script({.whims = 0, .naps = 0}, 1);
    table.world.Run(3);
    window.Click("OnClickStart");
    ASSERT_TRUE(table.world.RunUntilScene(anna, "Game"));
    table.world.Run(2);
    Shoot("deal");

    PlayToTheResult();
    ASSERT_TRUE(anna.Popup<RisultatoManager>());
    // This deal gives Anna trumps in Classica, though not in every variant.
    EXPECT_TRUE(checkedMarks || GetParam() != Classica) << "a trump was seen in the hand";
    const GameReport report = table.PlayGame();
    EXPECT_THAT(report.violations, testing::IsEmpty());
    EXPECT_EQ(report.seen.partita.chiamante, Seat{0});
    const int stakes = report.movements[0].server.Chips + table.settings.Impostazioni.IngressoChips;
    EXPECT_EQ(window.Text("headline"), stakes > 0 ? "HAI VINTO" : "HAI PERSO");
    EXPECT_EQ(window.Find("ChipsPanel")->property("value"), stakes);
    Shoot("result");
    window.Click("OnClickContinua");

    ASSERT_EQ(anna.SceneName(), "EndMatch");
    while ((anna.GetApp().ads.Showing() || anna->navigator.Front() != anna.Scene<Screen>()) && !HasFailure())
        window.PressEscape();
    EXPECT_EQ(window.FindAll("Pronto").size(), 4);
    window.Click("OnClickMenu", 2);
    Shoot("end");
    // Friendship and the black list, asked of the same player.
    window.Click("OnClickAddFriend");
    window.Click("OnClickConferma");
    const QString friendId = anna.http.LastFields("InviaRichiestaAmicizia.php")["DESTINATARIO_PLAYFABID"];
    EXPECT_THAT(table.players,
                testing::Contains(testing::Truly([&](Client* p) { return p != &anna && p->Id() == friendId; })));
    EXPECT_FALSE(window.IsEnabled("OnClickAddFriend"));
    // The end screen asks, and so does the black list itself.
    window.Click("OnClickBLackList");
    window.Click("OnClickConferma");
    EXPECT_TRUE(window.Shows("BLOCCA GIOCATORE"));
    window.Click("OnClickConferma");
    table.world.Run(1);
    EXPECT_THAT(anna->player.BlackList.Items,
                testing::Contains(testing::Field(&GiocatoreBloccato::PlayFabId, friendId)));
    EXPECT_TRUE(anna.toasts.filter("INSERITO IN BLACK LIST").size() == 1) << anna.toasts.join(", ").toStdString();
    window.Click("OnClickScore");
    EXPECT_EQ(window.Find("Punti")->property("value"), stakes / table.settings.Impostazioni.PostaChips);
    Shoot("score");
    window.Click("Back");
    window.Click("OnClickDettaglioCarte");
    EXPECT_EQ(window.IsVisible("CarteMontePanel"), GetParam() == Monte);
    Shoot("recap");
    window.Click("Back");

    window.Click("OnClickContinua");
    ASSERT_EQ(anna.SceneName(), "Game");
    ASSERT_TRUE(AwaitChoice());
    EXPECT_EQ(Game().dealer, NextSeat(report.seen.partita.dealer));
    EXPECT_TRUE(window.IsVisible("OnClickPassa"));
}

/// Anna at a table whose other four are scripted, pressing the controls round the game.
/// Anna's window at a Classica table of scripted players, who are dealt in once she has been there three seconds.
struct ClassicaTable : testing::Test {
    void LetThemDeal()
    {
        table.Script({.naps = 0}, 1);
        table.world.Run(3);
    }

    SimulatedTable table{{.variante = Classica, .seed = 5}};
    Client& anna = *table.players[0];
    Window window{table.world, anna};
};

/// Dealt, Anna's own seat unscripted.
struct TableCards : ClassicaTable {
    void SetUp() override { LetThemDeal(); }
};
using TableSeats = TableCards;

struct TableControls : ClassicaTable {
    void SetUp() override
    {
        LetThemDeal();
        window.Click("OnClickStart");
        ASSERT_TRUE(table.world.RunUntilScene(anna, "Game"));
        table.world.Run(2);
    }
};

TEST_F(TableControls, ThePlayerMenuTopsUpChipsAtTheShopsPriceAndOpensTheGemShop)
{
    window.Click("OnClickMenuPlayer");
    const auto buttons = window.FindAll("OnClickButton");
    ASSERT_EQ(buttons.size(), anna->title.PlayerButtons.Items.size());
    ASSERT_GE(buttons.size(), 2U);
    window.Screenshot("table-player-menu");

    const Amounts before = table.world.ServerBalances(anna);
    window.Click("OnClickButton", 0);
    window.Click("OnClickConferma");
    table.world.Run(1);
    const JsonButtonPlayer& first = anna->title.PlayerButtons.Items[0];
    const Amounts after = table.world.ServerBalances(anna);
    EXPECT_EQ(after.Chips - before.Chips, first.Quantita);
    EXPECT_LT(after.Gemme, before.Gemme);
    EXPECT_EQ(anna->currencies.Chips.Amount(), after.Chips);

    window.Click("OnClickButton", int(buttons.size()) - 1);
    EXPECT_TRUE(anna.Popup<ShopManager>());
    window.PressEscape();
    window.Click("OnClickCloseButton");
    EXPECT_FALSE(anna.Popup<MenuPLayerManager>());

    // The player's own seat opens the same menu; a chips amount that the shop does not sell is not offered.
    anna->title.PlayerButtons.Items = {{"Ricarica", "paid", ChipsCode, 12345}};
    window.Click(window.FindAll("OnClickMenuButton").back());
    ASSERT_TRUE(anna.Popup<MenuPLayerManager>());
    EXPECT_FALSE(window.IsEnabled("OnClickButton"));
    window.Click("OnClickCloseButton");

    anna->title.PlayerButtons.Items.clear();
    window.Click("OnClickMenuPlayer");
    EXPECT_TRUE(window.Shows("Nessuna voce disponibile."));
    EXPECT_EQ(table.world.ServerBalances(anna), after);
}

TEST_F(TableControls, APanelIsMadeTheFirstTimeThatItIsWantedAndSpringsUpAllTheSame)
{
    // The table's panels by the name of their view, counted over everything in the window.
    const auto panels = [&] {
        std::map<std::string, std::vector<QQuickItem*>> found;
        for (const char* panel : {"AuctionPanel", "PartnerSuitPanel", "PartnerCardPanel", "KittyPanel"}) {
            if (auto items = ItemsOfType(*window.Get().contentItem(), panel); !items.empty())
                found[panel] = std::move(items);
        }
        return found;
    };
    EXPECT_TRUE(panels().empty());

    ASSERT_TRUE(table.world.RunUntil([&] { return table.At(0)->Turn()->Bidding(); }));
    window.Settle(0);
    const auto shown = panels();
    EXPECT_EQ(shown.size(), 1U);
    ASSERT_EQ(shown.count("AuctionPanel"), 1U);
    QQuickItem& auction = *shown.at("AuctionPanel").front();
    EXPECT_LT(auction.scale(), 0.8);
    window.Settle(1);
    EXPECT_EQ(auction.scale(), 1);
    EXPECT_TRUE(window.IsVisible("UIButtonChiama"));

    // Once made, it stays for the next time.
    window.Click("UIButtonChiama");
    EXPECT_EQ(panels().at("AuctionPanel"), std::vector{&auction});
}

TEST_F(TableControls, ACardGetsItsPressAreaTheFirstTimeThatItCanBePlayedAndKeepsIt)
{
    // Every press area of a card in the window, shown or not.
    const auto areas = [&] {
        return ItemsUnder(*window.Get().contentItem(),
                          [](const QQuickItem& item) { return item.objectName() == "OnClickCard"; });
    };
    window.Settle(0);
    EXPECT_TRUE(areas().empty());

    MatchManager& match = *table.At(0);
    while (!HasFailure() && !match.Turn()->Playing()) {
        ASSERT_TRUE(table.world.RunUntil([&] { return match.Turn()->Bidding() || match.Turn()->Playing(); }));
        if (match.Turn()->Bidding())
            window.Click("OnClickPassa");
    }
    // The table shows the turn at its next frame.
    table.world.Run(0.25);
    window.Settle(0);
    const std::size_t playable = CarteGiocabili(match.Tavolo().partita, match.Tavolo().me).size();
    ASSERT_GT(playable, 0U);
    EXPECT_EQ(areas().size(), playable);
    EXPECT_EQ(window.FindAll("OnClickCard").size(), playable);

    window.Click("OnClickCard");
    EXPECT_TRUE(table.world.RunUntil([&] { return match.Tavolo().partita.CarteDi(match.Tavolo().me).size() == 7; }));
    window.Settle(0);
    EXPECT_TRUE(window.FindAll("OnClickCard").empty());
    EXPECT_EQ(areas().size(), playable);
}

TEST_F(TableCards, ACardIsFewObjectsAndItsFaceStarAndBurstAreMadeWhenItFirstShowsThemButNeverLate)
{
    // The objects that make up a card besides its face, which flights and fades need.
    const auto partsOf = [](QObject& card) {
        std::size_t parts = 0;
        std::vector<QObject*> objects{&card};
        while (!objects.empty()) {
            QObject* object = objects.back();
            objects.pop_back();
            if (std::string_view(object->metaObject()->className()).starts_with("CardFace_QML"))
                continue;
            parts += object != &card && !object->inherits("QQmlComponentAttached");
            std::ranges::copy(object->children(), std::back_inserter(objects));
        }
        return parts;
    };
    // What the table's view holds when it is made, before its first frame.
    std::size_t cards = 0, shown = 0, faces = 0, stars = 0, bursts = 0, mostParts = 0;
    Owner watching(table.world.clock);
    watching.Listen(anna->navigator, &Navigator::opened, [&](Screen*) {
        if (anna.SceneName() != "Game")
            return;
        QQuickItem& root = *window.Get().contentItem();
        for (QQuickItem* card : ItemsOfType(root, "TableCard")) {
            ++cards;
            shown += card->isVisible();
            faces += !ItemsOfType(*card, "zarn::Picture").empty();
            mostParts = std::max(mostParts, partsOf(*card));
        }
        stars = ItemsOfType(root, "TrumpMark").size();
        bursts = ItemsOfType(root, "CrashMark").size();
    });
    window.Click("OnClickStart");
    ASSERT_TRUE(table.world.RunUntilScene(anna, "Game"));
    EXPECT_EQ(cards, 40U);
    EXPECT_LT(shown, 40U);
    EXPECT_EQ(faces, shown);
    EXPECT_LE(mostParts, 2U);
    EXPECT_EQ(stars, 0U);
    EXPECT_EQ(bursts, 0U);

    // Frame by frame through the deal and the auction, up to the first card played: whatever shows has its face.
    MatchManager& match = *table.At(0);
    QQuickItem& root = *window.Get().contentItem();
    std::size_t framesWithCards = 0;
    while (!HasFailure() && !match.Turn()->Playing()) {
        if (match.Turn()->Bidding())
            window.Click("OnClickPassa");
        table.world.Run(0.1);
        window.Settle(0.1);
        bool any = false;
        for (QQuickItem* card : ItemsOfType(root, "TableCard")) {
            if (card->isVisible() && card->opacity() > 0) {
                any = true;
                EXPECT_FALSE(ItemsOfType(*card, "zarn::Picture").empty()) << "a card shows without its face";
            }
        }
        framesWithCards += any;
    }
    EXPECT_GT(framesWithCards, 10U);
    // The trump is known: a star is made only for a card that shows one.
    table.world.Run(0.25);
    window.Settle(0);
    for (QQuickItem* star : ItemsOfType(root, "TrumpMark"))
        EXPECT_TRUE(star->property("shown").toBool());
}

TEST_F(TableSeats, TheirHiddenPartsAreMadeWhenFirstAskedForAndStillShowAndHideAsBefore)
{
    const auto named = [](QQuickItem& root, const QString& name) {
        return ItemsUnder(root, [&](const QQuickItem& item) { return item.objectName() == name; });
    };
    const auto shown = [](const std::vector<QQuickItem*>& items) {
        return std::ranges::count_if(items, [](const QQuickItem* item) { return item->isVisible(); });
    };
    // What the table's view holds when it is made, before its first frame.
    std::size_t rings = 0, flags = 0, chatFields = 0, takeButtons = 0, calledCards = 0, microphones = 0;
    Owner watching(table.world.clock);
    watching.Listen(anna->navigator, &Navigator::opened, [&](Screen*) {
        if (anna.SceneName() != "Game")
            return;
        QQuickItem& scene = *ItemsOfType(*window.Get().contentItem(), "TableScene").at(0);
        rings = ItemsOfType(scene, "TurnRing").size();
        flags = named(scene, "OnClickSegnala").size();
        chatFields = named(scene, "inputMessage").size();
        takeButtons = named(scene, "OnClickPrendi").size();
        // Her account has no voice, so the voice panel waits hidden.
        microphones = named(scene, "OnClickMicrofono").size();
        for (QQuickItem* seat : ItemsOfType(scene, "SeatView"))
            calledCards += ItemsOfType(*seat, "CardView").size();
    });
    window.Click("OnClickStart");
    ASSERT_TRUE(table.world.RunUntilScene(anna, "Game"));
    EXPECT_EQ(rings, 0U);
    EXPECT_EQ(flags, 0U);
    EXPECT_EQ(chatFields, 0U);
    EXPECT_EQ(takeButtons, 0U);
    EXPECT_EQ(calledCards, 0U);
    EXPECT_EQ(microphones, 0U);

    // Through the auction one ring at a time shows, round the seat that is to act, and each seat keeps its own.
    MatchManager& match = *table.At(0);
    QQuickItem& scene = *ItemsOfType(*window.Get().contentItem(), "TableScene").at(0);
    QQuickItem* called = nullptr;
    double calledAngle = 0;
    while (!HasFailure() && !match.Turn()->Playing()) {
        if (match.Turn()->Bidding())
            window.Click("OnClickPassa");
        table.world.Run(0.1);
        window.Settle(0.1);
        EXPECT_LE(shown(ItemsOfType(scene, "TurnRing")), 1);
        // The called card turns over as it first shows, as it did when it waited hidden face down.
        for (QQuickItem* seat : ItemsOfType(scene, "SeatView")) {
            for (QQuickItem* card : ItemsOfType(*seat, "CardView")) {
                if (!called && card->isVisible()) {
                    called = card;
                    calledAngle = card->property("angle").toDouble();
                }
            }
        }
    }
    EXPECT_GE(ItemsOfType(scene, "TurnRing").size(), 2U);
    ASSERT_TRUE(called);
    EXPECT_GT(calledAngle, 0);
    window.Settle(1);
    EXPECT_TRUE(called->isVisible());
    EXPECT_EQ(called->property("angle").toDouble(), 0);

    // The chat made at its first opening takes a line and closes; the line shows in a balloon made with it; the chat
    // opens again as it was made.
    window.Click("OnClickChat");
    window.Type("inputMessage", "Buona partita");
    window.Click("OnClickInvia");
    EXPECT_FALSE(window.IsVisible("inputMessage"));
    EXPECT_TRUE(window.Shows("Buona partita"));
    window.Click("OnClickChat");
    EXPECT_TRUE(window.IsVisible("inputMessage"));
    EXPECT_EQ(named(scene, "inputMessage").size(), 1U);
}

TEST_F(TableControls, TheSortButtonBringsTheLastSuitFirstAndComesRoundInFourPresses)
{
    ASSERT_TRUE(table.world.RunUntil([&] { return table.At(0)->Tavolo().partita.fase == Fase::Asta; }));
    const auto hand = [&] {
        std::map<int, int> byIndex;
        for (const QVariant& card : table.At(0)->Snapshot().toMap()["Cards"].toList()) {
            if (card.toMap()["Place"] == "Hand")
                byIndex[card.toMap()["Index"].toInt()] = card.toMap()["Id"].toInt();
        }
        std::vector<int> ids;
        for (const auto& [index, id] : byIndex)
            ids.push_back(id);
        return ids;
    };
    const auto suitOf = [](int id) { return (id - 1) % 4; };
    const std::vector<int> first = hand();
    ASSERT_EQ(first.size(), 8);
    std::set<int> suits;
    for (const int id : first)
        suits.insert(suitOf(id));
    ASSERT_EQ(suits.size(), 4) << "with a suit missing, one press in four changes nothing";

    std::vector<int> shown = first;
    for (int press = 1; press <= 4; ++press) {
        window.Click("OnClickOrder");
        std::vector<int> expected = shown;
        const auto lastSuit =
            std::ranges::find_if(expected, [&](int id) { return suitOf(id) == suitOf(shown.back()); });
        std::rotate(expected.begin(), lastSuit, expected.end());
        shown = hand();
        EXPECT_EQ(shown, expected) << "press " << press;
    }
    EXPECT_EQ(shown, first);
}

TEST_F(TableControls, AnAwayPlayerIsCoveredUntilHeIsBack)
{
    const auto inactive = [&](int position) {
        return table.At(0)->Snapshot().toMap()["Seats"].toList()[position].toMap()["Inactive"].toBool();
    };
    MemoryRoomConnector& link = test::World::RoomLink(*table.players[2]);
    link.SetReachable(false);
    link.Cut();
    ASSERT_TRUE(table.world.RunUntil([&] { return inactive(2); }, 10));
    table.world.Run(1);
    EXPECT_TRUE(inactive(2));
    EXPECT_FALSE(inactive(1) || inactive(3));
    window.Screenshot("table-away");

    link.SetReachable(true);
    EXPECT_TRUE(table.world.RunUntil([&] { return !inactive(2); }, 30));
}

TEST_F(TableControls, AReportAtTheTableCarriesWhatThePlayerWrote)
{
    Client& bruno = *table.players[1];
    for (const char* line : {"Ciao a tutti", "sei un xqzt"})
        bruno.Scene<Screen>()->Widget<ChatManager>()->OnClickInvia(line);
    table.world.Run(2);

    // Bruno sits at Anna's right.
    const Seat brunoSeat{1};
    const int position = [&] {
        for (int p = 1; p < SeatCount; ++p)
            if (NextSeat(table.At(0)->Tavolo().me, p) == brunoSeat)
                return p;
        return 0;
    }();
    ASSERT_EQ(position, 1);
    QQuickItem* face = nullptr;
    window.Settle();
    for (QQuickItem* item : window.FindAll("OnClickMenuButton"))
        if (item->mapToScene({}).x() > window.Get().width() * 0.75 && item->mapToScene({}).y() < 500)
            face = item;
    ASSERT_TRUE(face);
    window.Click(face);
    window.Screenshot("table-report-flag");
    // The flag stands beside the bids, never over one, however wide.
    for (QQuickItem* bid :
         ItemsUnder(*window.Get().contentItem(), [](const QQuickItem& item) { return item.objectName() == "Asta"; }))
        bid->setProperty("text", "118");
    window.Settle(0);
    const QRectF flag = window.Find("OnClickSegnala")->mapRectToScene(window.Find("OnClickSegnala")->boundingRect());
    ASSERT_THAT(window.FindAll("Asta"), testing::SizeIs(SeatCount));
    for (QQuickItem* bid : window.FindAll("Asta"))
        EXPECT_FALSE(flag.intersects(bid->mapRectToScene(bid->boundingRect())));
    window.Click("OnClickSegnala");
    EXPECT_TRUE(window.Shows("SEGNALA ABUSO CHAT"));
    window.Click("OnClickConferma");
    EXPECT_EQ(anna.http.LastFields("AddSegnalazione.php")["CHAT"], "Ciao a tutti;sei un xqzt");
    EXPECT_EQ(anna.http.LastFields("AddSegnalazione.php")["SEGNALATO_PLAYFABID"], bruno.Id());
}

/// All five play by script while Anna's window shows the table. The dealer's shuffle is seeded from the millisecond of
/// the clock, so the moment of the deal picks the hands.
struct ScriptedTableWindow : ClassicaTable {
    void Deal(int milliseconds)
    {
        table.world.clock.SetWallClock(table.world.clock.WallClock().addMSecs(milliseconds));
        // Slow enough for the test to press Anna's controls first.
        table.Script({.thinkSeconds = 1, .whims = 0, .naps = 0, .playsOn = false}, 0);
    }

    bool AwaitAnna(const std::function<bool(MatchManager&)>& condition)
    {
        const bool reached = table.world.RunUntil([&] { return table.At(0) && condition(*table.At(0)); }, 600);
        table.world.Run(0.05);
        return reached;
    }

    const Partita& Game(int seat = 0) { return table.At(seat)->Tavolo().partita; }
};

TEST_F(ScriptedTableWindow, ALayDownShowsTheCallersCardsOnTheTableAndGivesHimEveryPointLeft)
{
    // This deal makes Anna the caller, and by her sixth trick she holds every trump that is left.
    Deal(74);
    ASSERT_TRUE(AwaitAnna([](MatchManager& match) { return match.Turn()->Calamano(); }));
    ASSERT_EQ(Game().chiamante, Seat{0});
    const Partita before = Game();
    const std::vector<Carta> hand = before.CarteDi(Seat{0});
    int taken = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
        taken += before[Seat(seat)].punti;
    const int callerBefore = before[Seat{0}].punti;
    window.Click("OnClickCalamano");
    EXPECT_FALSE(window.IsVisible("OnClickCalamano"));

    ASSERT_TRUE(table.world.RunUntil([&] { return anna.Popup<RisultatoManager>() != nullptr; }));
    EXPECT_EQ(anna.Popup<RisultatoManager>()->property("carteChiamante").toList().size(), qsizetype(hand.size()));
    EXPECT_TRUE(window.IsVisible("PanelCarteChiamante"));
    EXPECT_FALSE(window.IsVisible("headline"));
    EXPECT_TRUE(window.Shows(anna->player.DisplayName + " scopre le sue carte"));
    window.Settle(3);
    window.Screenshot("table-laid-down");

    window.Click("OnClickCloseCarteChiamante");
    EXPECT_FALSE(window.IsVisible("PanelCarteChiamante"));
    EXPECT_TRUE(window.IsVisible("headline"));
    const GameReport report = table.PlayGame();
    EXPECT_THAT(report.violations, testing::IsEmpty());
    const Partita& seen = report.seen.partita;
    EXPECT_EQ(seen.epilogo, Epilogo::Calamano);
    EXPECT_EQ(seen.mani.size(), before.mani.size());
    EXPECT_EQ(seen[Seat{0}].punti, callerBefore + (120 - taken));
}

TEST_F(ScriptedTableWindow, APezzenteShowsInPlaceOfTheBidAndTheSameDealerDealsAgain)
{
    // This deal gives Anna a hand without a point.
    Deal(15466);
    ASSERT_TRUE(AwaitAnna([](MatchManager& match) { return match.Turn()->Pezzente(); }));
    const Partita before = Game();
    window.Settle(0.5);
    window.Screenshot("table-pezzente");
    window.Click("OnClickPezzente");

    ASSERT_TRUE(table.world.RunUntil([&] { return Game().fase == Fase::Asta && Game().mazzo != before.mazzo; }));
    EXPECT_EQ(Game().dealer, before.dealer);
    EXPECT_THAT(anna.toasts, testing::Contains("Giocatore senza punti"));
    for (int seat = 1; seat < SeatCount; ++seat)
        EXPECT_EQ(Game(seat).mazzo, Game().mazzo) << seat;
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, TableWindow, testing::ValuesIn(FivePlayerVariants),
                         [](const auto& test) { return NameOf(test.param).toStdString(); });

} // namespace
} // namespace zarn::test
