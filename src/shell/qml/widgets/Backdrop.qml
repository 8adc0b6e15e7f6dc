import QtQuick
import Zarn.Platform

// What lies behind a scene.
Picture {
    crop: true
    image: Ui.Art("background.jpg")
}
