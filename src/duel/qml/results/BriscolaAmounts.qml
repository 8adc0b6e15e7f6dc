import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Shell

// What a match that was cut short gives the player.
Row {
    id: amounts

    required property BriscolaNotice notice

    Layout.alignment: Qt.AlignHCenter
    spacing: 2 * Theme.margin

    PremioPanel { art: "gem"; size: Theme.titleSize; value: amounts.notice.gemme }
    PremioPanel { size: Theme.titleSize; value: amounts.notice.chips }
}
