import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

// One line of a board: position, player, prize and value.
ListRow {
    id: line

    // A BoardRow.
    required property var entry
    // See BoardView.
    required property var look
    readonly property bool onPodium: entry.Posizione >= 1 && entry.Posizione <= 3

    objectName: "BoardLine"
    implicitHeight: 72
    highlighted: entry.Mine

    component MedalCount: Item {
        id: count

        property string art
        property int value

        implicitWidth: 100
        implicitHeight: 44

        Art { visible: count.value > 0; name: count.art; size: 44 }

        Label {
            x: 46
            height: parent.height
            color: count.value > 0 ? Theme.ivory : Theme.faint
            strong: true
            text: count.value
        }
    }

    Panel {
        implicitWidth: Math.max(48, position.implicitWidth + Theme.gap)
        implicitHeight: 48
        radius: 24
        tint: line.onPodium ? Theme.metals[line.entry.Posizione - 1] : Theme.felt

        Label {
            id: position

            objectName: "posizioneText"
            anchors.centerIn: parent
            color: line.onPodium ? Theme.ink : Theme.ivory
            strong: true
            text: Ui.Number(line.entry.Posizione)
        }
    }

    BoardPortrait {
        visible: line.look.portraits
        opacity: team && line.entry.Team.IdTeam === 0 ? 0 : 1
        size: 58
        entry: line.entry
        team: line.look.withTeams
    }

    ColumnLayout {
        spacing: 0

        Label {
            objectName: "DisplayName"
            Layout.fillWidth: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            strong: true
            text: line.look.teams ? line.entry.Team.TeamName : line.entry.DisplayName
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            color: Theme.muted
            size: Theme.captionSize
            text: line.look.teams ? line.entry.Team.Motto : line.entry.Team.TeamName
        }
    }

    PrizeBadges { prize: line.entry.Premio }

    Row {
        visible: line.look.medals

        MedalCount { art: "medal_gold"; value: line.entry.Medaglie.Ori }
        MedalCount { art: "medal_silver"; value: line.entry.Medaglie.Argenti }
        MedalCount { art: "medal_bronze"; value: line.entry.Medaglie.Bronzi }
    }

    Row {
        visible: !line.look.medals
        spacing: Theme.tight

        Label {
            objectName: "Punti"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(implicitWidth, line.look.valueArt === "chip" ? 140 : 80)
            color: line.entry.Punti < 0 ? Theme.loss : Theme.goldLight
            horizontalAlignment: Text.AlignRight
            strong: true
            text: Ui.Number(line.entry.Punti)
        }

        Art { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: line.look.valueArt; size: 32 }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: line.look.valueArt === ""
            color: Theme.muted
            size: Theme.captionSize
            text: line.look.unit
        }
    }
}
