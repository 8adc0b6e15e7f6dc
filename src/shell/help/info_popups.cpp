/*
 * Draws the player's id as a Code 128 barcode and decides what happens when the legend and the
 * version notice are left. The legend stores its switch at that moment, while the notice stays
 * open as long as the update is compulsory.
 */
#include "shell/help/info_popups.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace zarn {
namespace {

constexpr QSize BarcodeSize(720, 160);
constexpr char NonMostrareKey[] = "NonMostrareLegenda";

} // namespace

QImage InfoApp::Barcode() const
{
    const ZXing::BitMatrix bars =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128)
            .encode(core_.player.Id().toStdWString(), BarcodeSize.width(), BarcodeSize.height());
    const auto pixels = ZXing::ToMatrix<uchar>(bars);
    // The line length is given because QImage otherwise expects lines padded to four bytes. The
    // image only borrows the buffer of pixels, and the conversion to another format makes the copy
    // that outlives it.
    return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_RGB32);
}

InfoLegendaManager::InfoLegendaManager(Core& core)
    : Screen(core.navigator), preferences_(core.preferences), nonMostrare_(preferences_.Int(NonMostrareKey) != 0)
{}

void InfoLegendaManager::Back()
{
    // The switch is stored only here, as 0 or 1; toggling it changes just the member.
    preferences_.Set(NonMostrareKey, int(nonMostrare_));
    Close();
}

NuovaVersioneManager::NuovaVersioneManager(Core& core)
    : Screen(core.navigator), core_(core), update_(core.title.Impostazioni.Aggiornamento.Default)
{}

void NuovaVersioneManager::OnClickAggiorna()
{
    core_.OpenUrl(update_.UpdateUrl);
    core_.platform.device.Quit();
}

void NuovaVersioneManager::Back()
{
    if (!Obbligatorio())
        Close();
}

} // namespace zarn
