#include "GestesDefi.h"

#include <Qt>

#include "Fncts.h"
#include "JeuDefi.h"
#include "Localisation.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinMain.h"

namespace {

// A number of the board is at most three digits long (100 on the 10 x 10 board).
constexpr int ChiffresMax = 3;

bool SurPlateau(const JeuRegles& j, int L, int C) {
    return L >= 0 && L <= j.MaxLC() && C >= 0 && C <= j.MaxLC();
}

} // namespace

GestesDefi::GestesDefi(WinMain& fenetre)
    : QObject(&fenetre), W(fenetre), PartieCour(fenetre.PartieCour), Vue(*fenetre.VueJeu) {}

GestesDefi::~GestesDefi() = default;

bool GestesDefi::EnDefi() const {
    return PartieCour.Jeu().PlacementLibre();
}

// --- Clicks --------------------------------------------------------------------------------

bool GestesDefi::Joue(int16_t L, int16_t C, bool magic) {
    if (!EnDefi()) return false;
    const JeuRegles& j = PartieCour.Jeu();
    if (!SurPlateau(j, L, C)) return false;
    if (j.NombreSurCase(L, C) != 0) {
        // A magic click on a number of the chain keeps the board's meaning: back to it, or the
        // level-3 hints on the last one, which they are then about.
        if (magic && j.Carre(L, C) != 0) {
            if (L == j.CL() && C == j.CC()) Choisit(L, C, false);
            return false;
        }
        const bool deja = Vue.SelectionL() == L && Vue.SelectionC() == C;
        Choisit(deja ? Plateau::PasDeCase : L, deja ? Plateau::PasDeCase : C, true);
        return true;
    }
    const int16_t sl = Vue.SelectionL(), sc = Vue.SelectionC();
    if (!SurPlateau(j, sl, sc) || j.NombreSurCase(sl, sc) == 0) return false;
    const int cote = j.MaxLC() + 1;
    if (!Defi::EstUnCoup(j.ModeJeu(), sl * cote + sc, L * cote + C)) return false;
    // From the chain's last number forwards, the board's own play: exactly today's click.
    const bool tete = sl == j.CL() && sc == j.CC();
    const ChangementPartie ch = tete && !magic
                                    ? PartieCour.Joue(L, C, W.MsMaintenant())
                                    : PartieCour.Prolonge(sl, sc, L, C, magic, W.MsMaintenant());
    if (ch.Issue == IssueCoup::Refuse) {
        W.AppliqueChangement(ch);
        Vue.RefuseClic(L, C);
        return true;
    }
    // The player goes on from the number just placed; the hints that follow are about it.
    Choisit(L, C, false);
    W.AnnonceCoup(ch, false);
    return true;
}

// --- Keys ----------------------------------------------------------------------------------

bool GestesDefi::Touche(int touche, const QString& texte, bool magic) {
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        Entree(magic);
        return true;
    }
    if (!EnDefi()) return false;
    if (texte.size() == 1 && texte[0].isDigit() && texte[0].unicode() < 128) {
        if (!Vue.CurseurVisible()) Vue.MontreCurseur();
        if (Chiffres.size() < ChiffresMax && !(Chiffres.isEmpty() && texte == u'0'))
            Chiffres += texte;
        MontreSaisie();
        return true;
    }
    switch (touche) {
    case Qt::Key_Escape:
        if (!Chiffres.isEmpty()) {
            Chiffres.clear();
            MontreSaisie();
            return true;
        }
        // The selection goes, and Escape goes on to whatever else it stops.
        Choisit(Plateau::PasDeCase, Plateau::PasDeCase, true);
        return false;
    case Qt::Key_Backspace:
        if (!Chiffres.isEmpty()) {
            Chiffres.chop(1);
            MontreSaisie();
            return true;
        }
        return EnleveCurseur();
    case Qt::Key_Delete:
        return EnleveCurseur();
    default:
        break;
    }
    // The letters alone: with Ctrl they are other commands.
    if (texte.compare(QStringLiteral("n"), Qt::CaseInsensitive) == 0)
        return Execute(Commande::DefiNotes);
    if (texte.compare(QStringLiteral("h"), Qt::CaseInsensitive) == 0 || texte == u'?')
        return Execute(Commande::DefiIndice);
    return false;
}

