import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

PopupFrame {
    id: popup

    required property InfoPostaManager controller
    readonly property var table: controller.table
    readonly property var options: table.Impostazioni
    readonly property var mode: controller.mode

    screen: controller
    title: Names.of(table.Variante) + " · " + Names.of(table.Modalita)
    iconName: "paid"
    panelWidth: 1220

    RowLayout {
        spacing: Theme.gap

        Section {
            Layout.preferredWidth: 380
            Layout.fillHeight: true
            caption: "Il tavolo"

            Fact { caption: "Posta"; Amount { value: popup.options.PostaChips } }

            Fact {
                caption: "Ingresso"

                Amount { visible: value > 0; art: "gem"; value: popup.options.IngressoGemme }
                Amount { value: popup.options.IngressoChips }
            }

            Fact { caption: "Cauzione"; Amount { art: "gem"; value: popup.options.CauzioneGemme } }
            Heading { size: Theme.largeSize; text: "Per sedersi servono" }
            Fact { caption: "Gemme"; Amount { art: "gem"; value: popup.controller.disponibilitaGemme } }
            Fact { caption: "Chips"; Amount { value: popup.controller.disponibilitaChips } }

            ColumnLayout {
                Layout.topMargin: Theme.tight
                visible: !!popup.mode

                Fact { caption: "Solo Premium"; Tick { on: !!popup.mode?.Premium } }
                Fact { caption: "Espulsione"; Tick { on: !!popup.mode?.ConsentiEspulsione } }
                Fact { caption: "Black list"; Tick { on: !!popup.mode?.BlackList } }
                Fact { caption: "Chat dei segnalati"; Tick { on: !!popup.mode?.ChatSegnalati } }
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            RoleStakes { Layout.fillHeight: true; caption: "Chiamante"; rows: popup.controller.Rows(true) }
            RoleStakes { Layout.fillHeight: true; caption: "Compagno e avversari"; rows: popup.controller.Rows(false) }
        }
    }
}
