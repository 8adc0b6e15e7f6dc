pragma Singleton
import QtQuick

// What every CardView makes its face from: one component for all, where each card would otherwise keep its own.
QtObject {
    readonly property Component face: Component { CardFace {} }
}
