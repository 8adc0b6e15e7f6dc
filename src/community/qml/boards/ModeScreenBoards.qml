import QtQuick
import Zarn.Shell

Row {
    id: row

    required property SceneButton controller

    spacing: Theme.tight

    IconButton {
        objectName: "ClassificaModalita"
        iconName: "leaderboard"
        onClicked: row.controller.Enter(objectName)
    }

    IconButton { objectName: "Medagliere"; iconName: "military_tech"; onClicked: row.controller.Enter(objectName) }
}
