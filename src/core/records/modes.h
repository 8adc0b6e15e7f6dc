/*
 * Describes the modes of a variant and their stakes. JsonListaModalita is the list as the document
 * has it, where names may be unknown or repeat; FillVariante in app_title.cpp filters it into a
 * ListaModalita, on which look-ups rely.
 */
#pragma once

#include "core/records/game_enums.h"
#include "platform/base/record.h"

namespace zarn {

/// The stakes of a mode.
struct ImpostazioniPosta {
    int IngressoGemme = 15;
    int IngresssoChips = 10000;
    int CashBackGemme = 5;
    int PostaChips = 5000;
    int CauzioneGemme = 1000;
    /// Gems granted every PremioPartite games.
    int PremioGemme = 1;
    int PremioPartite = 100;
    int BaseGemme = 10;
    int BaseChips = 1000;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniPosta, (),
                      (IngressoGemme, IngresssoChips, CashBackGemme, PostaChips, CauzioneGemme, PremioGemme,
                       PremioPartite, BaseGemme, BaseChips))

/// One mode of one variant.
struct ModalitaModel {
    bool Abilitato = true;
    QString Modalita;
    bool PuntiVisibili = true;
    bool IsTorneo = false;
    bool AstaDiretta = false;
    bool Premium = false;
    bool BlackList = false;
    bool ChatSegnalati = true;
    bool ConsentiEspulsione = false;
    bool ConsentiEspulsioneFinePartita = false;
    ImpostazioniPosta Posta;
    std::vector<int> StartAsta;
    std::vector<int> Mani;

    // The name is looked up anew on each call. Unknown text yields Null, so Null can also mean a
    // name that was not recognised.
    ModalitaGioco Mode() const { return EnumNamed<ModalitaGioco>(Modalita).value_or(ModalitaGioco::Null); }
};
BOOST_DESCRIBE_STRUCT(ModalitaModel, (),
                      (Abilitato, Modalita, PuntiVisibili, IsTorneo, AstaDiretta, Premium, BlackList, ChatSegnalati,
                       ConsentiEspulsione, ConsentiEspulsioneFinePartita, Posta, StartAsta, Mani))

struct JsonListaModalita {
    std::vector<ModalitaModel> Lista;
};
BOOST_DESCRIBE_STRUCT(JsonListaModalita, (), (Lista))

/// The modes of one variant, in the configuration's order, each known and each once.
struct ListaModalita {
    // Add entries only after the checks that FillVariante makes; this public vector does not
    // enforce them itself.
    std::vector<ModalitaModel> Modalita;

    // Compares the result of Mode() for one entry after the other. The pointer leads into the
    // vector, so it is valid only until the list is changed or destroyed; nullptr means that the
    // variant lacks the mode.
    const ModalitaModel* Find(ModalitaGioco modalita) const
    {
        const auto found = std::ranges::find(Modalita, modalita, &ModalitaModel::Mode);
        return found == Modalita.end() ? nullptr : &*found;
    }
};

} // namespace zarn
