import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property ImpostazioniManager controller

    screen: controller
    title: "Impostazioni"
    iconName: "settings"
    panelWidth: 1140
    panelHeight: 640

    TabStrip {
        captions: ["Carte e suoni", "Avatar", "Sfondo e tavolo"]
        itemIndex: popup.controller.tab
        onChosen: index => popup.controller.OnClickButton(index)
    }

    StackLayout {
        currentIndex: popup.controller.tab

        DeckAndSounds { controller: popup.controller }
        AvatarPicker { controller: popup.controller.impostaAvatar }
        ColumnLayout {
            spacing: Theme.gap

            SkinStrip {
                objectName: "Sfondo"
                caption: "Sfondo dei menu"
                emptyText: "Nessuno sfondo disponibile per ora."
                list: popup.controller.sfondi
            }
            SkinStrip {
                objectName: "Tavolo"
                caption: "Tavolo da gioco"
                emptyText: "Nessun tavolo disponibile per ora."
                list: popup.controller.tavoli
            }
        }
    }
}