void GestesDefi::Entree(bool magic) {
    // A hidden cursor is shown first: a key never plays a cell the player cannot see.
    if (!Vue.CurseurVisible()) {
        Vue.MontreCurseur();
        return;
    }
    if (!W.AbandonRechercheGlobale()) return;
    if (EnDefi() && !Chiffres.isEmpty()) {
        PoseSaisie();
    } else {
        W.JoueCase(static_cast<int16_t>(Vue.CurseurL()), static_cast<int16_t>(Vue.CurseurC()),
                   magic);
    }
    Vue.MontreCurseur();
}

void GestesDefi::PoseSaisie() {
    const int16_t n = static_cast<int16_t>(Chiffres.toInt());
    Chiffres.clear();
    MontreSaisie();
    const auto L = static_cast<int16_t>(Vue.CurseurL()), C = static_cast<int16_t>(Vue.CurseurC());
    if (Notes) {
        const ChangementPartie ch = PartieCour.BasculeNote(L, C, n);
        if (!ch.PlateauChange) {
            Vue.RefuseClic(L, C);
            return;
        }
        W.AppliqueChangement(ch);
        W.L_ThreadAffCarre(W.R.Aide.load(), true);
        return;
    }
    const ChangementPartie ch = PartieCour.PlaceNombre(n, L, C, W.MsMaintenant());
    if (ch.Issue == IssueCoup::Refuse) {
        W.AppliqueChangement(ch);
        Vue.RefuseClic(L, C);
        return;
    }
    W.AnnonceCoup(ch, false);
}

bool GestesDefi::EnleveCurseur() {
    if (!Vue.CurseurVisible()) return false;
    const JeuRegles& j = PartieCour.Jeu();
    const auto L = static_cast<int16_t>(Vue.CurseurL()), C = static_cast<int16_t>(Vue.CurseurC());
    if (!SurPlateau(j, L, C) || j.NombreSurCase(L, C) == 0) return false;
    if (!W.AbandonRechercheGlobale()) return true;
    // A given is never taken off: the refused click's sound and frame say so.
    const ChangementPartie ch = PartieCour.Enleve(L, C, W.MsMaintenant());
    if (!ch.PlateauChange) {
        Vue.RefuseClic(L, C);
        return true;
    }
    W.AppliqueChangement(ch);
    Sons::PlayT(Sons::Zoum(), false);
    W.L_ThreadAffCarre(W.R.Aide.load(), true);
    return true;
}

void GestesDefi::Choisit(int16_t L, int16_t C, bool indices) {
    if (!PartieCour.Choisit(L, C)) return;
    Vue.MajSelection();
    if (!indices) return;
    // The hints and the next move shown were about the number extended from before; a hint's
    // frame stays, as the player may well be choosing the number to reach it from.
    Vue.OublieCoupSuivant();
    W.L_ThreadAffCarre(W.R.Aide.load(), true);
}

void GestesDefi::MontreSaisie() {
    Vue.MontreSaisie(Chiffres, Notes);
}

// --- Commands ------------------------------------------------------------------------------

bool GestesDefi::Execute(Commande commande) {
    if (commande != Commande::DefiNotes && commande != Commande::DefiIndice) return false;
    if (!EnDefi() || !Fncts::DrapMenu()) {
        W.EnableMenuBoutons();
        return true;
    }
    if (commande == Commande::DefiNotes) {
        Notes = !Notes;
        MontreSaisie();
        W.EnableMenuBoutons();
        return true;
    }
    Indice();
    return true;
}

