pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

CreateTableFrame {
    id: popup

    required property CreaTavoloManager controller

    creation: controller
    title: "Nuovo tavolo · " + Names.of(controller.variante) + " · " + Names.of(mode.Modalita)
    liberoText: controller.password === "" ? "TAVOLO LIBERO" : "CON PASSWORD " + controller.password
    summary: [
        EntryFacts { posta: popup.mode.Posta },
        Heading { size: Theme.largeSize; text: "Si vince fino a" },
        Fact {
            caption: "Chiamante"

            Amount { art: "gem"; value: popup.controller.vincite.gemmeChiamante }
            Amount { value: popup.controller.vincite.chipsChiamante }
        },
        Fact {
            caption: "Gli altri"

            Amount { art: "gem"; value: popup.controller.vincite.gemmeAltri }
            Amount { value: popup.controller.vincite.chipsAltri }
        },
        GameButton {
            objectName: "OnClickInfo"
            Layout.fillWidth: true
            kind: GameButton.Link
            iconName: "info_outline"
            text: "Vincite e perdite"
            onClicked: popup.controller.OnClickInfo()
        }
    ]

    Fact {
        visible: popup.controller.listaStartAsta.length > 0
        caption: "Asta da"

        TabStrip {
            objectName: "StartAsta"
            Layout.fillWidth: false
            captions: popup.controller.listaStartAsta
            itemIndex: captions.indexOf(popup.controller.startAsta)
            onChosen: index => popup.controller.startAsta = captions[index]
        }
    }

    Fact {
        caption: "Carte in mano"

        TabStrip {
            objectName: "Mani"
            Layout.fillWidth: false
            captions: popup.mode.Mani
            itemIndex: captions.indexOf(popup.controller.mani)
            onChosen: index => popup.controller.mani = captions[index]
        }
    }

    Toggle {
        objectName: "tooglePuntiVisibili"
        visible: popup.mode.PuntiVisibili
        checked: popup.controller.puntiVisibili
        text: "Punti visibili"
        onToggled: popup.controller.puntiVisibili = checked
    }

    Toggle {
        objectName: "toggleAstaDiretta"
        visible: popup.mode.AstaDiretta && popup.controller.variante !== "ChiamaDue"
        text: "Asta diretta"
        onToggled: popup.controller.astaDiretta = checked
    }

    Toggle {
        objectName: "toogleGiocaChiamante"
        visible: popup.controller.variante === "Classica"
        text: "Apre il chiamante"
        onToggled: popup.controller.giocaChiamante = checked
    }
}
