import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell
import Zarn.Economy

Item {
    id: scene

    required property GameManager controller
    readonly property bool hasDeck: controller.phase !== GameManager.NoDeck

    TableCloth { anchors.fill: parent }

    // The board keeps clear of the screen's edges by more than the side panel does.
    SolitaireBoard {
        anchors.fill: parent
        anchors.margins: Theme.margin + Theme.tight
        anchors.leftMargin: side.x + side.width + Theme.gap
        game: scene.controller
        visible: scene.hasDeck
    }

    EmptyState {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: side.width / 2
        width: 560
        iconName: "cloud_off"
        text: "Non è stato possibile scaricare il mazzo. Controlla la connessione e torna al menu per riprovare."
        visible: !scene.hasDeck && !scene.controller.busy
    }

    WaitCursor { anchors.fill: parent; visible: scene.controller.busy }

    Panel {
        id: side

        x: Theme.gap
        y: Theme.gap
        width: 320
        height: parent.height - 2 * y

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                BackButton { screen: scene.controller }
                Heading { Layout.fillWidth: true; text: "Solitario" }
            }

            VirtualCurrencyView { Layout.fillWidth: true; counter: Session.gemme; art: "gem"; showsAdd: false }

            Paragraph {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.muted
                size: Theme.captionSize + 1
                verticalAlignment: Text.AlignVCenter
                text: "Tocca una carta coperta per girarla. Porta ogni seme sulla sua base, dall'Asso al Re.\n\n"
                      + "Puoi spostare una carta su quella successiva dello stesso seme."
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Label { anchors.verticalCenter: parent.verticalCenter; text: "In palio" }
                Amount { art: "gem"; color: Theme.goldLight; size: Theme.largeSize; value: scene.controller.gemme }
            }

            GameButton {
                objectName: "Aiuto"
                Layout.fillWidth: true
                enabled: scene.controller.phase === GameManager.Playing
                iconName: "lightbulb_outline"
                text: "AIUTO"
                onClicked: scene.controller.Aiuto()
            }

            GameButton {
                objectName: "OnClickUndo"
                Layout.fillWidth: true
                enabled: scene.controller.canUndo
                iconName: "undo"
                kind: GameButton.Secondary
                text: "ANNULLA"
                onClicked: scene.controller.OnClickUndo()
            }
        }
    }

    Sheet {
        anchors.fill: parent
        closable: false
        panelWidth: 520
        shown: scene.controller.phase === GameManager.Menu
        title: "Un'altra partita?"

        Art { Layout.alignment: Qt.AlignHCenter; name: "tile_solitario"; size: 200 }

        GameButton {
            objectName: "OnClickNew"
            Layout.fillWidth: true
            text: "NUOVA PARTITA"
            onClicked: scene.controller.OnClickNew()
        }

        GameButton {
            objectName: "OnCLickBack"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            text: "ESCI"
            onClicked: scene.controller.Back()
        }
    }
}
