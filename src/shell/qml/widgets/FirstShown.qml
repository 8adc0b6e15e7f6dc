import QtQuick

// Makes its part the first time that it is shown, and keeps it for the next time: most of a busy scene's parts wait
// hidden, and making them all at once slowed the scene's arrival. Unless sized otherwise it takes the part's size.
Item {
    id: slot

    required property bool shown
    // Made in its own file's context, so that it sees that file's names; a Loader of this Qt makes it elsewhere.
    required property Component part
    property Item item: null

    function make() {
        if (shown && !item)
            item = part.createObject(slot)
    }

    implicitWidth: item?.width ?? 0
    implicitHeight: item?.height ?? 0
    visible: shown
    onShownChanged: make()
    Component.onCompleted: make()
}
