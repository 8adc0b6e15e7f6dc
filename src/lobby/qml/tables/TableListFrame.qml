pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

// A scene of tables: its children, which stand in a row, go above the list.
Item {
    id: frame

    required property TableList list
    readonly property string knownPassword: list.knownPassword
    property alias title: scene.title
    property alias art: scene.art
    property alias actions: scene.actions
    property Component row: TableRow { controller: frame.list }
    default property alias tabs: tabRow.data

    onKnownPasswordChanged: password.text = knownPassword

    SceneFrame {
        id: scene

        anchors.fill: parent
        screen: frame.list

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout { id: tabRow; Layout.fillHeight: false; spacing: Theme.tight }

            ListPane {
                objectName: "tables"
                Layout.fillWidth: true
                Layout.fillHeight: true
                emptyIcon: "table_restaurant"
                emptyText: "Nessun tavolo aperto.\nCreane uno: gli altri ti raggiungeranno."
                loading: !frame.list.inLobby
                model: frame.list.tables
                reuseItems: true
                delegate: frame.row
            }
        }

        Spinner { anchors.centerIn: parent; visible: !frame.list.inLobby && !frame.list.busy }
    }

    Sheet {
        anchors.fill: parent
        shown: frame.list.passwordPanel
        title: "Tavolo privato"
        iconName: "lock"
        panelWidth: 560
        onCloseRequested: frame.list.OnCloseInputPanel()
        onShownChanged: {
            password.text = frame.knownPassword
            password.focus = shown
        }

        Field {
            id: password

            objectName: "password"
            Layout.fillWidth: true
            iconName: "key"
            inputMethodHints: Qt.ImhDigitsOnly
            placeholderText: "Password del tavolo"
            onAccepted: frame.list.OnClickEntraButtonPassword(text)
        }

        GameButton {
            objectName: "OnClickEntraButtonPassword"
            Layout.fillWidth: true
            text: "ENTRA"
            onClicked: frame.list.OnClickEntraButtonPassword(password.text)
        }
    }
}
