#pragma once

#include "core/core.h"

#include <QImage>

namespace zarn {

/// The player's id, also as a barcode, and the links to the game's pages.
class InfoApp : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QImage barcode READ Barcode CONSTANT)

public:
    static constexpr char Path[] = "InfoApp/prefabInfoApp";

    explicit InfoApp(Core& core) : Screen(core.navigator), core_(core) {}

    QImage Barcode() const;

    Q_INVOKABLE void OnClickSocial() { core_.OpenUrl(core_.platform.deployment.SocialPageUrl); }
    Q_INVOKABLE void OnClickVideo() { core_.OpenUrl(core_.platform.deployment.VideoChannelUrl); }

private:
    Core& core_;
};

/// What the game's symbols mean.
class InfoLegendaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool nonMostrare MEMBER nonMostrare_ NOTIFY changed)

public:
    static constexpr char Path[] = "Info/prefabInfoLegenda";

    explicit InfoLegendaManager(Core& core);

    void Back() override;

private:
    Preferences& preferences_;
    bool nonMostrare_;
};

/// Offers a newer version. A compulsory one leaves no other way on.
class NuovaVersioneManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString descrizione READ Descrizione CONSTANT)
    Q_PROPERTY(bool obbligatorio READ Obbligatorio CONSTANT)

public:
    static constexpr char Path[] = "NuovaVersione/prefabNuovaVersione";

    explicit NuovaVersioneManager(Core& core);

    QString Descrizione() const { return update_.Descrizione; }
    bool Obbligatorio() const { return update_.Obbligatorio; }

    Q_INVOKABLE void OnClickAggiorna();
    void Back() override;

private:
    Core& core_;
    const AggiornamentoStore& update_;
};

} // namespace zarn
