import QtQuick
import Zarn.Platform

// A number beside the picture of its currency: "gem", "chip" or "token".
Row {
    id: amount

    property string art: "chip"
    property real value
    property int size: Theme.bodySize
    // A gain or a loss, written with its sign and in its colour.
    property bool signed: false
    property color color: !signed || value === 0 ? Theme.ivory : value > 0 ? Theme.gain : Theme.loss

    spacing: Theme.tight

    Art { anchors.verticalCenter: parent.verticalCenter; name: amount.art; size: amount.size * 1.45 }

    Label {
        anchors.verticalCenter: parent.verticalCenter
        color: amount.color
        size: amount.size
        strong: true
        text: amount.signed ? Ui.Signed(amount.value) : Ui.Number(amount.value)
    }
}
