import QtQuick
import Zarn.Economy
import Zarn.Shell

Backdrop {
    required property PubblicitaManager controller

    Art { id: logo; anchors.centerIn: parent; width: 560; height: 310; name: "logo" }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; anchors.top: logo.bottom }
}
