import QtQuick
import Zarn.Core

// The player's gems and chips, and his tokens when he has any.
Row {
    id: balances

    property bool showsAdd: true

    spacing: Theme.tight

    VirtualCurrencyView { counter: Session.gemme; art: "gem"; showsAdd: balances.showsAdd }
    VirtualCurrencyView { counter: Session.chips; art: "chip"; showsAdd: balances.showsAdd }
    VirtualCurrencyView { counter: Session.gettoni; art: "token"; showsAdd: false; visible: counter.target !== 0 }
}
