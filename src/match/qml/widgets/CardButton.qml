import QtQuick
import Zarn.Shell

// A card to choose. The chosen one is framed and stands out of its row.
Pressable {
    id: button

    property alias cardId: card.cardId
    property alias dimmed: card.dimmed
    property bool selected: false

    implicitWidth: card.width
    implicitHeight: 160
    opacity: 1

    CardView {
        id: card

        y: button.selected ? -Theme.tight : 0
        height: button.height
        highlighted: button.selected

        Behavior on y { NumberAnimation { duration: Theme.quick } }
    }
}
