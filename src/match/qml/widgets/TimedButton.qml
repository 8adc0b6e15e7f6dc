import QtQuick
import Zarn.Platform
import Zarn.Shell

// A button that presses itself when its count-down ends. A line along its foot shows the time left.
GameButton {
    id: button

    required property Countdown countdown
    readonly property CountdownProgress time: CountdownProgress { countdown: button.visible ? button.countdown : null }

    implicitHeight: Theme.touch + Theme.tight

    Rectangle {
        x: Theme.gap
        y: button.height - 12
        z: 1
        width: (button.width - 2 * x) * button.time.fraction
        height: 5
        radius: height / 2
        color: Theme.amber
    }
}
