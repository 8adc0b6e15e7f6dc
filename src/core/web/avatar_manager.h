#pragma once

#include "core/records/player_records.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace zarn {

struct Core;
struct ServerUrl;

struct PictureLocation {
    QString folder;
    QString name;

    bool operator==(const PictureLocation&) const = default;
};

/// The team's picture when `showTeam` is set, else the player's custom picture, else his stock avatar.
PictureLocation LocateAvatar(const ServerUrl& urls, const AvatarImageUrl& reference, const QString& playerId,
                             bool showTeam);

/// Finds the picture of one avatar widget.
class AvatarManager : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// An AvatarImageUrl, as an object or as its JSON text.
    Q_PROPERTY(QVariant reference MEMBER reference_ NOTIFY subjectChanged)
    Q_PROPERTY(QString playerId MEMBER playerId_ NOTIFY subjectChanged)
    Q_PROPERTY(bool showTeam MEMBER showTeam_ NOTIFY subjectChanged)
    /// Null while it loads, and when there is none.
    Q_PROPERTY(QImage image MEMBER image_ NOTIFY imageChanged)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void subjectChanged();
    void imageChanged();

private:
    AvatarImageUrl Reference() const;
    void ShowAvatar();

    Core* core_ = nullptr;
    QVariant reference_;
    QString playerId_;
    bool showTeam_ = false;
    PictureLocation location_;
    QImage image_;
};

} // namespace zarn
