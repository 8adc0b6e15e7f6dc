pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

Panel {
    id: panel

    required property ChatManager controller

    implicitWidth: 420
    implicitHeight: 400
    visible: controller.panelOpen

    MouseArea { anchors.fill: parent }

    // Most tables never open their chat: what it shows is made the first time that it opens.
    FirstShown {
        anchors.fill: parent
        anchors.margins: 12
        shown: panel.controller.panelOpen

        part: ColumnLayout {
            id: content

            // The panel's shade behind the row of quick words, where its gradient has got to there.
            readonly property real rowShare: Math.min(1, (words.y + 12 + words.height / 2) / Math.max(1, panel.height))
            readonly property color rowColor: Qt.tint(Qt.lighter(panel.tint, 1.25),
                                                      Qt.alpha(Qt.darker(panel.tint, 1.45), rowShare))

            function send() {
                panel.controller.OnClickInvia(input.text.trim())
                input.clear()
            }

            anchors.fill: parent
            spacing: Theme.tight

            RowLayout {
                visible: panel.controller.chatAbilitata

                Field {
                    id: input

                    objectName: "inputMessage"
                    Layout.fillWidth: true
                    placeholderText: "Scrivi al tavolo"
                    onAccepted: content.send()
                }
                IconButton {
                    objectName: "OnClickInvia"
                    iconName: "send"
                    tint: Theme.gold
                    iconColor: Theme.ink
                    onClicked: content.send()
                }
            }

            Paragraph {
                Layout.fillWidth: true
                Layout.margins: Theme.tight
                visible: !panel.controller.chatAbilitata
                color: Theme.loss
                text: "La tua chat è bloccata."
            }

            ListPane {
                Layout.fillWidth: true
                Layout.fillHeight: true
                emptyIcon: "forum"
                emptyText: "Ancora nessun messaggio."
                model: panel.controller.lines

                delegate: Pressable {
                    id: line

                    required property var entry

                    objectName: "OnClickLine"
                    width: ListView.view.width
                    padding: Theme.tight
                    onClicked: panel.controller.OnClickLine(entry.PlayFabId, entry.DisplayName)

                    background: Rounded { radius: Theme.radius - 4; color: line.entry.Mine ? Theme.raised : Theme.well }

                    contentItem: RowLayout {
                        layoutDirection: line.entry.Mine ? Qt.RightToLeft : Qt.LeftToRight
                        spacing: Theme.tight

                        Avatar {
                            Layout.alignment: Qt.AlignTop
                            reference: line.entry.Avatar
                            playerId: line.entry.PlayFabId
                            size: 48
                        }

                        Column {
                            Layout.fillWidth: true

                            Label {
                                width: parent.width
                                color: Theme.gold
                                size: Theme.captionSize
                                text: line.entry.DisplayName
                            }
                            Label { width: parent.width; wrapMode: Text.Wrap; text: line.entry.Message }
                        }
                    }
                }
            }

            ListView {
                id: words

                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                visible: panel.controller.chatAbilitata && count > 0
                clip: true
                model: panel.controller.words
                orientation: ListView.Horizontal
                spacing: Theme.tight

                delegate: Chip {
                    required property int index
                    required property var entry

                    objectName: "OnClickWord"
                    horizontalPadding: Theme.gap
                    text: entry.Word
                    onClicked: panel.controller.OnClickWord(index)
                }

                // The row runs on past the edge: it fades out there, under an arrow.
                component Fade: Rectangle {
                    id: fade

                    property bool trailing

                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: trailing ? parent.right : undefined
                    z: 1
                    width: 72
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: fade.trailing ? "transparent" : content.rowColor }
                        GradientStop { position: fade.trailing ? 0.6 : 0.4; color: content.rowColor }
                        GradientStop { position: 1; color: fade.trailing ? content.rowColor : "transparent" }
                    }

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: fade.trailing ? parent.right : undefined
                        name: fade.trailing ? "chevron_right" : "chevron_left"
                        size: 32
                        color: Theme.gold
                    }
                }

                Fade { trailing: false; visible: !words.atXBeginning }
                Fade { trailing: true; visible: !words.atXEnd }
            }
        }
    }
}
