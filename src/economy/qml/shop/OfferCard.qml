import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// Something on sale: its picture, what the player gets, and the price on a gold plate.
Pressable {
    id: card

    property string art
    property string currency
    property int quantity
    property string price
    property string priceArt
    property bool promo: false
    readonly property bool wide: width > height

    background: Panel {
        tint: Qt.lighter(card.promo ? Theme.wine : card.currency === "gem" ? Theme.sea : Theme.feltLight,
                         card.hovered ? 1.15 : 1)
        border.color: card.promo || card.hovered ? Theme.gold : Theme.edge
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: card.wide ? 2 : 1

        Art { Layout.fillWidth: true; Layout.fillHeight: true; name: card.art }

        ColumnLayout {
            Layout.fillWidth: !card.wide
            Layout.fillHeight: false
            Layout.preferredWidth: 176
            spacing: Theme.gap

            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                size: Theme.largeSize + 4
                text: card.text
                visible: text !== ""
            }

            Amount {
                Layout.alignment: Qt.AlignHCenter
                art: card.currency
                size: Theme.largeSize
                value: card.quantity
            }

            GameButton {
                Layout.fillWidth: true
                art: card.priceArt
                text: card.price
                onClicked: card.clicked()
            }
        }
    }

    Badge { x: Theme.gap; y: -Theme.tight; text: card.promo ? "PROMO" : "" }
}
