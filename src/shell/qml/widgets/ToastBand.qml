pragma Singleton
import QtQuick

// Where toasts stand. A header bar holds the balances and the scene's title, so over a scene that has one the toasts
// stand below it. Everywhere else they stand in the top band, which the scenes without a header and the popups keep
// free; over a popup too tall for that, they stand in its title row beside the title.
QtObject {
    id: band

    // Header bars now shown, counted by the bars themselves.
    property int headers: 0
    // The sheets now shown, the front one last; each adds and removes itself.
    property list<Sheet> sheets
    readonly property Sheet front: sheets.length > 0 ? sheets[sheets.length - 1] : null

    // Narrow enough to leave the seats at the top of the five-player table in sight.
    readonly property real width: 480
    readonly property real spacing: Theme.tight
    // How far a repeat of a toast lies below the one that it repeats.
    readonly property real pileStep: 10
    readonly property real padding: 10
    // A toast of one line, and each further line.
    readonly property real lineHeight: 52
    readonly property real moreLine: 31

    // The room from the top of the screen that a toast of that many lines takes.
    function clearance(lines: int): real {
        return Theme.gap + lineHeight + (lines - 1) * moreLine + spacing
    }

    // Where the stack of toasts starts: its top, its middle (NaN for the middle of the screen) and how wide a toast
    // may be there.
    function place(overPopup: bool): var {
        const sheet = band.front
        if (!sheet) {
            const belowHeader = !overPopup && headers > 0
            return { top: belowHeader ? Theme.headerHeight + Theme.gap : Theme.gap, centre: NaN, width: width }
        }
        if (sheet.headerTop >= clearance(1))
            return { top: Theme.gap, centre: NaN, width: width }
        // A tall sheet: in its title row, beside the title, or else below that row.
        const room = sheet.headerFreeRight - sheet.headerFreeLeft - 2 * Theme.gap
        // High in that row, so that a toast of two lines still ends above the sheet's content.
        if (room >= width / 2)
            return {
                top: sheet.headerTop + Theme.tight + 4,
                centre: (sheet.headerFreeLeft + sheet.headerFreeRight) / 2,
                width: Math.min(width, room)
            }
        return { top: sheet.headerBottom + spacing, centre: NaN, width: width }
    }

    function show(sheet: Sheet, shown: bool) {
        const others = Array.from(sheets).filter(other => other !== sheet)
        sheets = shown ? others.concat([sheet]) : others
    }
}
