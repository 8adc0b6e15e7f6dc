import QtQuick

// A switch that is only shown.
Icon {
    property bool on: false

    name: on ? "check_circle" : "remove_circle_outline"
    size: 28
    color: on ? Theme.gain : Theme.faint
}
