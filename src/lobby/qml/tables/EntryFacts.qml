import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// The entry fee, the stake and the deposit of a mode.
ColumnLayout {
    id: facts

    required property var posta

    spacing: Theme.tight

    Fact {
        caption: "Ingresso"

        Amount { art: "gem"; value: facts.posta.IngressoGemme }
        Amount { value: facts.posta.IngresssoChips }
    }

    Fact { caption: "Posta"; Amount { value: facts.posta.PostaChips } }
    Fact { caption: "Cauzione"; Amount { art: "gem"; value: facts.posta.CauzioneGemme } }
}
