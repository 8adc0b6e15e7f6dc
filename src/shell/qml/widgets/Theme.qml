pragma Singleton
import QtQuick
import Zarn.Platform

// Every colour, size and duration of the game. Sizes are for the 1280×720 canvas.
QtObject {
    readonly property color feltDeep: "#061d15"
    readonly property color felt: "#0d3b2b"
    readonly property color feltLight: "#17573f"
    readonly property color feltBright: "#237552"
    readonly property color ivory: "#f8f0dc"
    readonly property color muted: "#b4c7b6"
    readonly property color faint: "#7d9788"
    readonly property color ink: "#2b1e08"
    readonly property color gold: "#eebf55"
    readonly property color goldLight: "#ffe7a0"
    readonly property color goldDeep: "#b9842a"
    // Of the first three places: gold, silver and bronze.
    readonly property var metals: [gold, "#c3ccd4", "#cf8a52"]
    readonly property color danger: "#d9503f"
    readonly property color loss: "#ff9486"
    readonly property color gain: "#7fe3a2"
    readonly property color wine: "#7c2231"
    readonly property color sea: "#1c4f7c"
    readonly property color plum: "#55306f"
    readonly property color amber: "#8a5518"

    // A share of games won: under 25, under 50, up to 75, under 100 per cent, and all of them.
    readonly property var shareColors: ["#ff0000", "#ffeb04", "#00ff00", "#0000ff", "#000000"]

    // Translucent: a sunken well, a raised row, a hairline, a gilt edge, and the veil behind a popup.
    readonly property color well: "#66020c08"
    readonly property color raised: "#16ffffff"
    readonly property color line: "#26ffffff"
    readonly property color edge: "#70eebf55"
    readonly property color scrim: "#b8020a07"

    readonly property int captionSize: 18
    readonly property int bodySize: 22
    readonly property int largeSize: 28
    readonly property int titleSize: 42
    readonly property int heroSize: 64

    readonly property int touch: 64
    readonly property int tight: 8
    readonly property int gap: 16
    readonly property int margin: 24
    readonly property int radius: 18
    readonly property int headerHeight: 92

    readonly property int quick: 120
    readonly property int normal: 250
    readonly property int slow: 500

    readonly property string bodyFont: regular.name
    readonly property string titleFont: display.name
    readonly property string iconFont: icons.name

    readonly property FontLoader regular: FontLoader { source: Ui.Asset("fonts/Inter-Regular.otf") }
    readonly property FontLoader semiBold: FontLoader { source: Ui.Asset("fonts/Inter-SemiBold.otf") }
    readonly property FontLoader extraBold: FontLoader { source: Ui.Asset("fonts/Inter-ExtraBold.otf") }
    readonly property FontLoader display: FontLoader { source: Ui.Asset("fonts/EBGaramond12-Regular.otf") }
    readonly property FontLoader icons: FontLoader { source: Ui.Asset("fonts/MaterialIcons-Regular.ttf") }
}
