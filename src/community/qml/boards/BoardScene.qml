import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

// A scene with a row of choices over a board.
SceneFrame {
    id: scene

    required property BoardLoader board
    property alias options: view.options
    property alias emptyText: view.emptyText
    property alias podiumOnly: view.podiumOnly
    property alias choices: choiceRow.data

    showsBalances: false

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout { id: choiceRow; Layout.fillHeight: false; spacing: Theme.gap }
        BoardView { id: view; board: scene.board }
    }
}
