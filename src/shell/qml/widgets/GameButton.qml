import QtQuick

// A button with a caption. The primary one, in gold, is what the player most likely wants.
Pressable {
    id: button

    enum Kind { Primary, Secondary, Danger, Link }

    property int kind: GameButton.Primary
    property string iconName
    // The name of a picture to show in place of an icon, such as a currency.
    property string art
    readonly property color face: kind === GameButton.Primary ? Theme.gold
                                : kind === GameButton.Danger ? Theme.danger : Theme.feltLight
    readonly property color textColor: kind === GameButton.Primary ? Theme.ink
                                     : kind === GameButton.Link ? Theme.gold : Theme.ivory

    horizontalPadding: kind === GameButton.Link ? Theme.tight : Theme.margin

    background: Panel {
        visible: button.kind !== GameButton.Link
        tint: Qt.lighter(button.face, button.hovered ? 1.15 : 1.05)
        border.color: button.kind === GameButton.Primary ? Theme.goldLight : Theme.edge
    }

    contentItem: Item {
        implicitWidth: (mark.visible ? mark.width + row.spacing : 0) + caption.implicitWidth

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.tight

            Item {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== "" || button.art !== ""
                width: 32
                height: 32

                Icon { anchors.centerIn: parent; name: button.iconName; size: 28; color: button.textColor }
                Art { anchors.fill: parent; name: button.art }
            }

            Label {
                id: caption

                anchors.verticalCenter: parent.verticalCenter
                color: button.textColor
                font.underline: button.kind === GameButton.Link && button.hovered
                strong: true
                text: button.text
            }
        }
    }
}
