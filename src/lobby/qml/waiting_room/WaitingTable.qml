import QtQuick
import Zarn.Shell

// An oval card table seen from above: a wooden rail, the felt sunk into it, and a gilt line.
Panel {
    id: table

    property string emblem

    component Ring: Rectangle {
        property real inset

        anchors.fill: parent
        anchors.margins: inset
        radius: Math.min(width, height) / 2
        color: "transparent"
    }

    radius: Math.min(width, height) / 2
    tint: Theme.amber
    border.color: Theme.ink
    border.width: 2

    Ring { inset: 5; border.color: Theme.edge; border.width: 1.5 }

    Ring {
        inset: 20
        border.color: Theme.goldDeep
        border.width: 2.5
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 0.45; color: Theme.feltBright }
            GradientStop { position: 1; color: Theme.felt }
        }
    }

    Ring { inset: 22; border.color: Theme.well; border.width: 5 }
    Ring { inset: 22; border.color: Theme.well; border.width: 13; opacity: 0.4 }
    Ring { inset: 52; border.color: Theme.edge; border.width: 1.5 }
    Art { anchors.centerIn: parent; name: table.emblem; size: table.radius; opacity: 0.1 }
}
