#pragma once

#include "platform/wire/backend_messages.h"

namespace zarn {

struct TitleNewsItem {
    QString NewsId;
    QString Title;
    /// Plain text, or the JSON of a BodyNewsJson.
    QString Body;
    QDateTime Timestamp;
};
BOOST_DESCRIBE_STRUCT(TitleNewsItem, (), (NewsId, Title, Body, Timestamp))

struct BodyNewsJson {
    /// The one player whom the news is for; empty when it is for everybody.
    QString PlayFabId;
    QString Message;
    QString Link;
};
BOOST_DESCRIBE_STRUCT(BodyNewsJson, (), (PlayFabId, Message, Link))

struct TitleNewsReply {
    std::vector<TitleNewsItem> News;
};
BOOST_DESCRIBE_STRUCT(TitleNewsReply, (), (News))

struct GetTitleNews {
    static constexpr char Operation[] = "GetTitleNews";
    using Reply = TitleNewsReply;
    int Count = 10;
};
BOOST_DESCRIBE_STRUCT(GetTitleNews, (), (Count))

} // namespace zarn
