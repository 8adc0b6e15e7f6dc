#pragma once

#include "core/core.h"
#include "core/records/boards.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// One variant's card on the tournament screen.
struct VarianteTorneoButton {
    VarianteGioco Variante = VarianteGioco::Null;
    QString Name;
    MontepriTorneoDataModel MontepremiTorneo;
    ObbiettivoTorneoDataModel Statistiche;
    int MaxPartite = 0;
    int Chips = 0;
    QString StartTime;
    QString StopTime;
    std::vector<int> Days;
    /// The player's session record has arrived.
    bool Ready = false;
    /// The schedule keeps the variant closed now.
    bool Chiuso = false;
    /// When a closed variant opens, in the player's words.
    QString Riapre;
};
BOOST_DESCRIBE_STRUCT(VarianteTorneoButton, (),
                      (Variante, Name, MontepremiTorneo, Statistiche, MaxPartite, Chips, StartTime, StopTime, Days,
                       Ready, Chiuso, Riapre))

/// The entrance to the individual tournament: each variant with its pools, its hours and the player's session.
class VarianteTorneoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* variants READ Variants CONSTANT)

public:
    static constexpr char Name[] = "VariantiTorneoZarn";

    explicit VarianteTorneoManager(Core& core) : Screen(core.navigator), core_(core) {}

    RowModel* Variants() { return &variants_; }

    Q_INVOKABLE void OnClik(const QString& variante);
    Q_INVOKABLE void OnClickClassifica(const QString& variante);
    Q_INVOKABLE void OnClickAmiciOnLine();
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    void AddButton(VarianteGioco variante);
    void OnMontepremi(VarianteGioco variante, const HttpResponse& response);
    void OnStatistica(VarianteGioco variante, const HttpResponse& response);
    const VarianteTorneoButton* FindButton(const QString& variante) const;
    /// Why the variant cannot be played now; empty when it can.
    QString WhyClosed(VarianteGioco variante) const;
    void ShowButtons();

    Core& core_;
    std::map<VarianteGioco, VarianteTorneoButton> buttons_;
    RowModel variants_{this, "Name"};
};

/// The main menu's way into the tournament.
class TorbneoButtonManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    explicit TorbneoButtonManager(Core& core) : Screen(core.navigator), core_(core) {}

    Q_INVOKABLE void OnClickTorneo();

protected:
    void Start() override { SetVisible(core_.title.Torneo.Abilitato); }

private:
    Core& core_;
};

/// When a variant that is closed at `now` opens again, as the tournament screen tells it; empty while it is open.
QString WhenOpen(const TorneoModel& torneo, VarianteGioco variante, const QDateTime& now);

/// Posts to one of the tournament's scripts about the player's session of the server's day.
Future<HttpResponse> PostTorneo(Core& core, const char* script, VarianteGioco variante);

} // namespace zarn
