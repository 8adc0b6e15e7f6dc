pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

SceneFrame {
    id: scene

    required property FaqManager controller

    screen: controller
    title: "Domande frequenti"
    showsBalances: false

    Panel { anchors.fill: parent }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.margin

        ListView {
            Layout.preferredWidth: 320
            Layout.fillHeight: true
            visible: count > 0
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: scene.controller.sessioni
            spacing: Theme.tight

            delegate: Chip {
                required property int index
                required property var entry

                objectName: "Sessione"
                width: ListView.view.width
                selected: index === scene.controller.selected
                text: entry.Sessione
                onClicked: scene.controller.selected = index
            }
        }

        ListPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyIcon: "help_outline"
            emptyText: "Non ci sono ancora domande."
            model: scene.controller.domande

            delegate: Pressable {
                id: row

                required property var entry

                objectName: "Domanda"
                width: ListView.view.width
                checkable: true
                padding: Theme.gap
                scale: 1

                background: Well { border.color: row.checked ? Theme.edge : Theme.line }

                contentItem: GridLayout {
                    columns: 2
                    rowSpacing: Theme.gap

                    Label {
                        Layout.fillWidth: true
                        color: row.checked ? Theme.goldLight : Theme.ivory
                        strong: true
                        text: row.entry.Domanda
                        wrapMode: Text.Wrap
                    }
                    Icon { name: row.checked ? "expand_less" : "expand_more"; color: Theme.gold }
                    Paragraph {
                        objectName: "Risposta"
                        Layout.fillWidth: true
                        visible: row.checked
                        horizontalAlignment: Text.AlignLeft
                        text: row.entry.Risposta
                    }
                }
            }
        }
    }
}
