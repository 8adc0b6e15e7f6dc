/*
 * Keeps news items in one table, where a row without a player is for everybody and a row with one
 * is for that player alone. The operator posts and removes items by command, and clients fetch the
 * newest through OnGetTitleNews.
 */
#include "platform/wire/news_messages.h"
#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr int MostNews = 100;
constexpr qsizetype LongestMessage = 5000;

// AUTOINCREMENT keeps the id of a removed item from being given to a later one, and a player's own
// news goes with the player.
constexpr char Tables[] = R"(
    CREATE TABLE news (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        posted TEXT NOT NULL,
        player TEXT REFERENCES players ON DELETE CASCADE))";

TitleNewsReply OnGetTitleNews(Call& call, const GetTitleNews& request)
{
    // SQLite reads a negative LIMIT as no limit, so the clamp matters at both ends: -1 becomes 0
    // and returns nothing, 500 becomes 100.
    return {call.db.All<TitleNewsItem>(
        "SELECT id, title, body, posted FROM news WHERE player IS NULL OR player = ? ORDER BY id DESC LIMIT ?",
        call.player, std::clamp(request.Count, 0, MostNews))};
}

QString PostNews(Call& call)
{
    const Fields& words = call.fields;
    const auto player = words.Has("PLAYER") ? std::optional(PlayerNamedIn(call)) : std::nullopt;
    const BodyNewsJson body{player.value_or(QString()), words.Text("MESSAGE", LongestMessage),
                            words.Has("LINK") ? words.Text("LINK", LongestMessage) : QString()};
    // The NULL lets SQLite choose the id, which the reply passes on for use with remove-news.
    const auto id = call.db.One<int>("INSERT INTO news VALUES (NULL, ?, ?, ?, ?) RETURNING id", words.Text("TITLE"),
                                     ToJson(body), call.now, player);
    return QString("Posted as news %1").arg(id.value());
}

QString RemoveNews(Call& call)
{
    Require(call.db.Run("DELETE FROM news WHERE id = ?", call.fields.Int("ID")) > 0, "There is no such news");
    return "Removed";
}

} // namespace

void AddNews(Services& services)
{
    services.db.Migrate("news", {Tables});
    services.routes.Operation(OnGetTitleNews);
    services.admin.Add("news TITLE MESSAGE [LINK] [PLAYER]",
                       "Posts a news item, for everybody or for one player. LINK may be \"\".", PostNews);
    services.admin.Add("remove-news ID", "Takes a news item back.", RemoveNews);
}

} // namespace zarn::server
