import QtQuick
import Zarn.Platform
import Zarn.Shell

// What lies behind a scene: the player's chosen background.
Picture {
    crop: true
    image: Skins.sfondo.chosen ? Skins.sfondo.image : Ui.Art("background.jpg")
}
