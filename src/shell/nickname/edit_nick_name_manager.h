#pragma once

#include "core/core.h"

namespace zarn {

/// The nickname editor. A player whose name is not acceptable cannot leave it without choosing another.
class EditNickNameManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString titolo READ Titolo CONSTANT)
    Q_PROPERTY(QString deviceId READ DeviceId CONSTANT)

public:
    static constexpr char Path[] = "EditNickName/PopupEditNick";
    struct Arguments {
        QString titolo;
        /// Runs after a successful change.
        Action onConferma;
    };

    EditNickNameManager(Core& core, Arguments arguments);

    const QString& Titolo() const { return arguments_.titolo; }
    QString DeviceId() const { return core_.GetUUID(); }

    Q_INVOKABLE void OnClickConferma(const QString& nickName);
    void Back() override;

private:
    /// Tells the player when it is not.
    bool IsAcceptable(const QString& nickName);

    Core& core_;
    Arguments arguments_;
};

} // namespace zarn
