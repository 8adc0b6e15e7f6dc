import QtQuick

// A title in gold. It shrinks before it is cut.
Label {
    color: Theme.goldLight
    font.family: Theme.titleFont
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.bodySize
    size: Theme.titleSize
}
