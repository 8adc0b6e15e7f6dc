import QtQuick
import Zarn.Core

// An amount of chips that springs up over its parent, and goes again after two seconds.
Panel {
    id: floating

    property alias art: vincita.art

    function show(score: int) {
        vincita.value = score
        Session.Play("counter_up")
        life.restart()
    }

    objectName: "FloatChip"
    anchors.centerIn: parent
    z: 100
    implicitWidth: vincita.implicitWidth + 3 * Theme.margin
    implicitHeight: vincita.implicitHeight + Theme.margin
    radius: height / 2
    border.color: Theme.gold
    border.width: 3
    scale: 0
    visible: life.running

    Amount { id: vincita; anchors.centerIn: parent; color: Theme.goldLight; size: Theme.heroSize }

    SequentialAnimation {
        id: life

        NumberAnimation {
            target: floating; property: "scale"; duration: Theme.slow; from: 0; to: 1; easing.type: Easing.OutBack
        }
        PauseAnimation { duration: 2000 - Theme.slow }
        NumberAnimation {
            target: floating; property: "scale"; duration: Theme.slow; to: 0; easing.type: Easing.InBack
        }
    }
}
