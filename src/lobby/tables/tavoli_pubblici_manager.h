#pragma once

#include "lobby/tables/table_list.h"

namespace zarn {

/// The way to the public tables, which all lie in the lobby of the first five-player variant.
class ModalitaChipsManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    explicit ModalitaChipsManager(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby) {}

    Q_INVOKABLE void OnClickPubblica();
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    Lobby& lobby_;
};

/// The tables that have a free seat, variant by variant.
class TavoliPubbliciManager : public TableList {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* variants READ Variants CONSTANT)
    Q_PROPERTY(int itemIndex READ ItemIndex NOTIFY changed)

public:
    using TableList::TableList;

    RowModel* Variants() { return &variants_; }
    int ItemIndex() const { return int(shown_); }

    Q_INVOKABLE void OnClickItem(int index);
    Q_INVOKABLE void OnAddTavoloButton();

protected:
    void Start() override;
    void AggiornaListaTavoliView() override;
    bool Lists(const ListedRoom& room) const override;
    QString PreviousScene() const override { return "ModalitaChips"; }

private:
    RowModel variants_{this};
    VarianteGioco shown_ = FivePlayerVariants.front();
};

} // namespace zarn
