pragma ComponentBehavior: Bound
import QtQuick

// Bulbs spaced evenly round the edge of their parent, `inset` inside it, the first at the top-left corner.
Item {
    id: marquee

    property int count: 20
    property real inset: 12
    property real lampSize: 10
    property bool lit: true

    readonly property real across: width - 2 * inset
    readonly property real down: height - 2 * inset

    anchors.fill: parent

    Repeater {
        model: marquee.count

        Lamp {
            required property int index
            // How far along the edge, clockwise from the top-left corner.
            readonly property real along: index * 2 * (marquee.across + marquee.down) / marquee.count
            readonly property real dx: along < marquee.across ? along
                                     : along < marquee.across + marquee.down ? marquee.across
                                     : along < 2 * marquee.across + marquee.down
                                       ? 2 * marquee.across + marquee.down - along : 0
            readonly property real dy: along < marquee.across ? 0
                                     : along < marquee.across + marquee.down ? along - marquee.across
                                     : along < 2 * marquee.across + marquee.down ? marquee.down
                                     : 2 * (marquee.across + marquee.down) - along
            readonly property real fromCentreX: dx - marquee.across / 2
            readonly property real fromCentreY: dy - marquee.down / 2

            width: marquee.lampSize
            angle: Math.atan2(fromCentreX, -fromCentreY) * 180 / Math.PI
            distance: Math.sqrt(fromCentreX * fromCentreX + fromCentreY * fromCentreY)
            lit: marquee.lit
        }
    }
}
