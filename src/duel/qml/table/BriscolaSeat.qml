import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// A player's plate. It lights up in his turn and shows the time that he has left.
Panel {
    id: seat

    required property var player
    required property Countdown timer
    readonly property bool hurry: progress.remaining < 5

    width: 360
    height: 116
    radius: height / 2
    tint: player.Turn ? Theme.feltBright : Theme.felt
    border.color: player.Turn ? Theme.gold : Theme.edge
    border.width: player.Turn ? 4 : 1.5

    CountdownProgress { id: progress; countdown: seat.player.Turn ? seat.timer : null }

    Avatar {
        id: avatar

        x: 10
        y: 10
        inactive: seat.player.Inactive
        playerId: seat.player.PlayFabId
        reference: seat.player.Avatar
        size: seat.height - 20
    }

    Art { objectName: "Salvagente"; x: -10; y: -10; visible: seat.player.Salvagente; name: "lifebuoy"; size: 56 }

    ColumnLayout {
        anchors.left: avatar.right
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            Layout.fillWidth: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            strong: true
            text: seat.player.DisplayName
        }

        RowLayout {
            visible: seat.player.Turn

            ProgressBar {
                Layout.fillWidth: true
                fill: seat.hurry ? Theme.danger : Theme.gold
                fraction: progress.fraction
            }

            Label { Layout.preferredWidth: 32; horizontalAlignment: Text.AlignRight; text: progress.wholeSeconds }
        }

        Row {
            visible: seat.player.Dealer
            spacing: 4

            Icon { name: "style"; size: Theme.bodySize; color: Theme.goldLight }
            Label { color: Theme.goldLight; size: Theme.captionSize; text: "Mazziere" }
        }
    }
}
