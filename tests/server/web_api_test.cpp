/*
 * Sends requests to the web scripts, the backend calls and the public files, and checks both the
 * reply and what is stored. Snapshot() gives the stored records as lines of text, so a test takes
 * one before a request and compares it afterwards to prove that a refusal left nothing behind. The
 * fixture signs up Anna and Bruno and sends his friend request before each test. Most tests start
 * from a request that is accepted and change one thing in it: the ticket, a field, the size or the
 * number of repetitions.
 */
#include "core/records/social_records.h"
#include "server/webapi/site_files.h"
#include "server_fixture.h"

#include <QRegularExpression>

namespace zarn::test {
namespace {

const QString AddGames = "/ZARN/Api/Statistiche/Add.php";
// Takes totals, such as 7 games started, where AddGames takes steps and refuses a 2.
const QString SetGames = "/ZARN/Api/Statistiche/Aggiorna.php";
const QString GetGames = "/ZARN/Api/Statistiche/Get.php";
const QString SaveObjectives = "/ZARN/Api/Users/SaveObbiettivi.php";
const QString LoadObjectives = "/ZARN/Api/Users/LoadObbiettivi.php";
const QString AddFriend = "/ZARN/Api/Amici/AddAmico.php";
const QString GetFriendList = "/ZARN/Api/Amici/GetListaAmici.php";
const QString WriteEvent = "/ZARN/Api/Match/WriteEvent.php";

// The values go in as given, so a test can pass an id or a variant that the server must refuse.
// The text Monte and the single VITTORIE field also serve the malformed bodies below, which
// replace the one and repeat the other.
Form Games(const QString& id, int started, int won, const QString& variante = "Monte")
{
    return {{"PLAYFABID", id}, {"VARIANTE", variante}, {"MODALITA", "Hard"}, {"INIZIATE", started}, {"VITTORIE", won}};
}

// An event with all its fields, so that a refusal can come only from what the test varies: the
// player, the title or the table.
Form Event(const QString& id, const QString& title, const QString& table = "table")
{
    Form form{{"PLAYFABID", id},   {"DISPLAYNAME", "x"}, {"TITOLO", title},
              {"IDTAVOLO", table}, {"VARIANTE", ""},     {"MODALITA", ""}};
    for (const char* number :
         {"IDMATCH", "GEMME", "CHIPS", "GETTONI", "GEMME_ATTUALI", "CHIPS_ATTUALI", "GETTONI_ATTUALI"})
        form.emplace_back(number, -1);
    return form;
}

// The order of the members matters: the friend request is sent while they are initialised and
// needs the ids of both players.
class WebApi : public ServerFixture {
protected:
    const Caller anna = SignUp("Anna");
    const Caller bruno = SignUp("Bruno");
    /// Lets Anna write their friendship.
    const HttpResponse brunoAsks = Post(bruno, "/ZARN/Api/Amici/InviaRichiestaAmicizia.php",
                                        {{"MITTENTE_PLAYFABID", bruno.id}, {"DESTINATARIO_PLAYFABID", anna.id}});
};

TEST_F(WebApi, EveryScriptActsOnlyForTheTicketsPlayer)
{
    // Signed up before the first snapshot, so that her own records do not count as a change. Her
    // ticket is valid, but it is not Anna's.
    const Caller stranger = SignUp("Carla");
    // These only build the requests, so that the same one can be sent again under each identity.
    const auto get = [](const QString& path, const Form& form) { return GetRequest(ServerAddress + path, form); };
    const auto post = [](const QString& path, const Form& form) { return PostRequest(ServerAddress + path, form); };
    const std::vector<HttpRequest> requests{
        post("/ZARN/Api/Users/Login2.php", {{"UUID", "u"},
                                            {"PLAYFABID", anna.id},
                                            {"DISPLAYNAME", ""},
                                            {"GEMME", 1},
                                            {"CHIPS", 2},
                                            {"SO", "Debian"},
                                            {"VERSIONE", "4302"},
                                            {"AVATAR_URL", "{}"},
                                            {"STATISTICHE", "{}"}}),
        post("/ZARN/Api/Users/SaveLogin.php", {{"MASTER_CUSTOMID", "u"},
                                               {"MASTER_PLAYFABID", anna.id},
                                               {"MASTER_DISPLAYNAME", "Anna"},
                                               {"PLAYFABID", stranger.id},
                                               {"DISPLAYNAME", ""},
                                               {"CUSTOMID", "u"}}),
        post(SaveObjectives, {{"PLAYFABID", anna.id}, {"DATA", "04-03-2026"}}),
        get(LoadObjectives, {{"PLAYFABID", anna.id}, {"DATA", "04-03-2026"}}),
        post(AddGames, Games(anna.id, 1, 0)),
        post(SetGames, Games(anna.id, 7, 3)),
        get(GetGames, {{"PLAYFABID", anna.id}}),
        post(WriteEvent, Event(anna.id, "VITTORIA")),
        post("/ZARN/Api/Match/WriteError.php", Event(anna.id, "VITTORIA")),
        post(AddFriend, {{"PLAYFABID", anna.id}, {"FRIEND_PLAYFABID", bruno.id}}),
        get(GetFriendList, {{"PLAYFABID", anna.id}}),
    };
    // The snapshot is taken anew for each request, since those accepted before it have already
    // changed the records.
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.url.path().toStdString());
        const QStringList before = Snapshot();
        // No ticket and a forged one with Anna's true id both give 401. A valid ticket of another
        // player gives 403, as the server knows who asks but does not let her act for Anna.
        EXPECT_EQ(Send({}, request).status, 401);
        EXPECT_EQ(Send({anna.id, "forged"}, request).status, 401);
        EXPECT_EQ(Send(stranger, request).status, 403);
        EXPECT_EQ(Snapshot(), before);
        // The owner comes last, so the comparison after it shows only what the accepted request
        // wrote.
        EXPECT_EQ(Send(anna, request).status, 200);
        // The server counts the games and the objectives itself: a client's counts are taken and change nothing.
        const bool ignored = QStringList{AddGames, SetGames, SaveObjectives}.contains(request.url.path());
        EXPECT_EQ(Snapshot() != before, request.method == "POST" && !ignored);
    }
}

