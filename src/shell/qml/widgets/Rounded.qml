import QtQuick

// A rounded rectangle of one colour, which it takes as `color`. It fills itself as a gradient of that colour: the
// software renderer draws a plain rounded fill from pieces of a cached corner, and under a scale, as on a 4:3 screen,
// their joins show as seams.
Rectangle {
    id: face

    gradient: Gradient {
        GradientStop { position: 0; color: face.color }
        GradientStop { position: 1; color: face.color }
    }
}
