#pragma once

#include "lobby/tables/table_list.h"

namespace zarn {

/// The five-player tables of the current variant, with one tab for each of its modes.
class ListaTavoliManager : public TableList {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ Variante CONSTANT)
    Q_PROPERTY(QString modalita READ Modalita NOTIFY changed)
    Q_PROPERTY(zarn::RowModel* tabs READ Tabs CONSTANT)

public:
    /// For the buttons that other folders add to the header.
    static constexpr char ActionsSlot[] = "Tavoli/Actions";

    using TableList::TableList;

    QString Variante() const { return NameOf(core.selection.Variante); }
    QString Modalita() const { return NameOf(core.selection.Modalita); }
    RowModel* Tabs() { return &tabs_; }

    Q_INVOKABLE void OnClickTab(const QString& modalita);
    Q_INVOKABLE void OnClikInfo();
    Q_INVOKABLE void OnClickModalita() { navigator.LoadScene("Modalita"); }
    Q_INVOKABLE virtual void OnClickCreaTavolo();

protected:
    void Start() override;
    void AggiornaListaTavoliView() override;
    bool Lists(const ListedRoom& room) const override;
    QString PreviousScene() const override { return core.selection.IsTorneo ? "VariantiTorneoZarn" : "Varianti"; }

private:
    RowModel tabs_{this, "Modalita"};
};

} // namespace zarn
