import QtQuick
import QtQuick.Dialogs
import Zarn.Platform

FileDialog {
    title: "Scegli un'immagine"
    nameFilters: ["Immagini (*.png *.jpg *.jpeg *.bmp *.gif)"]
    onAccepted: Gallery.Chosen(selectedFile)
    onRejected: Gallery.Chosen("")
    Component.onCompleted: open()
    Component.onDestruction: close()
}
