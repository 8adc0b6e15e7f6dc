import QtQuick
import QtQuick.Layouts

// The scenes before the menu: the logo on the left and a panel, whose children stand in a column, on the right.
Item {
    default property alias content: column.data
    // What stands under the logo.
    property alias aside: asideColumn.data
    property alias overlays: overlayLayer.data

    Backdrop { anchors.fill: parent }

    RowLayout {
        anchors.centerIn: parent
        spacing: 2 * Theme.margin

        ColumnLayout {
            id: asideColumn

            Layout.preferredWidth: 560
            spacing: Theme.gap

            Art { Layout.preferredWidth: 560; Layout.preferredHeight: 310; name: "logo" }
            Heading {
                Layout.alignment: Qt.AlignHCenter
                size: Theme.largeSize + 6
                text: "La briscola, in cinque e in due"
            }
        }

        Panel {
            Layout.preferredWidth: 580
            Layout.preferredHeight: column.implicitHeight + 2 * column.anchors.margins
            radius: Theme.radius + 6

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: Theme.margin + Theme.tight
                spacing: Theme.gap
            }
        }
    }

    Item { id: overlayLayer; anchors.fill: parent }
}
