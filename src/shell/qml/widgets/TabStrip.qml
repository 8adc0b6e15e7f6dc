pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A row of tabs. A tab's objectName is the strip's followed by its position.
RowLayout {
    id: strip

    property var captions: []
    property int itemIndex: 0

    signal chosen(int index)

    objectName: "Tab"
    spacing: Theme.tight

    Repeater {
        model: strip.captions

        Chip {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            objectName: strip.objectName + index
            selected: index === strip.itemIndex
            text: modelData
            onClicked: strip.chosen(index)
        }
    }
}
