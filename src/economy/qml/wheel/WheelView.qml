pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Core
import Zarn.Shell
import Zarn.Economy

// A prize wheel with its lamps and its ticking pointer, drawn 600 wide and scaled to fit. Its children turn with it.
Item {
    id: view

    required property Wheel wheel
    property string art
    property bool celebrating: false
    default property alias sectors: disc.data

    readonly property bool turning: wheel.turn.running
    readonly property CountdownProgress progress: CountdownProgress { countdown: view.wheel.turn }
    readonly property real elapsed: 1 - progress.fraction
    // Smootherstep: a slow start and a slow stop.
    readonly property real eased: Math.pow(elapsed, 3) * (elapsed * (6 * elapsed - 15) + 10)
    readonly property real angle: wheel.startAngle + (wheel.finalAngle - wheel.startAngle) * eased
    readonly property int pegsPassed: Math.round(angle * wheel.sectors / 360)

    // The outer lamps go by a beat of 50 ms: while it turns, four of them chase round; otherwise they blink at 0.3 s.
    property int lamps: 16
    property int beat
    readonly property var chase: [0, 3, 7, 11]
    readonly property bool blink: lights.running && Math.floor(beat / 6) % 2 === 0

    onPegsPassedChanged: {
        if (turning && elapsed < 1) {
            Session.Play("wheel_tick")
            flick.restart()
        }
    }

    Timer { id: opening; interval: 2000; running: true }

    NumberAnimation on beat {
        id: lights

        from: 0
        to: 6 * view.lamps
        duration: 300 * view.lamps
        loops: Animation.Infinite
        running: opening.running || view.turning || view.celebrating
    }

    Item {
        anchors.centerIn: parent
        width: 600
        height: 600
        scale: Math.min(view.width, view.height) / 600

        Item {
            id: disc

            objectName: "Circle"
            anchors.fill: parent
            rotation: view.angle

            Art { anchors.fill: parent; name: view.art }
        }

        Art { anchors.fill: parent; name: "wheel_rim" }
        Art { anchors.centerIn: parent; name: "wheel_hub"; size: 120 }

        Repeater {
            model: view.lamps

            Lamp {
                required property int index

                width: 17
                angle: index * 360 / view.lamps
                distance: 276
                lit: view.turning ? view.chase.includes((index - view.beat % view.lamps + view.lamps) % view.lamps)
                                  : view.blink
            }
        }

        Repeater {
            model: 8

            Lamp {
                required property int index

                width: 10
                angle: index * 45
                distance: 45
                lit: (view.turning || view.celebrating) && view.blink
            }
        }

        Art {
            x: (parent.width - width) / 2
            y: -14
            width: 54
            height: 82
            name: "wheel_pointer"
            transform: Rotation { id: swing; origin.x: 27; origin.y: 25 }
        }
    }

    NumberAnimation {
        id: flick

        target: swing
        property: "angle"
        from: -26
        to: 0
        duration: Theme.normal
        easing.type: Easing.OutBack
    }
}
