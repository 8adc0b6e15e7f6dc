pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

Item {
    id: scene

    required property VarianteManager controller

    SceneFrame {
        anchors.fill: parent
        screen: scene.controller
        title: "Scegli la variante"
        actions: [
            WidgetSlot { screen: scene.controller; slot: "Varianti/Actions" },
            IconButton {
                objectName: "regionPanel"
                iconName: "public"
                onClicked: scene.controller.regionPanel = true
            }
        ]

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Repeater {
                model: [
                    { name: "GiroMorto", tint: Theme.plum,
                      rule: "La prima mano si gioca al buio: il compagno si chiama dopo." },
                    { name: "Monte", tint: Theme.sea,
                      rule: "Chi vince l'asta prende le cinque carte del monte." },
                    { name: "Classica", tint: Theme.wine,
                      rule: "Asta a punti, poi si chiama la carta del compagno." },
                    { name: "ChiamaDue", tint: Theme.amber,
                      rule: "Asta a carte, dall'asso fino al due." }
                ]

                ChoiceCard {
                    id: card

                    required property var modelData

                    objectName: "Variante" + member
                    member: modelData.name
                    tint: modelData.tint
                    onClicked: scene.controller.OnClickVariante(member)

                    Paragraph {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 120
                        verticalAlignment: Text.AlignTop
                        text: card.modelData.rule
                    }

                    WidgetSlot { screen: scene.controller; slot: "Varianti/" + card.modelData.name; fillWidth: true }
                }
            }
        }
    }

    Sheet {
        anchors.fill: parent
        shown: scene.controller.regionPanel
        title: "Regione"
        iconName: "public"
        panelWidth: 800
        onCloseRequested: scene.controller.Back()

        TabStrip {
            readonly property var regions: ["", "eu", "us", "asia"]

            objectName: "OnClickRegion"
            captions: ["Automatica", "Europa", "America", "Asia"]
            itemIndex: regions.indexOf(scene.controller.region)
            onChosen: index => scene.controller.OnClickRegion(regions[index])
        }
    }
}
