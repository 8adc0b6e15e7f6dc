import QtQuick

// Body text. It is always plain, so whatever a player wrote is safe in it.
Text {
    property bool strong: false
    property int size: Theme.bodySize

    color: Theme.ivory
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    font.family: Theme.bodyFont
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
