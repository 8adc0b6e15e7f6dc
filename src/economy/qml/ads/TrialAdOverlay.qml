import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// The stand-in's full-screen ad.
Veil {
    id: ad

    readonly property CountdownProgress progress: CountdownProgress { countdown: TrialAds.playback }

    color: Theme.feltDeep

    ColumnLayout {
        anchors.centerIn: parent
        width: 640
        spacing: Theme.gap

        Art { Layout.fillWidth: true; Layout.preferredHeight: 240; name: "logo" }
        Heading { Layout.alignment: Qt.AlignHCenter; text: "Annuncio di prova" }
        Paragraph {
            Layout.fillWidth: true
            color: Theme.muted
            text: "Al posto di questa pagina andrebbe in onda un video pubblicitario."
        }
        ProgressBar { Layout.fillWidth: true; Layout.margins: Theme.gap; fraction: 1 - ad.progress.fraction }

        GameButton {
            objectName: "CloseAd"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 260
            kind: TrialAds.playback.running ? GameButton.Secondary : GameButton.Primary
            text: TrialAds.playback.running ? "SALTA (" + ad.progress.wholeSeconds + ")" : "CHIUDI"
            onClicked: TrialAds.OnClickClose()
        }
    }
}
