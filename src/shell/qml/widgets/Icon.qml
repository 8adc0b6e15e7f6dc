import QtQuick

// A Material icon, by its name.
Text {
    property string name
    property int size: 32

    color: Theme.ivory
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    text: name
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
