pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

// A board: its podium, and its lines beside it. Any children stand under the lines.
RowLayout {
    id: view

    required property BoardLoader board
    // Whatever differs from the defaults of `look`.
    property var options: ({})
    // What the lines and the podium show. It is a plain value, since a line may outlive its board by a moment.
    readonly property var look: Object.assign({
        valueArt: "", // the picture beside a value; with none, the value is followed by the unit
        unit: "punti",
        medals: false, // the value is a count of gold, silver and bronze medals
        grouped: true,
        portraits: true,
        withTeams: false, // each player is shown with his team
        teams: false // the lines are the teams' own
    }, options)
    property string emptyText: "Nessuno è ancora in classifica.\nIl primo posto ti aspetta!"
    property bool podiumOnly: false
    default property alias footer: lines.data

    spacing: Theme.gap

    Podium {
        Layout.fillHeight: true
        Layout.fillWidth: view.podiumOnly
        Layout.preferredWidth: 400
        places: view.board.podium
        look: view.look

        Spinner { anchors.centerIn: parent; visible: view.podiumOnly && view.board.loading }
    }

    ColumnLayout {
        id: lines

        visible: !view.podiumOnly
        spacing: Theme.tight

        ListPane {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.board.rows
            loading: view.board.loading
            emptyIcon: "emoji_events"
            emptyText: view.emptyText

            delegate: Column {
                id: row

                required property var entry

                width: list.width

                Icon { width: row.width; visible: row.entry.AfterGap; name: "more_horiz"; color: Theme.muted }
                BoardLine { width: row.width; entry: row.entry; look: view.look }

                RowLayout {
                    x: Theme.margin
                    width: row.width - 2 * x
                    visible: gift.text !== ""

                    Art { name: "gift"; size: 36 }
                    Label { id: gift; Layout.fillWidth: true; color: Theme.gold; text: row.entry.Premio.Regalo }
                }
            }

            Spinner { parent: list; anchors.centerIn: parent; visible: view.board.loading }
        }
    }
}
