/*
 * Fetches the title news, keeps them newest first and builds the player's view of them on request.
 * The read marks live in the device's preferences and not in the list, so Entries() joins the two
 * on each call, and a new mark needs only the changed signal to reach the screens.
 */
#include "shell/news/news_feed.h"

namespace zarn {
namespace {

constexpr char Read[] = "Non Mostrare";
constexpr char Unread[] = "Mostra";

QString ReadStateKey(const QString& newsId)
{
    return "News:" + newsId;
}

} // namespace

Future<bool> NewsFeed::GetNews()
{
    return core_.backend.Call(GetTitleNews{}).Then(this, [this](const BackendResult<TitleNewsReply>& result) {
        // A failure leaves the earlier list and giaVisto_ as they were, so the news button tries
        // again at its next start.
        if (!result)
            return false;
        giaVisto_ = true;
        listaNews_ = result->News;
        // The stable sort keeps the backend's order among news with the same timestamp.
        std::ranges::stable_sort(listaNews_, std::greater(), &TitleNewsItem::Timestamp);
        emit changed();
        return true;
    });
}

std::vector<NewsEntry> NewsFeed::Entries() const
{
    std::vector<NewsEntry> entries;
    for (const TitleNewsItem& news : listaNews_) {
        // A body that does not parse as the expected JSON is shown whole as the message.
        const auto body = FromJson<BodyNewsJson>(news.Body).value_or(BodyNewsJson{.Message = news.Body});
        if (!body.PlayFabId.isEmpty() && body.PlayFabId != core_.player.Id())
            continue;
        // Only the exact read mark counts, so a news marked with any other text is unread.
        entries.push_back({news.NewsId, news.Timestamp.toString("dd/MM/yyyy"), news.Title.toUpper(), body.Message,
                           body.Link, core_.preferences.Text(ReadStateKey(news.NewsId)) == Read});
    }
    return entries;
}

int NewsFeed::DaLeggere() const
{
    // Counts the filtered entries, so news addressed to another player do not raise the number.
    return int(std::ranges::count(Entries(), false, &NewsEntry::Letta));
}

void NewsFeed::SetLetta(const QString& newsId, bool letta)
{
    core_.preferences.Set(ReadStateKey(newsId), letta ? Read : Unread);
    emit changed();
}

} // namespace zarn
