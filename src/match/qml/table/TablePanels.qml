import QtQuick
import Zarn.Match
import Zarn.Shell

// The choices that the table puts before the player. Most games never show most of these panels, so each is made the
// first time that it is wanted, and kept.
Item {
    id: panels

    required property MatchManager controller
    readonly property TurnManager turn: controller.turn

    Item {
        x: panels.width / 2
        y: 322 * panels.height / 720

        Loader {
            readonly property bool wanted: panels.turn.bidding

            anchors.centerIn: parent
            active: false
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
            sourceComponent: AuctionPanel { turn: panels.turn }
        }
        Loader {
            readonly property bool wanted: panels.controller.selezionaPalo.open

            anchors.centerIn: parent
            active: false
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
            sourceComponent: PartnerSuitPanel { chooser: panels.controller.selezionaPalo }
        }
        Loader {
            readonly property bool wanted: panels.controller.chiamaCompagno.open

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            active: false
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
            sourceComponent: PartnerCardPanel { chooser: panels.controller.chiamaCompagno }
        }
    }

    Veil {
        anchors.fill: parent
        visible: panels.controller.monte.open

        Loader {
            readonly property bool wanted: panels.controller.monte.open

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(ToastBand.clearance(2), (parent.height - height) / 2)
            active: false
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
            sourceComponent: KittyPanel { monte: panels.controller.monte }
        }
    }
}
