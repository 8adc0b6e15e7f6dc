import QtQuick

// Holds what is written on one sector of a WheelView. Lay its children out as for the sector at the top.
Item {
    required property int index
    property int sectors

    anchors.fill: parent
    rotation: -index * 360 / sectors
}
