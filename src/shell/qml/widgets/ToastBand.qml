pragma Singleton
import QtQuick

// Where toasts stand. A header bar holds the balances and the scene's title, so over a scene that has one the toasts
// stand below it; everywhere else they stand in the top band, which the scenes without a header keep free.
QtObject {
    // Header bars now shown, counted by the bars themselves.
    property int headers: 0

    // Narrow enough to leave the seats at the top of the five-player table in sight.
    readonly property real width: 480
    readonly property real spacing: Theme.tight
    // A toast of one line.
    readonly property real lineHeight: 52
    // The top band that those scenes keep free: room for a toast of two lines.
    readonly property real clearance: 120

    function top(overPopup: bool): real {
        return overPopup || headers === 0 ? Theme.gap : Theme.headerHeight + Theme.gap
    }
}
