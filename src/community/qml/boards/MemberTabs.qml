import QtQuick
import Zarn.Shell

// Tabs that choose among variants or modes by their member names.
TabStrip {
    required property var members
    required property string current

    signal picked(string member)

    captions: members.map(member => Names.of(member))
    itemIndex: members.indexOf(current)
    onChosen: index => picked(members[index])
}
