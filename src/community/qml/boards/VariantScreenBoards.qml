import QtQuick
import Zarn.Shell

Row {
    id: row

    required property SceneButton controller

    spacing: Theme.tight

    IconButton {
        objectName: "ClassificaVariante"
        iconName: "leaderboard"
        onClicked: row.controller.Enter(objectName)
    }

    IconButton { objectName: "ClassificaTotale"; iconName: "stars"; onClicked: row.controller.Enter(objectName) }
    IconButton { objectName: "AlboDoro"; iconName: "emoji_events"; onClicked: row.controller.Enter(objectName) }
}
