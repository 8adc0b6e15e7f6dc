import QtQuick
import Zarn.Shell

// What a position wins.
Row {
    id: badges

    // A PrizeTable.
    required property var prize

    spacing: Theme.tight

    component Token: Art {
        anchors.verticalCenter: parent.verticalCenter
        size: 44
    }

    Token { visible: badges.prize.GoldenPass; name: "pass_gold" }
    Token { visible: badges.prize.SilverPass; name: "pass_silver" }
    Token { objectName: "MedagliaOro"; visible: badges.prize.MedagliaOro; name: "medal_gold" }
    Token { visible: badges.prize.MedagliaArgento; name: "medal_silver" }
    Token { visible: badges.prize.MedagliaBronzo; name: "medal_bronze" }

    Well {
        anchors.verticalCenter: parent.verticalCenter
        visible: badges.prize.Gemme > 0 || badges.prize.Chips > 0
        width: Math.max(140, amounts.width + 2 * amounts.x)
        height: amounts.height + 6
        radius: Theme.tight + 2
        border.color: Theme.edge

        Column {
            id: amounts

            x: Theme.tight
            y: 3

            Amount { visible: value > 0; art: "gem"; value: badges.prize.Gemme; size: Theme.captionSize }
            Amount { visible: value > 0; art: "chip"; value: badges.prize.Chips; size: Theme.captionSize }
        }
    }
}