void GestesDefi::Indice() {
    const auto* defi = dynamic_cast<const JeuDefi*>(&PartieCour.Jeu());
    if (defi == nullptr) return;
    const Defi position = defi->Partie().Position();
    // A second press on the same position places what the first one pointed at.
    if (IndiceMontre && position == PositionIndice) {
        const Deductions::Etape e = *IndiceMontre;
        IndiceMontre.reset();
        const int cote = position.Cote();
        const auto L = static_cast<int16_t>(e.Case / cote), C = static_cast<int16_t>(e.Case % cote);
        // A number a hint placed is help, whatever follows.
        PartieCour.NoteIndiceDefi();
        const ChangementPartie ch =
            PartieCour.PlaceNombre(static_cast<int16_t>(e.Nombre), L, C, W.MsMaintenant());
        if (ch.Issue == IssueCoup::Refuse) {
            W.AppliqueChangement(ch);
            Vue.RefuseClic(L, C);
            return;
        }
        Choisit(L, C, false);
        W.AnnonceCoup(ch, false);
        return;
    }
    IndiceMontre.reset();
    W.L_ThreadAffCarre(-2, false);
    Vue.EffaceMarqueCoup();
    if (PartieCour.Etat() == EtatPartie::Gagnee) {
        Vue.AnnonceTexte(Localisation::Txt_CoupSuivantGagnee());
        return;
    }
    if (defi->Partie().AConflit()) {
        Sons::PlayT(Sons::Bop(), false);
        Vue.AnnonceTexte(Localisation::Txt_IndiceConflit());
        return;
    }
    // The first deduction takes well under a millisecond on the 10 x 10 board: asked here,
    // on the UI thread, it is there at once and never stale.
    if (Solveur == nullptr || Solveur->Mode() != position.Mode)
        Solveur = std::make_unique<Deductions>(position.Mode);
    const std::optional<Deductions::Etape> e = Solveur->Premiere(position);
    if (!e) {
        Sons::PlayT(Sons::Bop(), false);
        Vue.AnnonceTexte(Localisation::Txt_IndiceAucun());
        return;
    }
    IndiceMontre = e;
    PositionIndice = position;
    const int cote = position.Cote();
    Vue.MontreIndice(static_cast<int16_t>(e->Case / cote), static_cast<int16_t>(e->Case % cote));
    Vue.AnnonceTexte(Explique(*e, position));
}

QString GestesDefi::Explique(const Deductions::Etape& e, const Defi& position) {
    // The known numbers on either side of the one deduced: the stretch the reasoning is about.
    int avant = 0, apres = 0;
    for (int n = e.Nombre - 1; n >= 1 && avant == 0; --n)
        if (position.Donne(n)) avant = n;
    for (int n = e.Nombre + 1; n <= position.NbCases() && apres == 0; ++n)
        if (position.Donne(n)) apres = n;
    if (e.Regle == RegleDeduction::UneCase) {
        if (apres == 0) return Localisation::Txt_IndiceUneCaseApres().arg(e.Nombre).arg(avant);
        return Localisation::Txt_IndiceUneCase().arg(e.Nombre).arg(avant).arg(apres);
    }
    QString regle;
    switch (e.Regle) {
    case RegleDeduction::UneValeur:
        regle = Localisation::Txt_IndiceUneValeur();
        break;
    case RegleDeduction::Impasse:
        regle = Localisation::Txt_IndiceImpasse();
        break;
    case RegleDeduction::Couleur:
        regle = Localisation::Txt_IndiceCouleur();
        break;
    default:
        regle = Localisation::Txt_IndiceEssai();
        break;
    }
    const QString ou = apres == 0 ? Localisation::Txt_IndiceApres().arg(avant)
                                  : Localisation::Txt_IndiceEntre().arg(avant).arg(apres);
    return regle + u' ' + ou;
}
