// The catalog, the record of purchases, and the conversions between gems and chips.

#include "platform/wire/economy_messages.h"
#include "server/backend/receipts.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// The key of player and receipt lets a purchase be reported more than once: Acquisti inserts with
// OR IGNORE, so the first report's row stays as it was.
constexpr char Tables[] = R"(
    CREATE TABLE purchases (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        receipt TEXT NOT NULL,
        time TEXT NOT NULL,
        store TEXT NOT NULL,
        product TEXT NOT NULL,
        price TEXT NOT NULL,
        gems INTEGER NOT NULL,
        balance_before INTEGER NOT NULL,
        verified INTEGER NOT NULL,
        PRIMARY KEY (player, receipt)))";

constexpr char ReceiptKind[] = "trial";
// Sixteen random bytes become 32 hex digits, which contain no dot and so cannot upset the split in
// ProductOfReceipt.
constexpr qsizetype ReceiptNonceBytes = 16;

/// What the signature covers: the kind, the product and a number used once, joined by dots.
QString ReceiptBody(const QString& productId, const QString& nonce)
{
    return QString("%1.%2.%3").arg(ReceiptKind, productId, nonce);
}

const ProdottoModel* FindProduct(const AppTitle& title, const QString& productId)
{
    // The pointer leads into the title's own list, so it holds only as long as that list does; an
    // unknown id gives null.
    const auto product = std::ranges::find(title.Prodotti.Items, productId, &ProdottoModel::Id);
    return product == title.Prodotti.Items.end() ? nullptr : &*product;
}

/// Stands in for the store's payment: whoever presses pay in the trial is given a receipt of the product.
TrialReceipt OnPayTrialPurchase(Call& call, const PayTrialPurchase& purchase)
{
    // A dot inside the product id would give the receipt more than four parts, and
    // ProductOfReceipt would then reject it.
    Require(FindProduct(call.title, purchase.ItemId) && !purchase.ItemId.contains(u'.'), "PRODOTTO NON TROVATO");
    const QString body =
        ReceiptBody(purchase.ItemId, QString::fromLatin1(call.services.random.Bytes(ReceiptNonceBytes).toHex()));
    return {body + "." + call.services.signer.Sign(body)};
}

CatalogReply OnGetCatalogItems(Call& call, const GetCatalogItems&)
{
    CatalogReply reply;
    for (const ProdottoModel& product : call.title.Prodotti.Items)
        reply.Catalog.push_back({product.Id, product.Titolo, product.Prezzo});
    return reply;
}

void Acquisti(Call& call)
{
    const Fields& form = call.fields;
    // Apart from the player's id and the time, the row holds what the client reported. It is a
    // record only: no balance moves here.
    call.db.Run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", call.OwnId(),
                form.Text("ID_ACQUISTO"), call.now, form.Text("NEGOZIO"), form.Text("PRODOTTO"), form.Text("PREZZO"),
                form.Int("GETTONI_ACQUISTATI", 0), form.Int("GETTONIATTUALI"), form.Int("VERIFICATO"));
}

/// The configured offer that the call names.
template <class Offer>
const Offer& OfferOf(const Call& call, const std::vector<Offer>& offers)
{
    // Both amounts must match the same configured offer, so a caller can pick an exchange but
    // cannot set its rate.
    const auto offer = std::ranges::find_if(offers, [&](const Offer& candidate) {
        return candidate.Gemme == call.fields.Int("Gemme") && candidate.Chips == call.fields.Int("Chips");
    });
    Require(offer != offers.end(), "OFFERTA NON TROVATA");
    return *offer;
}

void ChipsToGemme(FunctionCall& call)
{
    const auto& offer = OfferOf(call, call.title.Impostazioni.ChipsListButton.Items);
    // The debit comes first because Spend refuses when the chips do not cover the price, and then
    // no gems are credited.
    Spend(call.db, call.player, ChipsCode, offer.Chips);
    MoveBalance(call.db, call.player, GemmeCode, offer.Gemme);
}

void GemmeToChips(FunctionCall& call)
{
    const auto& offer = OfferOf(call, call.title.ShopButtons.Items);
    Spend(call.db, call.player, GemmeCode, offer.Gemme);
    MoveBalance(call.db, call.player, ChipsCode, offer.Chips);
}

} // namespace

// Reads a receipt back into its product. One such as "trial.gems100.ab12.SIGN" splits into kind,
// product, nonce and signature, and the signed body is rebuilt from the first three. No receipt is
// marked as used here, so the same one gives the same answer again.
std::optional<ProdottoModel> ProductOfReceipt(const Call& call, const QString& receipt)
{
    const QStringList parts = receipt.split(u'.');
    if (parts.size() != 4 || parts[0] != ReceiptKind)
        return std::nullopt;
    const ProdottoModel* product = FindProduct(call.title, parts[1]);
    if (!product || !call.services.signer.Verify(ReceiptBody(parts[1], parts[2]), parts[3]))
        return std::nullopt;
    // The answer is a copy, so the caller may keep it without regard to the title's list.
    return *product;
}

void AddShop(Services& services)
{
    services.db.Migrate("shop", {Tables});
    services.routes.Operation(OnGetCatalogItems);
    services.routes.Operation(OnPayTrialPurchase);
    services.routes.Post("/ZARN/Api/Acquisti/Acquisti.php", Acquisti);
    services.functions.Add("CONVERTI_CHIPS_TO_GEMME_4104", ChipsToGemme);
    services.functions.Add("CONVERTI_GEMME_TO_CHIPS_4104", GemmeToChips);
}

} // namespace zarn::server
