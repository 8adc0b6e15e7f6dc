/*
 * Declares the controllers that show the daily objectives: a list, a notice for one reached
 * objective and a menu counter. The list and the total come from the player's Obbiettivi, while
 * the reached count comes from DailyObjectives. A click on the counter opens the list.
 */
#pragma once

#include "economy/objectives/daily_objectives.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The list of today's objectives.
class ObbiettiviGiornalieriManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* items READ Items CONSTANT)

public:
    static constexpr char Path[] = "PopUpObbiettivi";

    explicit ObbiettiviGiornalieriManager(Core& core);

    RowModel* Items() { return &items_; }

private:
    RowModel items_{this};
};

/// Tells the player of an objective that his last game completed.
class ObbiettivoRaggiuntoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant obbiettivo MEMBER obbiettivo_ CONSTANT)

public:
    static constexpr char Path[] = "PopupObbiettiviRaggiunto";
    struct Arguments {
        ObbiettivoDataModel obbiettivo;
    };

    ObbiettivoRaggiuntoManager(Core& core, const Arguments& arguments);

private:
    // Converted once in the constructor, so later counting does not alter a notice that is already
    // open.
    QVariant obbiettivo_;
};

/// The main menu's counter of the objectives reached today.
class ObbiettiviCountManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int countRaggiunti READ CountRaggiunti NOTIFY changed)
    Q_PROPERTY(int total READ Total CONSTANT)

public:
    ObbiettiviCountManager(Core& core, DailyObjectives& objectives);

    int CountRaggiunti() const { return objectives_.CountRaggiunti(); }
    // FollowDay fills this list from the configuration, so the total is the number of objectives
    // configured then.
    int Total() const { return int(core_.player.Obbiettivi.size()); }

    Q_INVOKABLE void OnClick() { navigator.Open<ObbiettiviGiornalieriManager>(); }

protected:
    void Start() override;

private:
    Core& core_;
    DailyObjectives& objectives_;
};

} // namespace zarn
