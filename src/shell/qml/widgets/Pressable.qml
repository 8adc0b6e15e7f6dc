import QtQuick
import QtQuick.Templates as T

// Anything that can be pressed. Its objectName is the name of the handler that it calls.
T.AbstractButton {
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    scale: down ? 0.96 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }
}
