import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One of the tall cards among which a variant or a mode is chosen. Its children stand under the name.
Pressable {
    id: card

    property string member
    property color tint: Theme.felt
    default property alias details: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 280
    Layout.maximumHeight: 540
    padding: Theme.gap

    background: Panel {
        tint: Qt.lighter(card.tint, card.hovered ? 1.15 : 1)
        border.color: card.hovered ? Theme.gold : Theme.edge
    }

    contentItem: ColumnLayout {
        id: column

        spacing: Theme.tight

        Art { Layout.fillWidth: true; Layout.fillHeight: true; name: Names.art(card.member) }
        Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Names.of(card.member) }
    }
}
