import QtQuick

// Makes its panel the first time that it is wanted, and keeps it for the next time.
Loader {
    required property bool wanted
    // Resolved where it is named, with Qt.resolvedUrl.
    required property url panel
    // The panel's required properties.
    required property var settings

    function make() {
        if (wanted && status === Loader.Null)
            setSource(panel, settings)
    }

    onWantedChanged: make()
    Component.onCompleted: make()
}