TEST_F(WebApi, ALoginKeepsEveryFieldButTheDeviceInClear)
{
    ASSERT_TRUE(Post(anna, "/ZARN/Api/Users/Login2.php",
                     {{"UUID", "device of Anna"},
                      {"PLAYFABID", anna.id},
                      {"DISPLAYNAME", "Annamaria Rossi"},
                      {"GEMME", 123456789},
                      {"CHIPS", 987654321},
                      {"SO", "Android 14"},
                      {"VERSIONE", "4302"},
                      {"AVATAR_URL", R"({"Custom":true,"Player":"Beppe","Team":""})"},
                      {"STATISTICHE", "{}"}})
                    .Ok());
    ASSERT_TRUE(Post(anna, "/ZARN/Api/Users/SaveLogin.php",
                     {{"MASTER_CUSTOMID", "device of Anna"},
                      {"MASTER_PLAYFABID", anna.id},
                      {"MASTER_DISPLAYNAME", "Annamaria Rossi"},
                      {"PLAYFABID", bruno.id},
                      {"DISPLAYNAME", "Brunello"},
                      {"CUSTOMID", "device of Bruno"}})
                    .Ok());
    // Keeps only the lines of the two login tables, since the names may also stand in other
    // records.
    const QString logins = Snapshot().filter(QRegularExpression("^(last|device)_logins: ")).join(u'\n');
    for (const char* kept : {"123456789", "987654321", "Android 14", "4302", "Beppe", "Brunello"})
        EXPECT_TRUE(logins.contains(kept)) << kept;
    // Each of the two requests sends the full name once, so a count of 1 would mean that one of
    // them lost it.
    EXPECT_EQ(logins.count("Annamaria Rossi"), 2);
    // Both device ids begin with these words. The table's own name, device_logins, has an
    // underscore and does not match.
    EXPECT_FALSE(logins.contains("device of"));
}

