import QtQuick
import QtQuick.Layouts

// A titled panel that pops up over a veil. Its children stand in a column; it is as tall as they need, or
// `panelHeight` when that is set.
Item {
    id: sheet

    property string title
    property string iconName
    property color iconColor: Theme.gold
    property real panelWidth: 680
    property real panelHeight: 0
    property bool closable: true
    property bool busy: false
    property bool shown: true
    default property alias content: column.data

    // Its title row, and the free part of it between the title and the close button, which toasts may use.
    readonly property real headerTop: popUp.y
    readonly property real headerBottom: popUp.y + header.height
    readonly property real headerFreeLeft: popUp.x + header.x + heading.x
                                           + Math.min(heading.contentWidth, heading.width)
    readonly property real headerFreeRight: popUp.x + header.x + (close.visible ? close.x : header.width)

    signal closeRequested

    visible: shown || popUp.scale > 0
    onShownChanged: ToastBand.show(sheet, shown)
    Component.onCompleted: ToastBand.show(sheet, shown)
    Component.onDestruction: ToastBand.show(sheet, false)

    Veil {
        anchors.fill: parent
        opacity: Math.min(1, popUp.scale)
    }

    Panel {
        id: popUp

        anchors.centerIn: parent
        width: Math.min(sheet.panelWidth, sheet.width - 2 * Theme.margin)
        height: Math.min(sheet.panelHeight || header.height + column.implicitHeight + 2 * Theme.margin,
                         sheet.height - 2 * Theme.gap)
        radius: Theme.radius + 6
        scale: 0

        states: State {
            name: "shown"
            when: sheet.shown && popUp.ready

            PropertyChanges { popUp.scale: 1 }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation { property: "scale"; duration: Theme.slow; easing.type: Easing.OutBack }
            },
            Transition {
                from: "shown"
                NumberAnimation { property: "scale"; duration: Theme.slow; easing.type: Easing.InBack }
            }
        ]

        property bool ready: false
        Component.onCompleted: ready = true

        RowLayout {
            id: header

            x: Theme.margin + Theme.tight
            width: parent.width - x - Theme.gap
            height: Theme.headerHeight - Theme.tight
            spacing: Theme.gap

            Icon { visible: sheet.iconName !== ""; name: sheet.iconName; size: 40; color: sheet.iconColor }
            Heading { id: heading; Layout.fillWidth: true; size: Theme.titleSize - 4; text: sheet.title }
            IconButton {
                id: close

                objectName: "Back"
                visible: sheet.closable
                iconName: "close"
                onClicked: sheet.closeRequested()
            }
        }

        Rectangle { x: Theme.margin; y: header.height; width: parent.width - 2 * x; height: 1; color: Theme.edge }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: header.height + Theme.margin
            spacing: Theme.gap
        }

        WaitCursor { anchors.fill: parent; anchors.topMargin: header.height; radius: popUp.radius; visible: sheet.busy }
    }
}
