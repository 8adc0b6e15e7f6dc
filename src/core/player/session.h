#pragma once

#include "core/player/virtual_currency.h"

namespace zarn {

struct Core;

/// The signed-in player as the shared widgets see him, on whatever screen they stand.
class Session : public QObject {
    Q_OBJECT
    ZARN_QML_SINGLETON(Session)
    Q_PROPERTY(QString playerId READ PlayerId NOTIFY changed)
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY changed)
    Q_PROPERTY(QVariant avatar READ Avatar NOTIFY changed)
    Q_PROPERTY(bool premium READ Premium NOTIFY changed)
    Q_PROPERTY(zarn::VirtualCurrencyManager* gemme READ Gemme CONSTANT)
    Q_PROPERTY(zarn::VirtualCurrencyManager* chips READ Chips CONSTANT)
    Q_PROPERTY(zarn::VirtualCurrencyManager* gettoni READ Gettoni CONSTANT)

public:
    explicit Session(Core& core);

    QString PlayerId() const;
    QString DisplayName() const;
    QVariant Avatar() const;
    bool Premium() const;
    VirtualCurrencyManager* Gemme() const;
    VirtualCurrencyManager* Chips() const;
    VirtualCurrencyManager* Gettoni() const;

    /// A counter's add button: gems are had for chips, and chips for gems.
    Q_INVOKABLE void OnClickAdd(const QString& code);
    /// For a sound that belongs to a widget or to an animation.
    Q_INVOKABLE void Play(const QString& effect) const;

    Core& core;

signals:
    void changed();
};

} // namespace zarn
