import QtQuick
import Zarn.Shell

// A role's emblem. A caller who played alone has both the caller's and the partner's.
Row {
    id: mark

    required property string role
    property int size: 44

    spacing: -size / 4

    Art { visible: mark.role === "Chiamante" || mark.role === "SuperChimante"; name: "role_chiamante"; size: mark.size }
    Art { visible: mark.role === "Compagno" || mark.role === "SuperChimante"; name: "role_compagno"; size: mark.size }
    Art { visible: mark.role === "Avversario"; name: "role_avversario"; size: mark.size }
}
