import QtQuick
import Zarn.Match
import Zarn.Shell

// The choices that the table puts before the player. Most games never show most of these panels, so each is made the
// first time that it is wanted.
Item {
    id: panels

    required property MatchManager controller
    readonly property TurnManager turn: controller.turn

    Item {
        x: panels.width / 2
        y: 322 * panels.height / 720

        PanelLoader {
            anchors.centerIn: parent
            wanted: panels.turn.bidding
            panel: Qt.resolvedUrl("AuctionPanel.qml")
            settings: ({ turn: panels.turn })
        }
        PanelLoader {
            anchors.centerIn: parent
            wanted: panels.controller.selezionaPalo.open
            panel: Qt.resolvedUrl("PartnerSuitPanel.qml")
            settings: ({ chooser: panels.controller.selezionaPalo })
        }
        PanelLoader {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            wanted: panels.controller.chiamaCompagno.open
            panel: Qt.resolvedUrl("PartnerCardPanel.qml")
            settings: ({ chooser: panels.controller.chiamaCompagno })
        }
    }

    Veil {
        anchors.fill: parent
        visible: panels.controller.monte.open

        PanelLoader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(ToastBand.clearance(2), (parent.height - height) / 2)
            wanted: panels.controller.monte.open
            panel: Qt.resolvedUrl("KittyPanel.qml")
            settings: ({ monte: panels.controller.monte })
        }
    }
}
