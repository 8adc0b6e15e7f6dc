pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Platform
import Zarn.Shell

SceneFrame {
    id: scene

    required property SalottoManager controller
    readonly property var options: controller.table.Impostazioni
    readonly property bool fivePlayers: controller.table.Variante !== "Briscola"
    readonly property CountdownProgress start: CountdownProgress { countdown: scene.controller.startCountdown }

    // What the table shows, decoded and compiled while the players gather.
    Component.onCompleted: {
        Ui.Preload(["cloth", "lifebuoy", "role_"])
        Ui.LoadAhead(Navigator.ViewsOf(scene.fivePlayers ? "Game" : "Briscola"))
    }

    screen: controller
    title: Names.of(controller.table.Variante) + " · " + Names.of(controller.table.Modalita)
    art: Names.art(controller.table.Variante)
    actions: Row {
        spacing: Theme.tight

        Icon { height: Theme.touch; name: "timer"; color: Theme.muted }
        Label { objectName: "CountDown"; height: Theme.touch; width: 80; text: scene.controller.secondsLeft + " s" }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.tight

            Item {
                id: room

                Layout.fillWidth: true
                Layout.fillHeight: true

                WaitingTable {
                    anchors.fill: parent
                    anchors.margins: 44
                    anchors.bottomMargin: 80
                    emblem: scene.art

                    ColumnLayout {
                        anchors.centerIn: parent
                        // Low enough to clear the card that a top seat shows when it is pressed.
                        anchors.verticalCenterOffset: 24
                        width: 290
                        spacing: Theme.tight

                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            visible: !scene.controller.mayStart
                            spacing: Theme.tight

                            // Whatever the table waits for, for players or for the start, it is never a still screen.
                            Spinner {
                                objectName: "WaitingForPlayers"
                                Layout.preferredWidth: 28
                                Layout.preferredHeight: 28
                            }

                            Label {
                                objectName: "WaitingFor"
                                color: Theme.goldLight
                                strong: true
                                text: scene.controller.starting ? "La partita sta per iniziare"
                                    : scene.controller.freeSeats <= 0 ? "Tavolo al completo"
                                    : scene.controller.freeSeats === 1 ? "Manca un giocatore"
                                    : "Mancano " + scene.controller.freeSeats + " giocatori"
                            }
                        }

                        GameButton {
                            objectName: "OnClickStart"
                            Layout.fillWidth: true
                            visible: scene.controller.master
                            enabled: scene.controller.mayStart
                            iconName: "play_arrow"
                            text: "INIZIA"
                            onClicked: scene.controller.OnClickStart()
                        }

                        // Every seat sees the start come, not only the master who may press it.
                        ProgressBar {
                            objectName: "StartCountdown"
                            Layout.fillWidth: true
                            visible: fraction > 0
                            fraction: scene.start.fraction
                        }
                    }
                }

                Repeater {
                    model: scene.controller.seats

                    WaitingSeat {
                        required property int index
                        readonly property var places: scene.controller.seats.count > 2
                            ? [[0.5, 1], [0, 0.68], [0.17, 0], [0.83, 0], [1, 0.68]] : [[0, 0.5], [1, 0.5]]
                        readonly property point place: Qt.point(places[index % places.length][0],
                                                                places[index % places.length][1])

                        controller: scene.controller
                        speaksLeft: place.x > 0.5
                        speaksAbove: place.x === 0 || place.x === 1
                        x: (room.width - width) * place.x
                        y: (room.height - height) * place.y
                        z: entry.Balloon !== "" || entry.ShowsStatistics ? 1 : 0
                    }
                }
            }

            // The table's terms; they take a second line when the amounts are long.
            Well {
                Layout.fillWidth: true
                implicitHeight: Math.max(88, terms.implicitHeight + 2 * Theme.gap)
                radius: Theme.radius - 4

                Flow {
                    id: terms

                    anchors.left: parent.left
                    anchors.right: info.left
                    anchors.margins: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap + Theme.tight

                    Stat {
                        visible: scene.fivePlayers
                        caption: "Asta"

                        Label {
                            color: scene.controller.coloreChiamata
                            size: Theme.largeSize
                            strong: true
                            text: scene.options.StartAsta
                        }
                    }

                    Stat { caption: "Mani"; Label { size: Theme.largeSize; text: scene.options.Mani } }
                    Stat { caption: "Punti"; Tick { height: 34; on: scene.options.MostraPunti } }
                    Stat { visible: scene.options.AstaDiretta; caption: "Diretta"; Tick { height: 34; on: true } }
                    Stat { caption: "Posta"; Amount { height: 34; value: scene.options.PostaChips } }

                    Stat {
                        caption: "Ingresso"

                        Row {
                            height: 34
                            spacing: Theme.tight

                            Amount { art: "gem"; value: scene.options.IngressoGemme }
                            Amount { value: scene.options.IngressoChips }
                        }
                    }

                    Stat { caption: "Cauzione"; Amount { height: 34; art: "gem"; value: scene.options.CauzioneGemme } }
                }

                IconButton {
                    id: info

                    objectName: "OnClickInfoPosta"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    visible: scene.fivePlayers
                    width: visible ? implicitWidth : 0
                    iconName: "paid"
                    onClicked: scene.controller.OnClickInfoPosta()
                }
            }
        }

        ColumnLayout {
            Layout.maximumWidth: 420
            Layout.minimumWidth: 420
            spacing: Theme.tight

            WidgetSlot { screen: scene.controller; slot: "Chat"; fillWidth: true; fillHeight: true }

            ListRow {
                Layout.fillWidth: true
                implicitHeight: 88

                Art { name: "trophy"; size: 56 }
                WinsPanel {
                    vittorie: scene.controller.statistica.Vittorie
                    iniziate: scene.controller.statistica.Iniziate
                }
            }
        }
    }
}
