import QtQuick
import Zarn.Platform
import Zarn.Shell

// What lies behind a match: the player's chosen cloth.
Picture {
    crop: true
    image: Skins.tavolo.chosen ? Skins.tavolo.image : Ui.Art("cloth.jpg")
}
