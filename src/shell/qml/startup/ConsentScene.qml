import QtQuick
import QtQuick.Layouts
import Zarn.Shell

WelcomeFrame {
    id: scene

    required property GdprManager controller
    readonly property bool terms: !controller.askingConsent

    Heading { Layout.alignment: Qt.AlignHCenter; text: scene.terms ? "Benvenuto al tavolo" : "Annunci personalizzati" }

    Paragraph {
        Layout.fillWidth: true
        text: scene.terms
              ? "Prima di giocare, leggi i termini di servizio e l'informativa sulla privacy. "
                + "Continuando dichiari di accettarli."
              : "ZARN è gratuito grazie alla pubblicità. Acconsenti all'uso dei tuoi dati per vedere "
                + "annunci più vicini ai tuoi interessi? Puoi giocare in ogni caso."
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: scene.terms
        spacing: Theme.margin

        GameButton {
            objectName: "OnCLickTermini"
            kind: GameButton.Link
            text: "Termini di servizio"
            onClicked: scene.controller.OnCLickTermini()
        }
        GameButton {
            objectName: "OnCLickPrivacy"
            kind: GameButton.Link
            text: "Privacy"
            onClicked: scene.controller.OnCLickPrivacy()
        }
    }

    GameButton {
        objectName: "OnClickAccetto"
        Layout.fillWidth: true
        visible: scene.terms
        text: "ACCETTO"
        onClicked: scene.controller.OnClickAccetto()
    }

    GameButton {
        objectName: "OnCLickTerminieCondizioni"
        Layout.fillWidth: true
        visible: !scene.terms
        kind: GameButton.Link
        text: "Come vengono usati i dati"
        onClicked: scene.controller.OnCLickTerminieCondizioni()
    }

    GameButton {
        objectName: "OnClickDoIlConsenso"
        Layout.fillWidth: true
        visible: !scene.terms
        text: "DO IL CONSENSO"
        onClicked: scene.controller.OnClickDoIlConsenso()
    }

    GameButton {
        objectName: "OnClickNonDoIlConsenso"
        Layout.fillWidth: true
        visible: !scene.terms
        kind: GameButton.Secondary
        text: "NON DO IL CONSENSO"
        onClicked: scene.controller.OnClickNonDoIlConsenso()
    }
}
