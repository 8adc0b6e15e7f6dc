import QtQuick
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

// One step of the podium, and whoever stands on it.
Column {
    id: step

    // From 0.
    required property int place
    // See BoardView.
    required property var look
    // A BoardRow, or null while the place is free.
    property var entry: null
    property real stepHeight
    readonly property real portraitSize: Math.min(width * 0.62, 120) * (place === 0 ? 1.15 : 1)

    spacing: 4

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: step.portraitSize
        height: width

        Art {
            anchors.fill: parent
            visible: !portrait.visible
            name: ["medal_gold", "medal_silver", "medal_bronze"][step.place]
            opacity: step.entry ? 1 : 0.25
        }

        BoardPortrait {
            id: portrait

            anchors.fill: parent
            visible: step.entry !== null && step.look.portraits
            entry: step.entry
            team: step.look.teams
            premium: step.place === 0
        }
    }

    // The winner's name stands above the other two steps' portraits, and may reach over their edges.
    Label {
        objectName: "NomeGiocatore"
        x: (step.width - width) / 2
        width: step.width * (step.place === 0 ? 1.35 : 1)
        visible: step.entry !== null
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.captionSize
        strong: true
        text: !step.entry ? "" : step.look.teams ? step.entry.Team.TeamName : step.entry.DisplayName
    }

    Label {
        objectName: "PuntiClassifica"
        width: step.width
        visible: step.entry !== null && !step.look.medals
        color: Theme.goldLight
        horizontalAlignment: Text.AlignHCenter
        size: step.width > 160 ? Theme.largeSize : Theme.captionSize
        text: !step.entry ? "" : step.look.grouped ? Ui.Number(step.entry.Punti) : step.entry.Punti
    }

    Panel {
        width: step.width
        height: step.stepHeight
        radius: Theme.tight
        tint: Theme.metals[step.place]
        opacity: step.entry ? 1 : 0.3

        Rectangle { width: parent.width; height: 10; radius: 5; color: Qt.lighter(Theme.metals[step.place], 1.45) }

        Heading {
            anchors.centerIn: parent
            color: Theme.ink
            size: Math.min(Theme.heroSize, step.stepHeight * 0.7)
            text: ["I", "II", "III"][step.place]
        }
    }
}
