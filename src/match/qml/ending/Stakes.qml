import QtQuick
import Zarn.Platform
import Zarn.Shell

// Stakes won or lost, with their sign and in their colour.
Label {
    property int value: 0

    color: value === 0 ? Theme.ivory : value > 0 ? Theme.gain : Theme.loss
    size: Theme.largeSize
    strong: true
    text: Ui.Signed(value)
}
