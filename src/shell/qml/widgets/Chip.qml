import QtQuick

// One of a few choices that stand side by side: a tab, an option.
Pressable {
    id: chip

    property bool selected: false

    horizontalPadding: Theme.margin

    background: Rectangle {
        id: face

        property color tint: chip.selected ? Theme.gold : chip.hovered ? Theme.raised : Theme.well

        radius: Theme.radius - 4
        border.color: chip.selected ? Theme.goldLight : Theme.line
        // Filled as a gradient, a scaled rounded corner is drawn whole: a plain colour leaves seams in it on a 4:3
        // screen, which the gold of a chosen chip shows.
        gradient: Gradient {
            GradientStop { position: 0; color: face.tint }
            GradientStop { position: 1; color: face.tint }
        }

        Behavior on tint { ColorAnimation { duration: Theme.quick } }
    }

    contentItem: Label {
        color: chip.selected ? Theme.ink : Theme.muted
        horizontalAlignment: Text.AlignHCenter
        strong: true
        text: chip.text
    }
}
