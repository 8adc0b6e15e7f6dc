import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// The six digits of a code.
Field {
    objectName: "Codice"
    Layout.alignment: Qt.AlignHCenter
    implicitHeight: 84
    font.letterSpacing: Theme.tight
    font.pixelSize: Theme.titleSize
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    maximumLength: 6
    placeholderText: "Codice di 6 cifre"
}
