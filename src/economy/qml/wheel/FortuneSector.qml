import QtQuick
import Zarn.Shell
import Zarn.Economy

// What a sector of the fortune wheel pays: a multiple of the bet, nothing (0) or the jackpot (negative).
Sector {
    id: sector

    required property int modelData

    GradientText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        width: 112
        height: 64
        corners: ({ BottomLeft: "FFD76A", BottomRight: "FFD76A" })
        font { family: Theme.bodyFont; pixelSize: 50; weight: Font.ExtraBold }
        text: sector.modelData > 0 ? "×" + sector.modelData : ""
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 148
        name: "chip"
        size: 46
        visible: sector.modelData > 0
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        color: Theme.faint
        name: "sentiment_dissatisfied"
        size: 52
        visible: sector.modelData === 0
    }

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -148
        font.weight: Font.ExtraBold
        rotation: 90
        size: 32
        style: Text.Outline
        styleColor: Theme.wine
        text: "JACKPOT"
        visible: sector.modelData < 0
    }
}
