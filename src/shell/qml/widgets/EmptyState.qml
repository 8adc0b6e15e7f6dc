import QtQuick

// Stands in for a list that has nothing in it.
Column {
    id: empty

    property string iconName
    property string text

    spacing: Theme.gap

    Icon { width: empty.width; name: empty.iconName; size: 72; color: Theme.faint }
    Paragraph { width: empty.width; color: Theme.muted; text: empty.text }
}
