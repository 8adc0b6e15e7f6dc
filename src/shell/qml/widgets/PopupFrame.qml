import QtQuick
import Zarn.Platform

// The usual popup: a Sheet that follows its controller.
Sheet {
    required property ScreenController screen

    busy: screen.busy
    shown: screen.open
    onCloseRequested: screen.Back()
}
