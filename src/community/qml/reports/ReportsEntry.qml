import QtQuick
import Zarn.Community
import Zarn.Shell

MenuEntry {
    required property SegnalazioniButton controller

    objectName: "OnClickSegnalazioni"
    count: controller.attive
    iconName: controller.sospesa ? "speaker_notes_off" : "report"
    text: "Segnalazioni"
    onClicked: controller.OnClickSegnalazioni()
}
