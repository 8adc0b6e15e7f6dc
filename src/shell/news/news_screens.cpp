/*
 * Joins the news feed to the menu button, the list and the reader. Closing the reader writes the
 * read mark into the feed, whose changed signal then refreshes both the button's count and an open
 * list.
 */
#include "shell/news/news_screens.h"

namespace zarn {

void NewsManager::Start()
{
    Listen(feed_, &NewsFeed::changed, [this] { emit changed(); });
    if (!feed_.GiaVisto())
        After(1, [this] { GetNews(); });
}

void NewsManager::GetNews()
{
    feed_.GetNews().Then(this, [this](bool fetched) {
        if (fetched && DaLeggere() > 0)
            OnClick();
    });
}

void NewsManager::OnClick()
{
    // The fetch opens the list by itself, perhaps after the player has already done so, and this
    // keeps a second one from being stacked on the first.
    if (!navigator.Popup<PopUpNewManager>())
        navigator.Open<PopUpNewManager>();
}

void PopUpNewManager::Start()
{
    Listen(feed_, &NewsFeed::changed, &PopUpNewManager::FillNews);
    FillNews();
}

void PopUpNewManager::OnClick(const QString& newsId)
{
    const std::vector<NewsEntry> entries = feed_.Entries();
    // The id is looked up in a fresh list, and one that is no longer there opens nothing.
    if (const auto news = std::ranges::find(entries, newsId, &NewsEntry::NewsId); news != entries.end())
        navigator.Open<NewsPanelManager>(*news);
}

NewsPanelManager::NewsPanelManager(Shell& shell, NewsEntry news)
    : Screen(shell.core.navigator), shell_(shell), news_(std::move(news)), nonMostrare_(news_.Letta)
{}

void NewsPanelManager::Back()
{
    // Written in both directions: closing with the switch off turns a read news back to unread.
    shell_.news.SetLetta(news_.NewsId, nonMostrare_);
    Close();
}

} // namespace zarn
