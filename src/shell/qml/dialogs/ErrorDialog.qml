import QtQuick

InfoDialog {
    iconName: "error_outline"
    iconColor: Theme.loss
}
