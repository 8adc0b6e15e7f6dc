import QtQuick
import Zarn.Core
import Zarn.Platform

// Any player's picture, with the golden ring of a verified account.
Item {
    id: avatar

    // An AvatarImageUrl, as an object or as its JSON text.
    property alias reference: source.reference
    property alias playerId: source.playerId
    property alias showTeam: source.showTeam
    property bool premium: false
    // The player has lost his connection.
    property bool inactive: false
    // The player is in the block list.
    property bool blocked: false
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size

    AvatarManager { id: source }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.feltDeep
        border.color: avatar.premium ? Theme.gold : Theme.faint
        border.width: avatar.premium ? picture.anchors.margins + 1 : 2

        Icon {
            anchors.centerIn: parent
            visible: picture.empty
            name: "person"
            size: avatar.width * 0.6
            color: Theme.faint
        }
    }

    Picture {
        id: picture

        objectName: "avatarPicture"
        anchors.fill: parent
        anchors.margins: Math.max(3, avatar.width / 20)
        crop: true
        image: source.image
        radius: width / 2
    }

    Loader {
        anchors.fill: picture
        active: avatar.inactive

        sourceComponent: Rectangle {
            radius: width / 2
            color: Theme.scrim

            Spinner { anchors.fill: parent; anchors.margins: parent.width / 5 }
        }
    }

    Icon {
        anchors.right: parent.right
        visible: avatar.blocked
        name: "block"
        size: avatar.width * 0.4
        color: Theme.danger
        style: Text.Outline
        styleColor: Theme.feltDeep
    }
}
