import QtQuick
import QtQuick.Layouts

// A line of the side menu.
Pressable {
    id: entry

    property string iconName
    property int count: 0

    Layout.fillWidth: true
    implicitWidth: 300
    horizontalPadding: Theme.gap

    background: Rounded { radius: Theme.radius - 4; color: entry.hovered ? Theme.line : Theme.raised }

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon { name: entry.iconName; color: Theme.gold }
        Label { Layout.fillWidth: true; text: entry.text }
        Badge { count: entry.count }
    }
}
