import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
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

    // Nine-digit stakes may need more room than the screen has.
    Flickable {
        id: view

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: content.implicitHeight
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: contentHeight > height

        T.ScrollBar.vertical: ScrollMark {}

    RowLayout {
        id: content

        width: view.width
        spacing: Theme.gap

        Section {
            Layout.preferredWidth: Math.max(300, implicitWidth)
            Layout.maximumWidth: 400
            Layout.fillHeight: true
            caption: "Il tavolo"

            Fact { caption: "Posta"; Amount { value: popup.options.PostaChips } }

            // The two entry fees stand one above the other, whatever their length.
            Fact {
                visible: popup.options.IngressoGemme > 0
                caption: "Ingresso"

                Amount { art: "gem"; value: popup.options.IngressoGemme }
            }

            Fact {
                caption: popup.options.IngressoGemme > 0 ? "" : "Ingresso"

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
            Layout.fillWidth: true
            spacing: Theme.gap

            RoleStakes { Layout.fillHeight: true; caption: "Chiamante"; rows: popup.controller.Rows(true) }
            RoleStakes { Layout.fillHeight: true; caption: "Compagno e avversari"; rows: popup.controller.Rows(false) }
        }
    }
    }
}
