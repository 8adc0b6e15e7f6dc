import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A phone number with its prefix.
RowLayout {
    id: fields

    property alias prefisso: prefix.text
    property alias telefono: number.text
    property bool readOnly: false

    signal prefissoEdited
    signal telefonoEdited

    spacing: Theme.tight

    Field {
        id: prefix

        objectName: "Prefisso"
        Layout.preferredWidth: 130
        iconName: "add"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        readOnly: fields.readOnly
        onTextEdited: fields.prefissoEdited()
    }

    Field {
        id: number

        objectName: "Telefono"
        Layout.fillWidth: true
        iconName: "smartphone"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        placeholderText: "Numero di telefono"
        readOnly: fields.readOnly
        onTextEdited: fields.telefonoEdited()
    }
}
