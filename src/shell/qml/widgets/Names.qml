pragma Singleton
import QtQuick

// How the variants and the modes, which reach a view by their member names, are shown to the player.
QtObject {
    readonly property var variants: ["GiroMorto", "Monte", "Classica", "ChiamaDue", "Briscola"]
    readonly property var spelled: ({ GiroMorto: "Giro Morto", ChiamaDue: "Chiama Due", TorneoTeam: "Torneo Team" })

    function of(member: string): string {
        return spelled[member] ?? member
    }

    // The picture of a variant or of a mode; none for "Null".
    function art(member: string): string {
        return member === "Null" || member === "" ? "" : (variants.includes(member) ? "variant_" : "mode_") + member
    }
}
