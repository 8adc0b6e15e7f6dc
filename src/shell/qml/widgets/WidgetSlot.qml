pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Platform

// The views of the widgets that a controller has embedded in a slot. Put it inside a layout.
Repeater {
    id: widgets

    required property ScreenController screen
    required property string slot
    property bool fillWidth: false
    property bool fillHeight: false

    model: screen.Widgets(slot)

    ScreenHost {
        required property ScreenController modelData

        Layout.fillWidth: widgets.fillWidth
        Layout.fillHeight: widgets.fillHeight
        screen: modelData
        visible: modelData.visible
    }
}
