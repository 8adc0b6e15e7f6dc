import QtQuick

// Centred text that wraps. Give it a width.
Label {
    horizontalAlignment: Text.AlignHCenter
    lineHeight: 1.15
    wrapMode: Text.Wrap
}
