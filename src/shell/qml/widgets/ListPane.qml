import QtQuick
import QtQuick.Templates as T

// A scrolling list that says so when it is empty.
ListView {
    id: list

    property string emptyText
    property string emptyIcon: "inbox"
    // The rows have not arrived yet, so the list is not known to be empty.
    property bool loading: false

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    spacing: Theme.tight

    T.ScrollBar.vertical: ScrollMark {}

    EmptyState {
        parent: list
        anchors.centerIn: parent
        width: Math.min(list.width, 560)
        visible: list.count === 0 && !list.loading
        iconName: list.emptyIcon
        text: list.emptyText
    }
}
