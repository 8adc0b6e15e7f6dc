/*
 * Declares the account panel, whose getters read straight from the core, so it holds no copy of
 * the player's data to keep in step. Account, username and email are read again after the changed
 * signal, while the remaining properties are declared constant.
 */
#pragma once

#include "core/core.h"

namespace zarn {

/// The account panel: who the player is, and the ways to rename, link and delete the account.
class UserInfoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant account READ Account NOTIFY changed)
    Q_PROPERTY(QString username READ Username NOTIFY changed)
    Q_PROPERTY(QString email READ Email NOTIFY changed)
    Q_PROPERTY(QString dataCreazione READ DataCreazione CONSTANT)
    Q_PROPERTY(QString deviceId READ DeviceId CONSTANT)
    Q_PROPERTY(QVariant medaglie READ Medals CONSTANT)
    Q_PROPERTY(bool editNick READ EditNick CONSTANT)

public:
    static constexpr char Path[] = "UserInfo/PopUpUserInfo";

    explicit UserInfoManager(Core& core);

    QVariant Account() const { return ToVariant(core_.player.Account); }
    QString Username() const { return core_.player.Profilo.UserName; }
    QString Email() const { return core_.player.Profilo.email; }
    QString DataCreazione() const;
    QString DeviceId() const { return core_.GetUUID(); }
    QVariant Medals() const;
    // Exposed as a constant, so a binding in an open panel does not follow a later change of the
    // settings behind it.
    bool EditNick() const;

    Q_INVOKABLE void OnClickUsername();
    Q_INVOKABLE void OnClickCollega();
    Q_INVOKABLE void OnClickCodiceSblocco();
    Q_INVOKABLE void OnClickDelete();

private:
    void Delete();

    // Held by reference, so the core must outlive this screen.
    Core& core_;
};

} // namespace zarn
