/*
 * Runs the solitaire's scene as a cycle of phases. Once the deck is loaded, a game is set up from
 * a stored or a fresh deal and laid out card by card. Touches, hints and the deal itself change
 * the rules object, raise the affected card's layer and end in AfterMove, which tells the view and
 * detects the end of the game. The result screen's closing then leads to the Menu phase, from
 * which the next game starts.
 */
#include "economy/solitaire/game_manager.h"

#include "economy/solitaire/risultato_solitario_manager.h"
#include "platform/base/shuffle.h"

namespace zarn {
namespace {

// All three are in seconds. Forty cards have 39 gaps between them, so a deal takes about 1 + 39 *
// 0.03 = 2.17 seconds.
constexpr double PauseBeforeDeal = 1;
constexpr double PauseBetweenCards = 0.03;
constexpr double PauseBeforeMenu = 1;

struct SolitaireCardState {
    /// The same card as the card games number it, which is how the deck's pictures go.
    int picture = 0;
    bool inDeck = false;
    bool home = false;
    int index = 0;
    int height = 0;
    int layer = 0;
    bool faceUp = false;
    bool onTop = false;
    bool selected = false;
};
BOOST_DESCRIBE_STRUCT(SolitaireCardState, (), (picture, inDeck, home, index, height, layer, faceUp, onTop, selected))

int PictureOf(CartaSolitario carta)
{
    using enum CardChiamaDue;
    // Translates between two numberings: id 6 has index 1 and suit 1, so it becomes the DUE of
    // suit 1.
    constexpr std::array ranks{ASSO, DUE, TRE, QUATTRO, CINQUE, SEI, SETTE, OTTO, NOVE, DIECI};
    return Carta(ranks.at(carta.IndiceCarta()), Seme(carta.Seme())).Id();
}

} // namespace

GameManager::GameManager(Economy& economy) : Screen(economy.core.navigator), economy_(economy), core_(economy.core) {}

void GameManager::Start()
{
    Listen(economy_.shell.cards.mazzo, &Mazzo::changed, &GameManager::AwaitDeck);
    // The deck may be loaded already, in which case no change need follow, so the state is also
    // looked at once here.
    AwaitDeck();
}

void GameManager::AwaitDeck()
{
    const Mazzo& mazzo = economy_.shell.cards.mazzo;
    SetBusy(!mazzo.IsLoaded() && mazzo.IsDownloading());
    // The phase check keeps later changes of the deck from restarting a game in progress.
    if (phase_ == Phase::NoDeck && mazzo.IsLoaded())
        CreaSolitario();
}

void GameManager::CreaSolitario()
{
    // Empties the table first, so the last game's cards are not shown while the next deal is
    // awaited.
    game_ = Solitario();
    SetPhase(Phase::Playing);
    RequestInterstitial();
    SetBusy(true);
    economy_.solitaireDeals.NextStoredDeal().Then(this, [this](const std::optional<SolitaireDeal>& stored) {
        SetBusy(false);
        Deal(stored);
    });
}

Step GameManager::Deal(std::optional<SolitaireDeal> stored)
{
    aggiungiDataBase_ = !stored;
    if (!stored) {
        // The seed is just 0 to 999, but the shuffle works on the order left by the previous one,
        // so an equal seed need not bring an equal deal.
        SeededRandom byMillisecond(Clock().WallClock().time().msec());
        SattoloPass(mazzoOriginale_, byMillisecond);
    }
    game_ = Solitario(stored.value_or(mazzoOriginale_));
    core_.sounds.Play("shuffle");

    co_await Seconds(PauseBeforeDeal);
    while (true) {
        BringToFront(game_.DealNext());
        core_.sounds.Play("deal");
        // Runs before the loop's exit, so a deal that leaves no move is noticed with its last
        // card. Until then MosseFinite stays false.
        AfterMove();
        if (game_.IsDealt())
            break;
        co_await Seconds(PauseBetweenCards);
    }
}

void GameManager::RequestInterstitial()
{
    // Drops the previous game's ad, so that it cannot appear if the new one fails to load.
    interstitialAd_.reset();
    economy_.unitAds.LoadInterstitial(core_.platform.deployment.InterstitialAdUnit)
        .Then(this, [this](const std::shared_ptr<FullScreenAd>& ad) { interstitialAd_ = ad; });
}

QVariantList GameManager::Carte() const
{
    QVariantList states;
    // Walks the cards in their unshuffled order, so a card keeps its place in the list whatever
    // the deal.
    for (const int id : UnshuffledDeal()) {
        const CartaSolitario carta{id};
        const Solitario::Place place = game_.PlaceOf(carta);
        states << ToVariant(SolitaireCardState{.picture = PictureOf(carta),
                                               .inDeck = place.area == Solitario::Area::Deck,
                                               .home = place.area == Solitario::Area::Foundation,
                                               .index = place.index,
                                               .height = place.height,
                                               .layer = layers_.at(id - 1),
                                               .faceUp = game_.IsFaceUp(carta),
                                               .onTop = game_.IsOnTop(carta),
                                               .selected = game_.SelectedCard() == carta});
    }
    return states;
}

void GameManager::OnClickCard(int id)
{
    if (phase_ != Phase::Playing || id < 1 || id > CarteNelMazzo)
        return;
    const CartaSolitario carta{id};
    // Must be read before Touch, which clears the selection. On Moved it is this card that
    // travels, not the one touched.
    const std::optional<CartaSolitario> selected = game_.SelectedCard();

    switch (game_.Touch(carta)) {
    case Solitario::Mossa::Turned:
        BringToFront(carta);
        core_.sounds.Play("deal");
        break;
    case Solitario::Mossa::Moved:
        BringToFront(*selected);
        core_.sounds.Play("play");
        break;
    case Solitario::Mossa::ToFoundation:
        BringToFront(carta);
        core_.sounds.Play("take");
        break;
    case Solitario::Mossa::Wrong:
        core_.sounds.Play("pass");
        break;
    case Solitario::Mossa::None:
    case Solitario::Mossa::Selected:
    case Solitario::Mossa::Deselected:
        break;
    }
    AfterMove();
}

void GameManager::OnClickUndo()
{
    if (!CanUndo())
        return;
    // The value is there because CanUndo has just required it.
    BringToFront(game_.Undo().value());
    emit changed();
}

void GameManager::Aiuto()
{
    const std::vector<CartaSolitario> candidates = game_.Aiuti();
    if (phase_ != Phase::Playing || candidates.empty())
        return;
    const CartaSolitario carta = candidates[core_.platform.random.Between(0, int(candidates.size()) - 1)];
    game_.SpostaAlTop(carta);
    BringToFront(carta);
    core_.sounds.Play("take");
    AfterMove();
}

void GameManager::BringToFront(CartaSolitario carta)
{
    // The counter only grows, so the card touched last lies above the others.
    layers_.at(carta.id - 1) = ++frontLayer_;
}

void GameManager::AfterMove()
{
    emit changed();
    const bool won = game_.IsWon();
    if (!won && !game_.MosseFinite())
        return;

    // Leaving Playing first makes further touches, hints and undos do nothing while the result is
    // shown.
    SetPhase(Phase::Result);
    economy_.solitaireDeals.CountFinishedGame();
    // A stored deal came from the server, so winning it adds nothing there.
    if (won && aggiungiDataBase_)
        core_.web.AddSequenzaSolitario(DealToString(game_.Deal()));

    const auto* result = navigator.Open<RisultatoSolitarioManager>({.won = won});
    Listen(*result, &Screen::closing, [this, won] {
        // The interstitial follows lost games only, and a missing or unready ad is skipped without
        // delaying the menu.
        if (!won && interstitialAd_ && interstitialAd_->CanShow())
            interstitialAd_->Show();
        After(PauseBeforeMenu, [this] { SetPhase(Phase::Menu); });
    });
}

void GameManager::SetPhase(Phase phase)
{
    phase_ = phase;
    emit changed();
}

void GameManager::OnClickNew()
{
    if (phase_ == Phase::Menu)
        CreaSolitario();
}

void GameManager::Back()
{
    const auto leave = [this] { navigator.LoadScene("Menu"); };
    if (phase_ == Phase::NoDeck)
        leave();
    else
        core_.dialogs.Confirm("USCITA", "Sei Sicuro di Volere Uscire Dal Solitario?", this, leave);
}

void SolitarioButton::OnCklick()
{
    core_.sounds.PlayIn();
    navigator.LoadScene(GameManager::Name);
}

} // namespace zarn
