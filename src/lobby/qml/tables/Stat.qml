import QtQuick
import Zarn.Shell

// A small caption over its value, in a table's row.
Column {
    id: stat

    property string caption

    Label { color: Theme.faint; size: Theme.captionSize; text: stat.caption }
}
