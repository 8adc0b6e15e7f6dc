pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Platform
import Zarn.Shell

SceneFrame {
    id: scene

    required property ModalitaManager controller

    screen: controller
    title: Names.of(controller.variante)
    art: Names.art(controller.variante)
    actions: WidgetSlot { screen: scene.controller; slot: "Modalita/Actions" }

    EmptyState {
        anchors.centerIn: parent
        width: 560
        visible: scene.controller.modes.count === 0
        iconName: "construction"
        text: "Nessuna modalità è aperta in questa variante."
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Repeater {
            model: scene.controller.modes

            ChoiceCard {
                id: card

                required property var entry

                objectName: "Modalita" + member
                member: entry.Modalita
                onClicked: scene.controller.OnClickModalita(member)

                Badge {
                    Layout.alignment: Qt.AlignHCenter
                    color: Theme.amber
                    text: card.entry.Premium ? "PREMIUM" : ""
                }
                Fact { caption: "Posta"; Amount { value: card.entry.PostaChips } }
                Fact { caption: "Tavoli"; Label { strong: true; text: Ui.Number(card.entry.TavoliCount) } }

                GameButton {
                    objectName: "OnClikInfo"
                    Layout.fillWidth: true
                    kind: GameButton.Link
                    iconName: "info_outline"
                    text: "Dettagli"
                    onClicked: scene.controller.OnClikInfo(card.member)
                }
            }
        }
    }
}
