import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// A choice that the player must make in time. Its children stand in a column under the title and the time left.
Panel {
    id: panel

    required property Countdown countdown
    property string title
    readonly property CountdownProgress time: CountdownProgress { countdown: panel.visible ? panel.countdown : null }
    readonly property color timeColor: time.fraction < 0.25 ? Theme.loss : Theme.gold
    default property alias content: column.data
    // A panel that is made only when it is wanted springs up all the same.
    property bool made: false

    implicitWidth: column.implicitWidth + 2 * Theme.margin
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    tint: Theme.feltDeep
    border.color: Theme.gold
    scale: visible && made ? 1 : 0.7
    Component.onCompleted: made = true

    Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: panel.width - 2 * Theme.margin
        spacing: Theme.tight + 4

        RowLayout {
            Heading { Layout.fillWidth: true; size: Theme.largeSize + 4; text: panel.title }
            Icon { name: "timer"; size: 26; color: panel.timeColor }
            Label { color: panel.timeColor; strong: true; text: panel.time.wholeSeconds }
        }

        ProgressBar {
            Layout.fillWidth: true
            Layout.topMargin: -Theme.tight
            implicitHeight: 8
            fill: panel.timeColor
            fraction: panel.time.fraction
        }
    }
}
