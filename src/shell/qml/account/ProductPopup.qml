pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property DeleteConferManager controller

    screen: controller
    title: "Ultima conferma"
    iconName: "delete_forever"
    iconColor: Theme.danger
    panelWidth: 820

    RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.gap

            Paragraph { Layout.fillWidth: true; text: "Per eliminare l'account scrivi il risultato di" }
            Label {
                objectName: "Operazione"
                Layout.alignment: Qt.AlignHCenter
                color: Theme.goldLight
                size: Theme.titleSize
                strong: true
                text: popup.controller.operazione
            }
            Well {
                Layout.fillWidth: true
                implicitHeight: 76

                Label {
                    objectName: "Display"
                    anchors.fill: parent
                    elide: Text.ElideLeft
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.titleSize
                    text: popup.controller.display
                }
            }
            GameButton {
                objectName: "OnClickConferma"
                Layout.fillWidth: true
                kind: GameButton.Danger
                text: "CONFERMA"
                onClicked: popup.controller.OnClickConferma()
            }
        }

        Grid {
            columns: 3
            spacing: Theme.tight

            Repeater {
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]

                GameButton {
                    required property int modelData

                    objectName: "OnClickNumero" + modelData
                    width: 100
                    height: 72
                    kind: GameButton.Secondary
                    text: modelData
                    onClicked: popup.controller.OnClickNumero(modelData)
                }
            }
            IconButton {
                objectName: "OnClickCancel"
                width: 100
                height: 72
                iconName: "clear"
                onClicked: popup.controller.OnClickCancel()
            }
            IconButton {
                objectName: "OnClickBackSpace"
                width: 100
                height: 72
                iconName: "backspace"
                onClicked: popup.controller.OnClickBackSpace()
            }
        }
    }
}
