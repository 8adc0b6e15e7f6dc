import QtQuick
import Zarn.Shell

SceneFrame {
    required property TitledScene controller

    screen: controller
    title: controller.title

    EmptyState {
        anchors.centerIn: parent
        width: 560
        iconName: "hourglass_empty"
        text: "Questa sezione non è attiva."
    }
}
