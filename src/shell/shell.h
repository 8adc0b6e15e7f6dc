#pragma once

#include "cards/cards.h"
#include "core/core.h"
#include "shell/news/news_feed.h"
#include "shell/settings/skins.h"

namespace zarn {

/// The long-lived objects of the start-up, the accounts and the main menu.
class Shell : public Owner {
    Q_OBJECT

public:
    Shell(Core& core, Cards& cards);

    Core& core;
    Cards& cards;
    Skins skins;
    NewsFeed news;

signals:
    /// Every time that the main menu opens. The lobby disconnects on it, and the daily prize is offered.
    void menuOpened();
};

} // namespace zarn
