import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One variant of a tournament. Its children stand under the name, its prize pools first.
Panel {
    id: card

    required property string variante
    default property alias details: column.data

    signal boardRequested

    objectName: "Card" + variante
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 280
    Layout.maximumWidth: 400
    Layout.maximumHeight: 680
    Layout.alignment: Qt.AlignCenter
    tint: [Theme.plum, Theme.sea, Theme.wine, Theme.amber][Names.variants.indexOf(variante)]

    ColumnLayout {
        id: column

        anchors.fill: card
        anchors.margins: Theme.gap - 4
        spacing: Theme.tight

        Art { Layout.fillWidth: true; Layout.fillHeight: true; name: Names.art(card.variante) }

        Heading {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            size: Theme.titleSize - 6
            text: Names.of(card.variante)
        }

        Label { Layout.alignment: Qt.AlignHCenter; color: Theme.gold; size: Theme.captionSize; text: "MONTEPREMI" }
    }

    IconButton {
        objectName: "OnClickClassifica"
        anchors.right: card.right
        anchors.top: card.top
        anchors.margins: 4
        iconName: "leaderboard"
        iconColor: Theme.goldLight
        onClicked: card.boardRequested()
    }
}
