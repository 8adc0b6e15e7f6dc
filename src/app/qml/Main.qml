import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

Window {
    id: window

    title: "ZARN"
    color: Theme.feltDeep
    minimumWidth: 320
    minimumHeight: 180

    // At least 1280×720 whatever the window's shape, and scaled to fill it.
    Item {
        width: window.width / scale
        height: window.height / scale
        scale: Ui.ScaleFor(window.width, window.height)
        transformOrigin: Item.TopLeft

        Stage {
            anchors.fill: parent
            enabled: !TrialAds.showing
        }

        Loader {
            anchors.fill: parent
            active: TrialAds.showing
            sourceComponent: TrialAdOverlay {}
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: TrialAds.showing ? TrialAds.OnClickClose() : Navigator.Back()
    }

    Loader {
        source: Gallery.picking ? "GalleryDialog.qml" : ""
    }
}
