#pragma once

#include "lobby/tables/lista_tavoli_manager.h"

namespace zarn {

/// The two-player tables, with one tab for each mode. The room service keeps and checks their passwords.
class BriscolaTavoliManager : public ListaTavoliManager {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    using ListaTavoliManager::ListaTavoliManager;

    void OnClickCreaTavolo() override;
    void OnClickEntraButtonPassword(const QString& password) override;

protected:
    void Start() override;
    bool Lists(const ListedRoom& room) const override;
    QString PreviousScene() const override { return "Menu"; }
    void ShowPasswordPanel(const QString& password) override;
    bool GettoniSufficienti(const ZarnRoomProperty& table) const override;
    bool UsesBlackList(const ZarnRoomProperty&) const override { return true; }
};

} // namespace zarn
