/*
 * Checks two chat filters from the outside. IsBadMessage looks for forbidden fragments, while the
 * client's dictionary passes a line only when it knows all of its words. The CleanChat fixture
 * puts a word file among the client's files, loads it and asks for a verdict, so each IsClean call
 * replaces the words of the one before. The last test lets the client fetch its files over HTTP
 * instead.
 */
#include "community/chat/bad_words.h"
#include "support/client/world.h"
#include "support/expected_warning.h"

namespace zarn::test {
namespace {

TEST(WordFilter, AForbiddenFragmentIsFoundAcrossBlanksPunctuationAndCase)
{
    // Letters join across word borders: "la b!" reads as "lab", which holds "ab" although the
    // entry is written "AB".
    const struct {
        std::vector<QString> forbidden;
        const char* line;
        bool bad;
    } cases[] = {
        {{"ab"}, "a, B", true},
        {{"AB"}, "la b!", true},
        {{"xqzt"}, "che X.q'z;t sei", true},
        {{"xqzt"}, "ciao a tutti", false},
        {{}, "xqzt", false},
        {{"ab", ""}, "ciao", true}, // an empty entry matches every line
        {{"ab"}, "", false},
    };
    for (const auto& [forbidden, line, bad] : cases)
        EXPECT_EQ(IsBadMessage(line, {forbidden}), bad) << line;
}

struct CleanChat : testing::Test {
    bool IsClean(const char* words, const QString& chat)
    {
        // The file has to be in place before the load, or the client would have no local copy to
        // read.
        client.files.contents["Dizionario/prova.txt"] = words;
        client->dictionary.LoadDizionario({.FileName = "prova.txt"});
        return client->dictionary.IsChatPulita(chat);
    }

    World world;
    // Stays below world, because members are initialised in the order of their declaration.
    Client& client = world.AddPlayer("Anna");
};

TEST_F(CleanChat, OnlyDictionaryWordsAndNumbersAreClean)
{
    const struct {
        const char* chat;
        bool clean;
    } cases[] = {
        {"ciao, bella partita! 61", true},
        {"l'amico", true}, // the elided article stands as a word of its own
        {"-12 7", true},
        {"ciao xqzt", false},
        {"ciao  bella", false}, // the empty word between two blanks is no word of the dictionary
        {"", false},
        {"ciao;bella", false}, // two lines of a report run into one word
    };
    // The carriage return after PARTITA must not stick to the word, or the first case would fail.
    for (const auto& [chat, clean] : cases)
        EXPECT_EQ(IsClean("CIAO BELLA PARTITA\r L AMICO", chat), clean) << chat;
    // With no words loaded, only the number rule can pass these two ends of the 32-bit range.
    EXPECT_TRUE(IsClean("", "2147483647 -2147483648"));
    EXPECT_FALSE(IsClean("", "2147483648")) << "beyond a 32-bit integer it is a word";
}

TEST_F(CleanChat, AnotherDictionaryReplacesTheWordsUnlessItsDownloadFails)
{
    ASSERT_TRUE(IsClean("CIAO BELLA", "ciao"));
    EXPECT_FALSE(IsClean("", "ciao")) << "an empty dictionary holds no word";
    // Leaves PARTITA as the loaded dictionary, which the failed download below must not disturb.
    EXPECT_TRUE(IsClean("PARTITA", "partita"));

    // The body holds a valid word on purpose: "ciao" must stay unknown, which shows that the body
    // of an error is not taken as words.
    client.http.Answer("nuovo.txt", {500, "CIAO"});
    {
        const ExpectedWarning logged("Dizionario/nuovo.txt could not be downloaded: HTTP 500");
        client->dictionary.LoadDizionario({.FileName = "nuovo.txt"});
        world.Run(1);
    }
    // Without this the two checks below would also hold if no request had gone out.
    ASSERT_EQ(client.http.Sent("nuovo.txt").size(), 1);
    EXPECT_TRUE(client->dictionary.IsChatPulita("partita"));
    EXPECT_FALSE(client->dictionary.IsChatPulita("ciao"));

    client.http.Answer("vuoto.txt", {200, ""});
    client->dictionary.LoadDizionario({.FileName = "vuoto.txt"});
    world.Run(1);
    ASSERT_TRUE(client.files.Read("Dizionario/vuoto.txt"));
    EXPECT_FALSE(client->dictionary.IsChatPulita("partita")) << "an empty download is a dictionary all the same";
}

} // namespace
} // namespace zarn::test
