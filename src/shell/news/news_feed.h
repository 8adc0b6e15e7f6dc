#pragma once

#include "core/core.h"
#include "platform/wire/news_messages.h"

namespace zarn {

/// A news as the player sees it.
struct NewsEntry {
    QString NewsId;
    QString DataText;
    QString Titolo;
    QString Message;
    QString Link;
    bool Letta = false;
};
BOOST_DESCRIBE_STRUCT(NewsEntry, (), (NewsId, DataText, Titolo, Message, Link, Letta))

/// The title news of this run, and which of them this device has marked as read.
class NewsFeed : public Owner {
    Q_OBJECT

public:
    explicit NewsFeed(Core& core) : Owner(core.platform.scheduler), core_(core) {}

    /// The news have been fetched in this run.
    bool GiaVisto() const { return giaVisto_; }
    /// False when they could not be fetched.
    Future<bool> GetNews();

    /// Those addressed to the player, newest first.
    std::vector<NewsEntry> Entries() const;
    int DaLeggere() const;
    void SetLetta(const QString& newsId, bool letta);

signals:
    void changed();

private:
    Core& core_;
    bool giaVisto_ = false;
    std::vector<TitleNewsItem> listaNews_;
};

} // namespace zarn
