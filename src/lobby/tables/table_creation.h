#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// What every dialog that creates a table of one mode does: it opens the table to all, to friends only, or behind a
/// password that it draws and shows in a panel first. The table list takes over once the room is joined.
class TableCreation : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant mode READ Mode CONSTANT)
    Q_PROPERTY(QString password READ Password NOTIFY changed)
    Q_PROPERTY(bool passwordPanel MEMBER passwordPanel_ NOTIFY changed)

public:
    TableCreation(Lobby& lobby, ModalitaModel mode);

    QVariant Mode() const { return ToVariant(mode); }
    const QString& Password() const { return password_; }

    Q_INVOKABLE virtual void OnClickCreaTavoloLibero() { CreaTavolo({}, false); }
    Q_INVOKABLE void OnClickCreaTavoloAmici();
    Q_INVOKABLE void OnClickCreaTavoloPrivato();
    Q_INVOKABLE void OnClickConfermaPassword();
    Q_INVOKABLE void OnClickClosePasswordPanel() { ShowPasswordPanel(false); }
    void Back() override { passwordPanel_ ? ShowPasswordPanel(false) : Close(); }

protected:
    void Start() override;
    /// Asks the room service for the table; `password` is empty for one open to all.
    virtual void CreaTavolo(const QString& password, bool soloAmici) = 0;

    Lobby& lobby;
    const ModalitaModel mode;

private:
    void ShowPasswordPanel(bool shown);

    QString password_;
    bool passwordPanel_ = false;
};

} // namespace zarn
