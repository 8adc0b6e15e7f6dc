import QtQuick

// The medals that a player has; a kind of which he has none is left out.
Row {
    id: medals

    property int ori: 0
    property int argenti: 0
    property int bronzi: 0
    property int size: Theme.captionSize

    spacing: Theme.tight

    Amount { visible: value > 0; art: "medal_gold"; value: medals.ori; size: medals.size; spacing: 2 }
    Amount { visible: value > 0; art: "medal_silver"; value: medals.argenti; size: medals.size; spacing: 2 }
    Amount { visible: value > 0; art: "medal_bronze"; value: medals.bronzi; size: medals.size; spacing: 2 }
}
