import QtQuick

// One of a few choices that stand side by side: a tab, an option.
Pressable {
    id: chip

    property bool selected: false

    horizontalPadding: Theme.margin

    background: Rounded {
        radius: Theme.radius - 4
        color: chip.selected ? Theme.gold : chip.hovered ? Theme.raised : Theme.well
        border.color: chip.selected ? Theme.goldLight : Theme.line

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }

    contentItem: Label {
        color: chip.selected ? Theme.ink : Theme.muted
        horizontalAlignment: Text.AlignHCenter
        strong: true
        text: chip.text
    }
}
