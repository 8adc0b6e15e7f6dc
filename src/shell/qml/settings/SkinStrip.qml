pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// A row of pictures to choose from. A picture's objectName is the strip's followed by its name.
ColumnLayout {
    id: strip

    required property SkinList list
    property string caption
    property string emptyText

    spacing: Theme.tight

    Heading { size: Theme.largeSize; text: strip.caption }

    ListView {
        id: view

        Layout.fillWidth: true
        implicitHeight: 160
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: strip.list.choices
        orientation: ListView.Horizontal
        spacing: Theme.tight

        Spinner { objectName: strip.objectName + "Loading"; anchors.centerIn: parent; visible: strip.list.loading }
        EmptyState {
            objectName: strip.objectName + "Empty"
            anchors.centerIn: parent
            width: Math.min(parent.width, 560)
            visible: view.count === 0 && !strip.list.loading
            iconName: "image_not_supported"
            text: strip.emptyText
        }

        delegate: Pressable {
            id: choice

            required property int index
            required property var entry

            objectName: strip.objectName + entry.Name
            // With more than six, a part of the next one shows that the row scrolls.
            width: (view.width + view.spacing) / Math.min(6.4, Math.max(6, view.count)) - view.spacing
            height: view.height
            enabled: !picture.empty
            onClicked: strip.list.OnClick(index)

            background: Well {
                border.color: choice.entry.Selected ? Theme.gold : Theme.line
                border.width: choice.entry.Selected ? 4 : 1
            }

            Picture {
                id: picture

                anchors.fill: parent
                anchors.margins: 6
                anchors.bottomMargin: name.height
                crop: true
                image: strip.list.ImageAt(choice.entry.Loading ? -1 : choice.index)
                radius: Theme.radius - 6
            }
            Spinner { anchors.centerIn: picture; visible: choice.entry.Loading }
            // A picture that could not be fetched cannot be chosen.
            Icon {
                anchors.centerIn: picture
                visible: picture.empty && !choice.entry.Loading
                color: Theme.faint
                size: 48
                name: "image_not_supported"
            }
            Label {
                id: name

                anchors.bottom: parent.bottom
                width: parent.width
                height: 40
                color: choice.entry.Selected ? Theme.goldLight : Theme.ivory
                horizontalAlignment: Text.AlignHCenter
                text: choice.entry.Name
            }
        }
    }
}
