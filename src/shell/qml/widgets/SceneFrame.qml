import QtQuick
import QtQuick.Layouts
import Zarn.Platform

// The usual scene: backdrop, a header with the way back, the title and the balances, and the content below it.
Item {
    id: frame

    required property ScreenController screen
    property string title
    property string art
    property bool showsBalances: true
    // Controls at the right of the header.
    property alias actions: actionRow.data
    default property alias content: body.data

    Backdrop { anchors.fill: parent }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.headerHeight + Theme.gap
    }

    WaitCursor { anchors.fill: parent; anchors.topMargin: Theme.headerHeight; visible: frame.screen.busy }

    HeaderBar {
        BackButton { screen: frame.screen }
        Art { visible: frame.art !== ""; name: frame.art; size: Theme.touch }
        Heading { Layout.fillWidth: true; text: frame.title }
        Row { id: actionRow; spacing: Theme.tight; enabled: !frame.screen.busy }
        Balances { visible: frame.showsBalances }
    }
}
