pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

Item {
    id: popup

    required property ImpostazioniAvatarPersonalizzato controller

    PopupFrame {
        anchors.fill: parent
        screen: popup.controller
        title: "Avatar personale"
        iconName: "add_a_photo"
        panelWidth: 1080
        panelHeight: 620

        RowLayout {
            spacing: Theme.margin

            ListPane {
                Layout.fillWidth: true
                Layout.fillHeight: true
                emptyIcon: "photo_library"
                emptyText: "Qui trovi le immagini che invii. Dopo l'approvazione potrai usarle come avatar."
                loading: popup.controller.busy
                model: popup.controller.listaAvatar

                delegate: ListRow {
                    id: row

                    required property var entry

                    implicitHeight: 120

                    Picture {
                        implicitWidth: 100
                        implicitHeight: 100
                        image: popup.controller.ImageOf(row.entry.Id)
                        radius: width / 2
                    }
                    Label { visible: row.entry.InVerifica; color: Theme.gold; strong: true; text: "IN VERIFICA" }
                    Label { visible: row.entry.Respinto; color: Theme.loss; strong: true; text: "RESPINTO" }
                    GameButton {
                        objectName: "SelezionaButton"
                        visible: row.entry.Approvato
                        iconName: "check"
                        text: "USA"
                        onClicked: popup.controller.OnClickSeleziona(row.entry.Id)
                    }
                    Label {
                        Layout.fillWidth: true
                        color: Theme.muted
                        text: row.entry.Respinto ? "Eliminala per poterne inviare un'altra."
                            : row.entry.InVerifica ? "Potrai usarla dopo l'approvazione." : ""
                    }
                    IconButton {
                        objectName: "EliminaButton"
                        iconName: "delete"
                        onClicked: popup.controller.OnClickElimina(row.entry.Id)
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 400
                visible: popup.controller.addPanel
                spacing: Theme.gap

                Well {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 240
                    implicitHeight: 240
                    radius: width / 2
                    border.color: Theme.gold
                    border.width: 4

                    Icon { anchors.centerIn: parent; name: "person"; size: 140; color: Theme.faint }
                    Picture {
                        id: preview

                        anchors.fill: parent
                        anchors.margins: 4
                        image: popup.controller.avatar
                        radius: width / 2
                    }
                }
                Fact { caption: "Costo di un invio"; Amount { art: "gem"; value: popup.controller.settings.Gemme } }
                GameButton {
                    objectName: "OnClickLoadImage"
                    Layout.fillWidth: true
                    kind: GameButton.Secondary
                    iconName: "photo_library"
                    text: "SCEGLI UN'IMMAGINE"
                    onClicked: popup.controller.OnClickLoadImage()
                }
                GameButton {
                    objectName: "ConfermaButton"
                    Layout.fillWidth: true
                    enabled: !preview.empty
                    text: "CONTINUA"
                    onClicked: popup.controller.OnClickConferma()
                }
            }
        }
    }

    Sheet {
        anchors.fill: parent
        shown: popup.controller.avvertenzePanel
        title: "Avvertenze"
        iconName: "warning"
        panelWidth: 920
        onCloseRequested: popup.controller.OnClikCloseAvvertenze()

        Paragraph { Layout.fillWidth: true; text: popup.controller.settings.Avvertenze }
        Paragraph { Layout.fillWidth: true; color: Theme.loss; text: popup.controller.settings.Attenzione }
        Toggle { id: accetto; objectName: "Accetto"; Layout.alignment: Qt.AlignHCenter; text: "Ho letto e accetto" }
        GameButton {
            objectName: "OnClickInvia"
            Layout.fillWidth: true
            enabled: accetto.checked
            art: "gem"
            text: Ui.Number(popup.controller.settings.Gemme) + "  ·  INVIA PER LA VERIFICA"
            onClicked: popup.controller.OnClickInvia()
        }
    }
}
