import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Shell

// The popup of a match that was cut short: a picture, a sentence, the amounts and the time until it closes.
PopupFrame {
    id: frame

    required property BriscolaNotice notice
    property alias picture: pictureRow.data
    property string text
    property string buttonText
    readonly property CountdownProgress progress: CountdownProgress { countdown: frame.notice.countdown }

    screen: notice
    closable: false

    Row { id: pictureRow; Layout.alignment: Qt.AlignHCenter }
    Paragraph { Layout.fillWidth: true; size: Theme.largeSize; text: frame.text }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2 * Theme.margin

        PremioPanel { art: "gem"; size: Theme.titleSize; value: frame.notice.gemme }
        PremioPanel { size: Theme.titleSize; value: frame.notice.chips }
    }

    ProgressBar { Layout.fillWidth: true; fraction: frame.progress.fraction }

    GameButton {
        objectName: "closeButton"
        Layout.fillWidth: true
        text: frame.buttonText
        onClicked: frame.notice.Back()
    }
}
