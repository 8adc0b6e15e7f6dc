import QtQuick

// A card of felt with a gilt edge.
Rectangle {
    id: panel

    property color tint: Theme.felt

    radius: Theme.radius
    border.color: Theme.edge
    border.width: 1.5
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(panel.tint, 1.25) }
        GradientStop { position: 1; color: Qt.darker(panel.tint, 1.45) }
    }

    Rounded {
        z: -1
        y: 5
        width: panel.width
        height: panel.height
        radius: panel.radius
        color: Theme.well
    }
}
