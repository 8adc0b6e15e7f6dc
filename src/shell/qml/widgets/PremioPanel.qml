import QtQuick

// What a game has won or cost, with its sign. It hides when that is nothing.
Amount {
    visible: value !== 0
    signed: true
}
