/*
 * Tests the card rules and the deck pictures. The first tests call the rules directly with card
 * ids: who wins a trick, and which texts are accepted as a deck order. The last one runs a whole
 * client in a World and follows its deck sheet through download, storage and failure, with the
 * client's HTTP and files replaced by test doubles.
 */
#include "rules/deck_order.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

std::vector<Carta> Ids(std::initializer_list<int> ids)
{
    std::vector<Carta> cards;
    for (const int id : ids)
        cards.push_back(Carta::FromId(id).value());
    return cards;
}

TEST(Trick, GoesToTheHighestTrumpOrElseTheHighestCardOfTheSuitLed)
{
    // The winner is a position in the trick, counted from 0, with the first card leading. In these
    // cases 1, 5 and 9 are the ace, three and king of one suit and 37 a low card of it, while 2,
    // 6, 34 and 38 are Coppe. In the last case 34 beats the earlier trump 38, so the answer is 3.
    const struct {
        const char* name;
        std::vector<Carta> trick;
        std::optional<Seme> briscola;
        std::size_t winner;
    } cases[] = {
        {"the ace over the three", Ids({5, 1}), std::nullopt, 1},
        {"the three over the king", Ids({5, 9}), Seme::Coppe, 0},
        {"an ace of another suit", Ids({37, 2}), std::nullopt, 0},
        {"the lowest trump", Ids({1, 38}), Seme::Coppe, 1},
        {"a lower trump after a higher", Ids({1, 6, 38, 5, 3}), Seme::Coppe, 1},
        {"a higher trump after a lower", Ids({1, 38, 5, 34, 4}), Seme::Coppe, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinnerOf(c.trick, c.briscola), c.winner) << c.name;
}

TEST(DeckOrder, HoldsTheCardsInPlayOnceEachAndNothingElseIsAccepted)
{
    const QDateTime now(QDate(2026, 6, 10), QTime(12, 0, 0, 123), Qt::UTC);
    for (const int count : {35, 40}) {
        Shuffler deck;
        const DeckOrder first = deck.GetRandomSequenza(count, now);
        EXPECT_EQ(DeckOrderFromString(CardsToString(first), count), first);
        // The total is 120 with 35 cards as with 40, so the five left out must carry no points.
        EXPECT_EQ(PuntiOf(first), 120);
        // The same moment must not give the same shuffle twice.
        EXPECT_NE(deck.GetRandomSequenza(count, now), first);
    }
    EXPECT_TRUE(DeckOrderFromString("2;3;1;", 3));
    // For three cards, each of 1 to 3 must occur once and be closed by a semicolon, the last one
    // included.
    for (const char* text : {"", "2;3;1", "2;2;1;", "2;4;1;", "2;x;1;", "0;2;1;", "2;3;1;4;"})
        EXPECT_FALSE(DeckOrderFromString(text, 3)) << text;
}

TEST(Mazzo, DownloadsItsSheetOnceAndKeepsThePicturesWhenAnotherCannotBeHad)
{
    World world;
    Client& client = world.AddPlayer("Anna");
    world.SignInAgain(client);
    // The second sign-in takes the sheet from the client's files.
    EXPECT_EQ(client.http.Sent("Siciliane.png").size(), 1);

    Mazzo& mazzo = client.GetApp().cards.mazzo;
    const QVariantList siciliane = mazzo.Pictures();
    ASSERT_EQ(siciliane.size(), 41);
    for (int id = 0; id <= 40; ++id) {
        EXPECT_EQ(siciliane[id].value<QImage>().pixelColor(80, 128).alpha(), 255) << id;
        EXPECT_EQ(siciliane.count(siciliane[id]), 1) << id;
    }

    // The reply has status 200 but only the first 5000 bytes of a sheet, so success of the request
    // alone is not enough to replace or store anything.
    client.http.Answer("Poker.png", {200, client.files.Read("Siciliane.png")->left(5000)});
    for (const char* nome : {"Poker", "../preferences"}) {
        client->player.Preferenze.NomeMazzo = nome;
        mazzo.Load();
        world.Run(1);
        EXPECT_TRUE(mazzo.Pictures() == siciliane) << nome;
    }
    EXPECT_FALSE(client.files.Read("Poker.png"));

    // A damaged file is fetched again.
    client.files.contents["Sarde.png"] = "damaged";
    client->player.Preferenze.NomeMazzo = "Sarde";
    mazzo.Load();
    world.Run(1);
    EXPECT_FALSE(mazzo.Pictures()[1].value<QImage>().isNull());
    // Shows that the new sheet took over, since a failed load would have kept the old pictures.
    EXPECT_FALSE(mazzo.Pictures() == siciliane);
}

} // namespace
} // namespace zarn::test
