pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell

// The stock avatars: the chosen one between two arrows, and all of them beside it.
RowLayout {
    id: picker

    required property ImpostaAvatar controller

    spacing: Theme.margin

    ColumnLayout {
        Layout.fillWidth: false
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            IconButton {
                objectName: "OnClickLeftButton"
                iconName: "chevron_left"
                onClicked: picker.controller.OnClickLeftButton()
            }
            Avatar {
                premium: Session.premium
                reference: ({ Player: picker.controller.nomiAvatar[picker.controller.indiceAvatar] ?? "" })
                size: 240
            }
            IconButton {
                objectName: "OnClickRightButton"
                iconName: "chevron_right"
                onClicked: picker.controller.OnClickRightButton()
            }
        }
        Toggle {
            id: useStock

            objectName: "Personalizzato"
            Layout.fillWidth: true
            Layout.preferredWidth: 400
            visible: picker.controller.personalizzaPanel
            checked: !picker.controller.personalizzaPanel
            text: "Usa questo al posto del mio avatar personale"
        }
        GameButton {
            objectName: "OnClickMemorizza"
            Layout.fillWidth: true
            iconName: "check"
            text: "MEMORIZZA"
            onClicked: picker.controller.OnClickMemorizza(useStock.checked)
        }
    }

    GridView {
        id: grid

        Layout.fillWidth: true
        Layout.fillHeight: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Math.floor(width / 6)
        cellHeight: cellWidth
        clip: true
        model: picker.controller.nomiAvatar
        topMargin: Math.max(0, (height - contentHeight) / 2)

        Spinner { objectName: "AvatarLoading"; anchors.centerIn: parent; visible: picker.controller.loading }
        EmptyState {
            objectName: "AvatarEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width, 560)
            visible: grid.count === 0 && !picker.controller.loading
            iconName: "image_not_supported"
            text: "Gli avatar non sono disponibili per ora."
        }

        delegate: Pressable {
            id: choice

            required property int index
            required property string modelData

            objectName: "Avatar" + index
            width: grid.cellWidth
            height: grid.cellHeight
            padding: 4
            onClicked: picker.controller.Show(index)

            contentItem: Avatar {
                premium: choice.index === picker.controller.indiceAvatar
                opacity: premium || choice.hovered ? 1 : 0.7
                reference: ({ Player: choice.modelData })
            }
        }
    }
}
