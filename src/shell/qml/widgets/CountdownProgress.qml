import QtQuick
import Zarn.Platform

// Follows a Countdown for a view: the seconds that are left, and their share of the whole.
QtObject {
    id: progress

    required property Countdown countdown
    property real remaining: 0
    readonly property real fraction: countdown && countdown.length > 0 ? remaining / countdown.length : 0
    readonly property int wholeSeconds: Math.ceil(remaining)

    readonly property NumberAnimation runDown: NumberAnimation { target: progress; property: "remaining"; to: 0 }
    readonly property Connections restarts: Connections {
        target: progress.countdown

        function onChanged() { progress.follow() }
    }

    function follow() {
        runDown.stop()
        remaining = countdown ? countdown.Remaining() : 0
        runDown.duration = remaining * 1000
        if (remaining > 0)
            runDown.start()
    }

    onCountdownChanged: follow()
    Component.onCompleted: follow()
}
