#pragma once

#include "platform/ui/row_model.h"
#include "shell/shell.h"

namespace zarn {

/// The main menu's news button. It fetches the news once in a run, and opens them when any is unread.
class NewsManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int daLeggere READ DaLeggere NOTIFY changed)

public:
    explicit NewsManager(Shell& shell) : Screen(shell.core.navigator), feed_(shell.news) {}

    int DaLeggere() const { return feed_.DaLeggere(); }

    Q_INVOKABLE void OnClick();

protected:
    void Start() override;

private:
    void GetNews();

    NewsFeed& feed_;
};

/// The list of the news.
class PopUpNewManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* news READ News CONSTANT)

public:
    static constexpr char Path[] = "prefabPopUpNews";

    explicit PopUpNewManager(Shell& shell) : Screen(shell.core.navigator), feed_(shell.news) {}

    RowModel* News() { return &rows_; }

    Q_INVOKABLE void OnClick(const QString& newsId);
    void Back() override { CloseAnimated(); }

protected:
    void Start() override;

private:
    void FillNews() { rows_.Assign(feed_.Entries()); }

    NewsFeed& feed_;
    RowModel rows_{this, "NewsId"};
};

/// The reader of one news, which stays unread until it is closed with the switch on.
class NewsPanelManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant news READ News CONSTANT)
    Q_PROPERTY(bool nonMostrare MEMBER nonMostrare_ NOTIFY changed)

public:
    static constexpr char Path[] = "prefabNews";
    using Arguments = NewsEntry;

    NewsPanelManager(Shell& shell, NewsEntry news);

    QVariant News() const { return ToVariant(news_); }

    Q_INVOKABLE void OnClickInfoButton() { shell_.core.OpenUrl(news_.Link); }
    void Back() override;

private:
    Shell& shell_;
    NewsEntry news_;
    bool nonMostrare_;
};

} // namespace zarn
