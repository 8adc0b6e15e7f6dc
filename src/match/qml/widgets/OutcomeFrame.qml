import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// Announces how a game has ended. Its children stand in a column between the headline and the way on.
Item {
    id: frame

    required property Countdown countdown
    property string headline
    property string art
    property color tint: Theme.felt
    property bool celebrates: false
    property bool mayContinue: true
    default property alias content: column.data

    signal continued

    Veil { anchors.fill: parent }
    ChipShower { anchors.fill: parent; opacity: frame.celebrates ? 1 : 0 }

    Panel {
        anchors.centerIn: parent
        // A long headline widens the panel rather than touching its border.
        width: Math.min(frame.width - 2 * Theme.margin, Math.max(760, title.implicitWidth + 4 * Theme.margin))
        height: layout.implicitHeight + 2 * Theme.margin
        radius: Theme.radius + 6
        tint: frame.tint
        border.color: Theme.gold

        ColumnLayout {
            id: layout

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            RowLayout {
                id: title

                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                NumberAnimation on scale { from: 0; to: 1; duration: Theme.slow; easing.type: Easing.InBack }

                Art { visible: frame.art !== ""; name: frame.art; size: 84 }
                Heading { objectName: "headline"; size: Theme.heroSize; text: frame.headline }
            }

            ColumnLayout { id: column; spacing: Theme.tight + 4 }

            Item {
                Layout.fillWidth: true
                implicitHeight: button.height

                Spinner { anchors.centerIn: parent; width: 48; height: 48; visible: !frame.mayContinue }

                TimedButton {
                    id: button

                    objectName: "OnClickContinua"
                    anchors.centerIn: parent
                    width: 320
                    visible: frame.mayContinue
                    countdown: frame.countdown
                    text: "CONTINUA"
                    onClicked: frame.continued()
                }
            }
        }
    }
}
