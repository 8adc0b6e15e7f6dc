pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

// A dialog that creates a table. Its children, the options of its game, stand in a column beside the `summary`, and
// the three ways to open the table go below.
Item {
    id: popup

    required property TableCreation creation
    readonly property var mode: creation.mode
    property alias title: frame.title
    property alias panelWidth: frame.panelWidth
    property real optionsWidth: 520
    property real summaryWidth: 520
    /// Whether the summary's well reaches down as far as the options do.
    property bool summaryFillsHeight: false
    property string liberoText: "TAVOLO LIBERO"
    default property alias options: options.data
    property alias summary: summary.content

    PopupFrame {
        id: frame

        anchors.fill: parent
        screen: popup.creation
        panelWidth: 1120

        RowLayout {
            spacing: Theme.margin

            ColumnLayout {
                id: options

                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: popup.optionsWidth
                spacing: Theme.tight
            }

            Section {
                id: summary

                Layout.fillWidth: true
                Layout.fillHeight: popup.summaryFillsHeight
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: popup.summaryWidth
            }
        }

        CreateButtons {
            liberoText: popup.liberoText
            onPrivato: popup.creation.OnClickCreaTavoloPrivato()
            onAmici: popup.creation.OnClickCreaTavoloAmici()
            onLibero: popup.creation.OnClickCreaTavoloLibero()
        }
    }

    NewPasswordSheet {
        anchors.fill: parent
        shown: popup.creation.passwordPanel
        password: popup.creation.password
        onConfirmed: popup.creation.OnClickConfermaPassword()
        onCloseRequested: popup.creation.OnClickClosePasswordPanel()
    }
}
