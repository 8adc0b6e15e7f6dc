import QtQuick
import Zarn.Core

// The signed-in player's own picture.
Avatar {
    playerId: Session.playerId
    premium: Session.premium
    reference: Session.avatar
}
