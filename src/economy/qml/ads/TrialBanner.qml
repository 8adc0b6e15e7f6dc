import QtQuick
import Zarn.Economy
import Zarn.Shell

Rectangle {
    id: banner

    required property BannerAdapter controller

    implicitHeight: controller.bannerHeight
    color: Theme.feltDeep

    Row {
        anchors.centerIn: parent
        visible: banner.controller.loaded
        spacing: Theme.tight

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "campaign"; size: 24; color: Theme.faint }
        Label { color: Theme.faint; size: Theme.captionSize; text: "Annuncio di prova · qui apparirà la pubblicità" }
    }
}
