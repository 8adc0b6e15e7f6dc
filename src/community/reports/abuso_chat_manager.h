#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The reports against the player. He can end a suspension early by paying for each day that is left of it.
class AbusoChatManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* listaView READ ListaView CONSTANT)

public:
    static constexpr char Path[] = "prefabPopUpAbuso";

    explicit AbusoChatManager(Core& core) : Screen(core.navigator), core_(core) {}

    RowModel* ListaView() { return &listaView_; }

    Q_INVOKABLE void OnClickSblocca(int id);
    /// Not while an unlock is on its way.
    void Back() override;

protected:
    void Start() override;

private:
    void FillSegnalazioni();
    void Reset(int id);
    SegnalazioniDataModel* Find(int id);

    Core& core_;
    /// A copy, because the player's list is empty while it is being reloaded.
    std::vector<SegnalazioniDataModel> segnalazioni_;
    RowModel listaView_{this, "Id"};
};

/// Reloads the reports and tells how the player's chat stands: as an entry of the side menu, and as its scene.
class SegnalazioniButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int attive READ Attive NOTIFY changed)
    Q_PROPERTY(int totale READ Totale NOTIFY changed)
    Q_PROPERTY(bool sospesa READ Sospesa NOTIFY changed)

public:
    explicit SegnalazioniButton(Core& core) : Screen(core.navigator), core_(core) {}

    int Attive() const { return core_.player.CountSegnalazioniAttive; }
    int Totale() const { return int(core_.player.Segnalazioni.size()); }
    bool Sospesa() const { return !core_.player.Chat.Abilitata || core_.player.Chat.Sospesa; }

    Q_INVOKABLE void OnClickSegnalazioni();
    Q_INVOKABLE void OnClickButton();
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    Core& core_;
};

} // namespace zarn
