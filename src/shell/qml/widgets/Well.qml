import QtQuick

// A sunken area inside a panel or on the backdrop.
Rounded {
    color: Theme.well
    radius: Theme.radius
    border.color: Theme.line
}
