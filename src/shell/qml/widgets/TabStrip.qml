pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A row of tabs, all as wide as the widest while the row has room, and never narrower than their captions. A tab's
// objectName is the strip's followed by its position.
RowLayout {
    id: strip

    property var captions: []
    property int itemIndex: 0
    readonly property real widest: {
        let widest = 0;
        for (let index = 0; index < tabs.count; ++index)
            widest = Math.max(widest, tabs.itemAt(index)?.implicitWidth ?? 0);
        return widest;
    }

    signal chosen(int index)

    objectName: "Tab"
    spacing: Theme.tight

    Repeater {
        id: tabs

        model: strip.captions

        Chip {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            Layout.preferredWidth: strip.widest
            Layout.minimumWidth: implicitWidth
            objectName: strip.objectName + index
            selected: index === strip.itemIndex
            text: modelData
            onClicked: strip.chosen(index)
        }
    }
}