TEST_F(WebApi, BadInputIsRefusedWithAReasonAndChangesNothing)
{
    // Sends the type and the bytes exactly as given, for bodies that the form helpers would never
    // produce.
    const auto raw = [](const QString& path, const QByteArray& type, const QByteArray& body) {
        return HttpRequest{"POST", QUrl(ServerAddress + path), {{"content-type", type}}, body};
    };
    const auto games = [](const Form& form) { return PostRequest(ServerAddress + AddGames, form); };
    // A valid body to which the cases below add a single fault, so that the reason in the reply
    // can only be that fault.
    const HttpRequest good = games(Games(anna.id, 1, 0));
    const QByteArray form = server::HeaderOf(good, "content-type");
    HttpRequest cutShort =
        MultipartRequest(ServerAddress + AddGames, Games(anna.id, 1, 0), {"F", "f", "image/png", "x"});
    // Without its last ten bytes the body breaks off inside the closing boundary, so the form
    // never ends.
    cutShort.body.chop(10);

    // Each case holds the request, its status and a part of the reason. The reason tells apart the
    // many cases that share the status 400.
    const std::vector<std::tuple<HttpRequest, int, const char*>> cases{
        {games(Games("' OR '1'='1", 1, 0)), 400, "CAMPO PLAYFABID NON È UN ID GIOCATORE"},
        {games(Games(anna.id, 1, 0, "Monte'; DROP TABLE players; --")), 400, "VARIANTE"},
        {games(Games(anna.id, 1, 0, "Null")), 400, "VARIANTE"},
        {games(Games(anna.id, 1, 0, QString(201, u'x'))), 400, "CAMPO VARIANTE TROPPO LUNGO"},
        {games(Games(anna.id, 2, 0)), 400, "CAMPO INIZIATE DEVE ESSERE DA -1 A 1"},
        {games({{"PLAYFABID", anna.id}}), 400, "MANCANTE"},
        {raw(AddGames, form, good.body + "&VITTORIE=1"), 400, "CAMPO VITTORIE RIPETUTO"},
        {raw(AddGames, form, good.body + "&X=%zz"), 400, "% NON VALIDO"},
        {raw(AddGames, form, good.body + "&X"), 400, "CAMPO SENZA VALORE"},
        {raw(AddGames, form, QByteArray(good.body).replace("Monte", "%FF")), 400, "CAMPO VARIANTE NON È TESTO"},
        {raw(AddGames, "application/json", "{}"), 400, "NON È UN MODULO"},
        {raw(AddGames, "multipart/form-data", "--\r\n"), 400, "BOUNDARY"},
        {cutShort, 400, "INCOMPLETO"},
        {raw(AddGames, form, QByteArray(server::MaxBodySize + 1, 'x')), 413, "TROPPO GRANDE"},
        {GetRequest(ServerAddress + AddGames), 405, "USA POST"},
        {PostRequest(ServerAddress + SaveObjectives, {{"PLAYFABID", anna.id}, {"DATA", "31-02-2026"}}), 400, "DATA"},
        {raw("/backend/SetDisplayName", "", R"({"DisplayName":)"), 400, "JSON NON VALIDO"},
        {raw("/backend/SetDisplayName", "", R"({"DisplayName":7})"), 400, "NON È UN SetDisplayName"},
        {raw("/backend/RunFunction", "", QByteArray(10000, '[')), 400, "JSON NON VALIDO"},
        {raw("/backend/Unknown", "", "{}"), 404, "NON TROVATO"},
        {GetRequest(ServerAddress + QString("/../config/server.json")), 400, "INDIRIZZO NON VALIDO"},
        {GetRequest(ServerAddress + QString("/ZARN/%2e%2e%2f%2E%2E/config/server.json")), 400, "INDIRIZZO NON VALIDO"},
        {GetRequest(ServerAddress + QString("//etc/passwd")), 404, "NON TROVATO"},
        {GetRequest(ServerAddress + QString("/ZARN/Dizionario")), 404, "NON TROVATO"},
    };
    // One snapshot covers all the cases, as none of them may write anything.
    const QStringList before = Snapshot();
    for (const auto& [request, status, reason] : cases) {
        // Sent with Anna's valid ticket, so no case can pass merely because the caller was
        // refused.
        const HttpResponse response = Send(anna, request);
        EXPECT_EQ(response.status, status) << reason;
        EXPECT_THAT(response.body.toStdString(), testing::HasSubstr(reason));
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST(Fields, ArriveIntactByEveryEncoding)
{
    // Characters that have a meaning of their own in some encoding: & and = separate fields, +
    // stands for a space, # starts a fragment in an address, and %41 would turn into A if it were
    // decoded twice.
    const QString text = "a&b=c+d %41 \"é\" 'ü';\r\n#";
    const Form form{{"TEXT", text}, {"EMPTY", ""}};
    // The length is given because the bytes hold a zero, at which a plain C string would end. The
    // last line looks like a form boundary, so code that took it for one would cut the picture
    // short.
    const QByteArray picture("\x89PNG\r\n\r\n\0--zarn-form-boundary-0\r\n", 33);
    const HttpRequest upload = MultipartRequest(ServerAddress, form, {"FILE", "a.png", "image/png", picture});
    // The same fields travel in the address, in a form body and in a multipart body, and must read
    // the same from all three. The empty field must arrive too.
    for (const HttpRequest& request : {GetRequest(ServerAddress, form), PostRequest(ServerAddress, form), upload}) {
        const auto fields = server::Fields::Of(request);
        EXPECT_EQ(fields.Text("TEXT"), text);
        EXPECT_EQ(fields.Text("EMPTY"), "");
    }
    EXPECT_EQ(server::Fields::Of(upload).Bytes("FILE", 100), picture);
}

TEST_F(WebApi, OnlyTheMasterPostsALeaversRecord)
{
    const QString title = "PERDI PER ABBANDONO";
    // The room service names Anna as the master and Bruno as one who left. Both facts are needed
    // for the one post that is accepted.
    rooms.tables.push_back({.id = "table", .master = anna.id, .left = {bruno.id}});
    EXPECT_EQ(Post(anna, WriteEvent, Event(bruno.id, title)).status, 200);
    // Each refusal changes one condition: another title, a table that the rooms do not list, or a
    // poster who is not the master.
    EXPECT_EQ(Post(anna, WriteEvent, Event(bruno.id, "VITTORIA")).status, 403);
    EXPECT_EQ(Post(anna, WriteEvent, Event(bruno.id, title, "another")).status, 403);
    EXPECT_EQ(Post(SignUp("Carla"), WriteEvent, Event(bruno.id, title)).status, 403);
}

TEST_F(WebApi, EitherFriendWritesAFriendship)
{
    // Always sent by Anna, so a call with Bruno as `player` writes his side of the friendship with
    // her ticket.
    const auto add = [&](const QString& player, const QString& other) {
        return Post(anna, AddFriend, {{"PLAYFABID", player}, {"FRIEND_PLAYFABID", other}}).status;
    };
    // His request is already there from the fixture, but a request alone makes no friendship.
    EXPECT_EQ(Get(bruno, GetFriendList, {{"PLAYFABID", bruno.id}}).body, "[]");
    EXPECT_EQ(add(anna.id, anna.id), 400);
    EXPECT_EQ(add(anna.id, "0123456789ABCDEF"), 404);
    EXPECT_EQ(add(anna.id, bruno.id), 200);
    EXPECT_EQ(add(bruno.id, anna.id), 200);
    // Adding the same friend twice is accepted, and the comparison of the whole list below proves
    // that it leaves only one entry.
    EXPECT_EQ(add(bruno.id, anna.id), 200);

    const AmicoDataModel expected{anna.id, "Anna", ToJson(AvatarImageUrl{.Player = DefaultAvatar}), true, true};
    EXPECT_EQ(Get(bruno, GetFriendList, {{"PLAYFABID", bruno.id}}).Text(), ToJson(std::vector{expected}));
    // The backend call reads the same friendship that the scripts wrote.
    EXPECT_EQ(Read<FriendsReply>(Ask(anna, GetFriends{})).Friends.at(0).DisplayName, "Bruno");
}

TEST_F(WebApi, FilesNeedNoTicket)
{
    EXPECT_THAT(Read<BadNickListClass>(Get({}, "/ZARN/BadNick.txt")).Items, testing::Contains("STAFF"));
    // The spaces on both sides make this match the whole word and not a part of a longer one.
    EXPECT_TRUE(Get({}, "/ZARN/Dizionario/0001.txt").body.contains(" BRISCOLA "));

    const QString path = "/ZARN/CustomAvatar/" + anna.id + ".png";
    // Six bytes with a zero among them, so the length is given, and the comparison shows that the
    // file is served byte for byte.
    const QByteArray picture("\x89PNG\0\xff", 6);
    server::PublishFile(server.Get().db, anna.id, path, picture);
    EXPECT_EQ(Get({}, path).body, picture);
    // The same address must stop working at once, so nothing may go on serving an earlier copy.
    server::WithdrawFile(server.Get().db, path);
    EXPECT_EQ(Get({}, path).status, 404);
}

TEST_F(WebApi, EveryListedAvatarIsAPicture)
{
    const QStringList names = Post(anna, "/ZARN/Avatar/AvatarList.php").Text().split(u';');
    EXPECT_EQ(names.first(), DefaultAvatar);
    // Every name offered must work twice: as a picture that can be fetched and as an avatar that
    // the server lets a player choose.
    for (const QString& name : names) {
        EXPECT_EQ(Get({}, "/ZARN/Avatar/" + name).contentType, "image/png") << name.toStdString();
        EXPECT_TRUE(Ask(anna, SetAvatarUrl{ToJson(AvatarImageUrl{.Player = name})}).Ok()) << name.toStdString();
    }
}

TEST_F(WebApi, EveryRecordThatAPlayerMakesHasASizeLimitAndADailyCount)
{
    const Form names{{"PLAYFABID", anna.id}, {"DISPLAYNAME", "Anna"}};
    // Puts the player's id and name, which several scripts need, in front of the case's own
    // fields.
    const auto with = [&](Form form) {
        form.insert(form.begin(), names.begin(), names.end());
        return form;
    };
    // A path with a form that is accepted, the field to blow up for the size check, and the least
    // number of posts that a day must allow.
    struct Case {
        QString path;
        Form form;
        QString bulkyField;
        /// What an honest player may well send in a day.
        int honestDay;
    };
    const std::vector<Case> cases{
        {"/ZARN/Api/Segnalazioni/AddSegnalazione.php",
         {{"SEGNALANTE_PLAYFABID", anna.id},
          {"SEGNALATO_PLAYFABID", bruno.id},
          {"ID_TAVOLO", "table"},
          {"ID_MATCH", 1},
          {"CHAT", "brutte parole"}},
         "CHAT",
         10},
        {"/ZARN/Api/Segnalazioni/SaveChat.php",
         with({{"VARIANTE", "Monte"}, {"MODALITA", "Hard"}, {"IDTAVOLO", "table"}, {"CHAT", "ciao a tutti"}}), "CHAT",
         1000},
        {WriteEvent, Event(anna.id, "VITTORIA"), "DISPLAYNAME", 1000},
        {"/ZARN/Api/Ricompense/AddVideo.php", with({{"ADVIDEO", "Free Coin"}, {"QUANTITA", 10}, {"BILANCIO", 100}}),
         "ADVIDEO", 100},
        {"/ZARN/Api/Acquisti/Acquisti.php",
         with({{"NEGOZIO", "trial"},
               {"PRODOTTO", "gemme_100"},
               {"ID_ACQUISTO", "receipt"},
               {"GETTONIATTUALI", 0},
               {"GETTONI_ACQUISTATI", 100},
               {"PREZZO", "0.99"},
               {"VERIFICATO", 1}}),
         "PRODOTTO", 20},
        // Each account that has signed in on the device, at every sign-in, under any id.
        {"/ZARN/Api/Users/SaveLogin.php",
         {{"MASTER_PLAYFABID", anna.id},
          {"MASTER_CUSTOMID", "device"},
          {"MASTER_DISPLAYNAME", "Anna"},
          {"PLAYFABID", "0123456789ABCDEF"},
          {"DISPLAYNAME", "Vecchio"},
          {"CUSTOMID", "old device"}},
         "DISPLAYNAME",
         100},
        {"/ZARN/Api/Amici/InviaRichiestaAmicizia.php",
         {{"MITTENTE_PLAYFABID", anna.id}, {"DESTINATARIO_PLAYFABID", bruno.id}},
         "MITTENTE_PLAYFABID",
         50},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        Form bulky = test.form;
        // Only the one field grows, to 70000 letters, and the rest stays valid. In the last case
        // that field is the sender's id, so the size must be judged before the id.
        for (auto& [name, value] : bulky) {
            if (name == test.bulkyField)
                value = QString(70'000, u'x');
        }
        QStringList before = Snapshot();
        EXPECT_EQ(Post(anna, test.path, bulky).status, 413);
        EXPECT_EQ(Snapshot(), before);

        int accepted = 0;
        HttpResponse response;
        // The reply is kept in the condition, so after the loop it is the first refusal. The bound
        // of 100000 only ends the loop if no limit exists, and then the check for 429 fails, since
        // the last reply was accepted.
        while ((response = Post(anna, test.path, test.form)).Ok() && accepted < 100'000)
            ++accepted;
        // The limit may lie above this number but not below it: 10 reports a day must pass, or
        // 1000 chats.
        EXPECT_GE(accepted, test.honestDay);
        EXPECT_EQ(response.status, 429) << response.body.toStdString();
        // Taken again, because the accepted posts have changed the records since the first
        // snapshot.
        before = Snapshot();
        EXPECT_EQ(Post(anna, test.path, test.form).status, 429);
        EXPECT_EQ(Snapshot(), before) << "nothing is stored, and the refusal is not counted either";
    }
    // Every count is used up by now, so a post that passes after this step shows that its count
    // began anew with the day.
    clock.SetWallClock(clock.WallClock().addDays(1));
    for (const Case& test : cases)
        EXPECT_TRUE(Post(anna, test.path, test.form).Ok()) << "a new day, a new count: " << test.path.toStdString();
}

} // namespace
} // namespace zarn::test
