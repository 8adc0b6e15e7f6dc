import QtQuick

// Covers a screen while the player waits.
Veil {
    objectName: "waitCursor"
    color: Theme.well

    Spinner { anchors.centerIn: parent }
}
