#include "Localisation.h"

#include "Fncts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <array>

namespace {

struct TexteNomme {
    std::string_view nom;
    const char16_t* texte;
};

// CR (\r) and LF (\n) inside the texts are part of them: the dialogs and labels that show them
// rely on those exact breaks.
constexpr std::array<TexteNomme, 82> TablePlate{{
    {"Menu_Fichier", u"Fichier"},
    {"Menu_FichierNouvellePartie", u"Nouvelle partie"},
    {"Menu_FichierChargerPartie", u"Charger partie…"},
    {"Menu_FichierSauverPartie", u"Enregistrer partie…"},
    {"Menu_Edit", u"Édition"},
    {"Menu_EditRevenir", u"Revenir"},
    {"Menu_EditCut", u"Couper"},
    {"Menu_EditCopy", u"Copier"},
    {"Menu_EditPaste", u"Coller"},
    {"Menu_EditClear", u"Effacer"},
    {"Menu_EditSelectAll", u"Tout sélectionner"},
    {"Menu_Preferences", u"Préférences…"},
    {"Menu_Options", u"Options"},
    {"Menu_OptionsJeuEtoile10", u"Jeu Étoile 10x10 cases"},
    {"Menu_OptionsJeuEtoile6", u"Jeu Étoile 6x6 cases"},
    {"Menu_OptionsJeuCavalier10", u"Jeu Cavalier 10x10 cases"},
    {"Menu_OptionsJeuCavalier6", u"Jeu Cavalier 6x6 cases"},
    {"Menu_OptionsAuto", u"Recherche…"},
    {"Menu_OptionsDefMagic", u"Définir touche Magique"},
    {"Menu_Aide", u"Aide"},
    {"Menu_AideAide", u"Aide Tessorine"},
    {"Menu_AppleApropos", u"À propos de Tessorine"},
    {"Menu_AppleVMaJ", u"Vérifier les mises à jour…"},
    {"Btn_Ok", u"Ok"},
    {"Btn_Annuler", u"Annuler"},
    {"Btn_Enreg", u"Enregistrer"},
    {"Btn_NePasEnreg", u"Ne pas enregistrer"},
    {"Btn_Fermer", u"Fermer"},
    {"Btn_LireAbout", u"Lire À propos"},
    {"Btn_FAQ", u"FAQ"},
    {"Btn_Arreter", u"Arrêter"},
    {"Btn_NePasArreter", u"Ne pas arrêter"},
    {"Btn_SiteWeb", u"Site Web"},
    {"Btn_Historic", u"Historique"},
    {"Btn_TouchMaj", u"⇧ Majuscule"},
    {"Btn_TouchCtrl", u"⌃ Contrôle"},
    {"Btn_TouchAlt", u"⌥ Alt"},
    {"Btn_FaireDon", u"Faire un don…"},
    {"Btn_DejDon", u"J'ai déjà donné !"},
    {"Btn_Quit", u"Quitter"},
    {"Txt_PartieEnCours", u"Une partie est en cours, souhaitez-vous l'enregistrer ?"},
    {"Txt_RechEnCours", u"Une recherche globale est en cours, souhaitez-vous l'arrêter ?"},
    {"Txt_OpEnCours", u"Une opération est en cours, vous devez d'abord l'arrêter !"},
    {"Txt_Rempl_Imposs", u"Remplacement impossible !"},
    {"Txt_SelectFichier", u"Sélectionner le fichier à charger :"},
    {"Txt_SelectDossSauv", u"Sélectionner le dossier de sauvegarde :"},
    {"Txt_ErreurLectFich", u"Il y a eu une erreur pendant la lecture du fichier."},
    {"Txt_ErreurEcritFich", u"Il y a eu une erreur pendant l'écriture du fichier."},
    {"Txt_Ver_a_jour", u"Cette version est à jour."},
    {"Txt_Ver_Nouv", u"Une nouvelle mise à jour est disponible."},
    {"Txt_Ver_MaJ_impo", u"Impossible de vérifier les mises à jour pour le moment, veuillez "
                         u"vérifier votre connexion internet ou réessayer plus tard."},
    {"Txt_SelectTouchMagic",
     u"Veuillez sélectionner votre touche Magique,\n(⌃ Contrôle = Clic-droit)."},
    {"Txt_AideNonDispo", u"L'aide n'est pas disponible pour ¿%.\rVeuillez lire “¿%”.\r \rCette "
                         u"version a été compilée pour ¿%."},
    {"Txt_Attente", u"…"},
    {"WinPref_Title", u"Préférences"},
    {"WinPref_StaticTextVol", u"Volume :"},
    {"WinPref_StaticTextTransp", u"Opacité :"},
    {"WinPref_StaticTextAide", u"Afficher :"},
    {"WinPref_RadioButtAide0", u"Aucune aide"},
    {"WinPref_RadioButtAide1", u"Coups possibles"},
    {"WinPref_RadioButtAide2", u"Coups bloquants"},
    {"WinPref_RadioButtAide3", u"Coups gagnants"},
    {"WinPref_CheckBoxSauvPart", u"Sauvegarde auto"},
    {"WinPref_CheckBoxDiagAlert", u"Afficher les alertes"},
    {"WinPref_CheckBoxAffNbDir", u"Nb de directions"},
    {"WinPref_ChBoxAutoUpdt", u"Vérif auto mises à jour"},
    {"EditFieldTpsCalcul_HT", u"temps de calcul octroyé en 60è de sec (défaut : 60/60è = 1 s)"},
    {"StTextNotes_a", u"Presser la touche Magique tout en cliquant un nombre pour revenir en "
                      u"arrière jusqu'à ce nombre."},
    {"StTextNotes_a_HT", u"Presser la touche Magique tout en cliquant la case courante ou une des "
                         u"suivantes pour momentanément afficher l'aide niveau 3"},
    {"StTextNotes_b",
     u"Presser la touche Magique pour visualiser l'évolution.\nPresser Esc pour arrêter."},
    {"Infos_Text_Don",
     u"Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car "
     u"cela a un coût. Outre le temps passé, je dois payer mes licences.\r \rIl suffit de cliquer "
     u"le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir "
     u"apparaître cette fenêtre.\r \rMerci beaucoup."},
    // Redo, the next-move hint and the help window.
    {"Menu_EditRefaire", u"Refaire"},
    {"Menu_OptionsCoupSuivant", u"Coup suivant"},
    {"Txt_CoupSuivantTrouve", u"Le coup cerclé mène à une solution."},
    {"Txt_CoupSuivantSansIssue", u"Aucun coup ne mène plus à une solution : revenez en arrière."},
    {"Txt_CoupSuivantNonTranche",
     u"Aucun coup gagnant trouvé dans le temps de calcul octroyé : aucun n'est prouvé perdant."},
    {"Txt_CoupSuivantBloquee", u"Plus aucun coup possible."},
    {"Txt_CoupSuivantGagnee", u"Le carré est rempli : la partie est gagnée !"},
    {"Txt_CoupSuivantDepart", u"Le 1 se pose sur n'importe quelle case."},
    {"Aide_Etoile", u"Étoile"},
    {"Aide_Cavalier", u"Cavalier"},
    {"Aide_Texte",
     u"Remplissez le carré de 1 à 100 (ou de 1 à 36) : chaque nombre se pose à un coup du "
     u"précédent. Le 1 se pose sur n'importe quelle case. La partie est gagnée quand le carré est "
     u"plein, perdue quand plus aucun coup n'est possible avant.\n\n"
     u"## Les deux coups\n\n"
     u"- **Étoile** : trois cases en ligne ou en colonne, ou deux cases en diagonale.\n"
     u"- **Cavalier** : le saut du cavalier des échecs, deux cases dans un sens et une dans "
     u"l'autre.\n\n"
     u"Cliquez une case libre à un coup du dernier nombre : le nombre suivant s'y pose. Au "
     u"clavier, les flèches déplacent le curseur et Entrée pose le nombre.\n\n"
     u"## Les couleurs des aides\n\n"
     u"Le niveau d'aide se choisit dans les Préférences (Aucune aide, Coups possibles, Coups "
     u"bloquants, Coups gagnants).\n\n"
     u"- **bleu** : coup possible, non jugé ou non tranché dans le temps de calcul ;\n"
     u"- **orange** : coup après lequel on ne peut plus finir ;\n"
     u"- **vert** : coup qui mène à une solution.\n\n"
     u"Pour les distinguer sans les couleurs, cochez « Formes des aides » dans les "
     u"Préférences : un point marque un coup possible, une croix un coup bloquant, un anneau "
     u"un coup gagnant.\n\n"
     u"Le niveau 3 essaie chaque case candidate pendant le temps de calcul octroyé. "
     u"« Coup suivant » cercle une case verte, sans jouer le coup.\n\n"
     u"## La touche Magique\n\n"
     u"Maj, Ctrl ou Alt, au choix (menu Options, « Définir touche Magique » ; un clic droit "
     u"vaut Ctrl). Tenue en cliquant un nombre, elle revient en arrière jusqu'à ce nombre ; en "
     u"cliquant la case courante, elle affiche l'aide niveau 3 ; pendant une recherche, elle en "
     u"montre l'évolution.\n\n"
     u"## La recherche\n\n"
     u"« Recherche… » part de la position : elle s'arrête à la première solution. Depuis un "
     u"carré vide, elle compte toutes les solutions depuis les cases de départ ; arrêtée, elle "
     u"se reprend plus tard, même après avoir enregistré et rechargé la partie. Échap ou le même "
     u"menu l'arrête.\n\n"
     u"## Raccourcis\n\n"
     u"| Touches | Action |\n"
     u"|---|---|\n"
     u"| Ctrl+Z, Retour arrière, Suppr | Revenir : reprendre le dernier nombre |\n"
     u"| Ctrl+Maj+Z, Ctrl+Y | Refaire : remettre le nombre repris |\n"
     u"| Ctrl+H | Coup suivant |\n"
     u"| Ctrl+F | Recherche… (et de nouveau pour l'arrêter) ; Échap l'arrête |\n"
     u"| Flèches, Entrée | jouer au clavier |\n"
     u"| Ctrl++, Ctrl+-, Ctrl+0 | agrandir, réduire, taille d'origine du plateau |\n"
     u"| < ou > | aide niveau 3, une fois |\n"
     u"| Espace | plateau plein : rejouer le parcours (à rebours avec la touche Magique) |\n"
     u"| Ctrl+N, Ctrl+O, Ctrl+S | nouvelle partie, charger, enregistrer |\n"
     u"| Ctrl+, | Préférences… |\n"
     u"| F1 | cette aide |\n"
     u"| Alt+lettre soulignée, F10 | les menus |\n"},
}};

// The board grown with its window, played from the keyboard, and the line under it.
constexpr std::array<TexteNomme, 14> TableJeuPlateau{{
    {"StTextEtat_Coups", u"%1 / %2"},
    {"StTextEtat_Gagne", u"Gagné ! %1 / %2"},
    {"StTextEtat_Bloque", u"Plus aucun coup possible : %1 / %2"},
    {"StTextEtat_RechGlobale", u"Recherche %1 · Case de départ %2 / %3 · Solutions : %4"},
    {"StTextEtat_RechPosition", u"Recherche %1 · Plus haut nombre atteint : %2 / %3"},
    {"StTextEtat_RechPartielle",
     u"Solutions : %1, compte partiel (« Recherche… » le reprend)"},
    {"Acc_Plateau", u"Plateau"},
    {"Acc_Case", u"Ligne %1, colonne %2 : %3"},
    {"Acc_CaseVide", u"vide"},
    {"Acc_Etat", u"État de la partie"},
    {"Acc_Notes", u"Notes"},
    {"Acc_NbSol", u"Nombre de solutions"},
    {"Acc_TpsRech", u"Durée de la recherche"},
    {"WinPref_CheckBoxAffChemin", u"Tracer le chemin"},
}};

// Hints told apart without their colours.
constexpr std::array<TexteNomme, 1> TableLisibilite{{
    {"WinPref_CheckBoxAffFormes", u"Formes des aides"},
}};

// The about window's help text, one entry per line; the preferences folder's name is put in
// line 26 so that the text can never name another folder than the one the program creates.
QString InfosTexte() {
    const QStringList lignes{
        QStringLiteral("Le but du jeu est de remplir le carré, de 1 à 100 (ou 1 à 36)."),
        QStringLiteral(" "),
        QStringLiteral("Jeu mode déplacement en étoile."),
        QStringLiteral("Jeu mode déplacement en cavalier."),
        QStringLiteral("Recherche… : Le programme fera toutes les combinaisons possibles pour "
                       "trouver une solution."),
        QStringLiteral(" "),
        QStringLiteral("Si vous lancez la recherche alors qu'une partie est commencée, le "
                       "programme ne cherchera que les solutions à partir de cette position "
                       "(pressez la touche Magique tout en sélectionnant ce menu pour que la "
                       "recherche revienne en arrière jusqu'au nombre 1). Si vous lancez la "
                       "recherche à partir d'un carré vide, le programme cherchera toutes les "
                       "combinaisons possibles, il reviendra en arrière jusqu'à déplacer le 1."),
        QStringLiteral(
            "Si une solution a été trouvée et que vous souhaitez continuer d'en chercher d'autres, "
            "relancer simplement la recherche. Pressez la barre d'espace pour refaire le parcours "
            "(touche Magique et barre d'espace pour faire marche arrière)."),
        QStringLiteral(" "),
        QStringLiteral("Aide :"),
        QStringLiteral("Niveau 0 : Pas d'affichage"),
        QStringLiteral("Niveau 1 : Directions possibles (bleues)"),
        QStringLiteral("Niveau 2 : Mauvaises directions (oranges), calcul rapide"),
        QStringLiteral("Niveau 3 : Bonnes directions (vertes), (temps de calcul octroyé en 60è de "
                       "sec, si l'algorithme n'a pas le temps d'analyser toutes les combinaisons "
                       "possibles, la case sera bleue)"),
        QStringLiteral("Appuyez sur < pour momentanément afficher l'aide niveau 3, ou cliquez la "
                       "case courante ou une des suivantes tout en pressant la touche Magique. "
                       "Cette dernière est paramétrable depuis le menu Options."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Bon jeu !"),
        QStringLiteral(" "),
        QStringLiteral("Cordialement,"),
        QStringLiteral("L'équipe Tessorine et ses contributeurs."),
        QStringLiteral(" "),
        QStringLiteral("Toutes les suggestions sont les bienvenues."),
        QStringLiteral("Si vous remarquez des dysfonctionnements, merci de nous le faire savoir. "),
        QStringLiteral(" "),
        QStringLiteral("Ce programme crée un dossier nommé “") + Fncts::IdentifiantAppli() +
            QStringLiteral(" Datas” dans le dossier “Application Support”."),
        QStringLiteral("Les auteurs déclinent toutes responsabilités quant à l'utilisation de ce "
                       "logiciel. Ils ne sauraient être tenus responsables d'une quelconque perte "
                       "de données suite à l'utilisation de ce logiciel."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Merci à toutes celles et à tous ceux qui ont testé ce programme et nous "
                       "ont fait part de leurs remarques."),
    };
    Q_ASSERT(lignes.size() == 30);
    return lignes.join(u'\n');
}

struct Entree {
    std::string_view nom;
    QString texte;
};

const std::vector<Entree>& Table() {
    static const std::vector<Entree> table = [] {
        std::vector<Entree> t;
        t.reserve(TablePlate.size() + 1 + TableJeuPlateau.size() + TableLisibilite.size());
        for (const TexteNomme& e : TablePlate)
            t.push_back({e.nom, QString::fromUtf16(e.texte)});
        t.push_back({"Infos_Texte", InfosTexte()});
        for (const TexteNomme& e : TableJeuPlateau)
            t.push_back({e.nom, QString::fromUtf16(e.texte)});
        for (const TexteNomme& e : TableLisibilite)
            t.push_back({e.nom, QString::fromUtf16(e.texte)});
        return t;
    }();
    return table;
}

} // namespace

QString Localisation::Texte(std::string_view nom) {
    for (const Entree& e : Table())
        if (e.nom == nom) return e.texte;
    Fncts::AlerteDev(
        QStringLiteral(
            "Error ! Please contact the authors.\nLocalisation.Texte, unknown text name: ") +
        QString::fromUtf8(nom.data(), qsizetype(nom.size())));
    return {};
}

int Localisation::NbTextes() {
    return int(Table().size());
}

std::string_view Localisation::NomNo(int i) {
    const auto& t = Table();
    return (i >= 0 && size_t(i) < t.size()) ? t[size_t(i)].nom : std::string_view{};
}

// Callers never pass a language: the program speaks French only.
#define ACCESSEUR(nom)                                                                             \
    QString Localisation::nom(const QString&) {                                                    \
        return Texte(#nom);                                                                        \
    }

ACCESSEUR(Menu_Fichier)
ACCESSEUR(Menu_FichierNouvellePartie)
ACCESSEUR(Menu_FichierChargerPartie)
ACCESSEUR(Menu_FichierSauverPartie)
ACCESSEUR(Menu_Edit)
ACCESSEUR(Menu_EditRevenir)
ACCESSEUR(Menu_EditCut)
ACCESSEUR(Menu_EditCopy)
ACCESSEUR(Menu_EditPaste)
ACCESSEUR(Menu_EditClear)
ACCESSEUR(Menu_EditSelectAll)
ACCESSEUR(Menu_Preferences)
ACCESSEUR(Menu_Options)
ACCESSEUR(Menu_OptionsJeuEtoile10)
ACCESSEUR(Menu_OptionsJeuEtoile6)
ACCESSEUR(Menu_OptionsJeuCavalier10)
ACCESSEUR(Menu_OptionsJeuCavalier6)
ACCESSEUR(Menu_OptionsAuto)
ACCESSEUR(Menu_OptionsDefMagic)
ACCESSEUR(Menu_Aide)
ACCESSEUR(Menu_AideAide)
ACCESSEUR(Menu_AppleApropos)
ACCESSEUR(Menu_AppleVMaJ)
ACCESSEUR(Btn_Ok)
ACCESSEUR(Btn_Annuler)
ACCESSEUR(Btn_Enreg)
ACCESSEUR(Btn_NePasEnreg)
ACCESSEUR(Btn_Fermer)
ACCESSEUR(Btn_LireAbout)
ACCESSEUR(Btn_FAQ)
ACCESSEUR(Btn_Arreter)
ACCESSEUR(Btn_NePasArreter)
ACCESSEUR(Btn_SiteWeb)
ACCESSEUR(Btn_Historic)
ACCESSEUR(Btn_TouchMaj)
ACCESSEUR(Btn_TouchCtrl)
ACCESSEUR(Btn_TouchAlt)
ACCESSEUR(Btn_FaireDon)
ACCESSEUR(Btn_DejDon)
ACCESSEUR(Btn_Quit)
ACCESSEUR(Txt_PartieEnCours)
ACCESSEUR(Txt_RechEnCours)
ACCESSEUR(Txt_OpEnCours)
ACCESSEUR(Txt_Rempl_Imposs)
ACCESSEUR(Txt_SelectFichier)
ACCESSEUR(Txt_SelectDossSauv)
ACCESSEUR(Txt_ErreurLectFich)
ACCESSEUR(Txt_ErreurEcritFich)
ACCESSEUR(Txt_Ver_a_jour)
ACCESSEUR(Txt_Ver_Nouv)
ACCESSEUR(Txt_Ver_MaJ_impo)
ACCESSEUR(Txt_SelectTouchMagic)
ACCESSEUR(Txt_AideNonDispo)
ACCESSEUR(Txt_Attente)
ACCESSEUR(WinPref_Title)
ACCESSEUR(WinPref_StaticTextVol)
ACCESSEUR(WinPref_StaticTextTransp)
ACCESSEUR(WinPref_StaticTextAide)
ACCESSEUR(WinPref_RadioButtAide0)
ACCESSEUR(WinPref_RadioButtAide1)
ACCESSEUR(WinPref_RadioButtAide2)
ACCESSEUR(WinPref_RadioButtAide3)
ACCESSEUR(WinPref_CheckBoxSauvPart)
ACCESSEUR(WinPref_CheckBoxDiagAlert)
ACCESSEUR(WinPref_CheckBoxAffNbDir)
ACCESSEUR(WinPref_ChBoxAutoUpdt)
ACCESSEUR(EditFieldTpsCalcul_HT)
ACCESSEUR(StTextNotes_a)
ACCESSEUR(StTextNotes_a_HT)
ACCESSEUR(StTextNotes_b)
ACCESSEUR(Infos_Text_Don)
ACCESSEUR(Infos_Texte)
ACCESSEUR(Menu_EditRefaire)
ACCESSEUR(Menu_OptionsCoupSuivant)
ACCESSEUR(Txt_CoupSuivantTrouve)
ACCESSEUR(Txt_CoupSuivantSansIssue)
ACCESSEUR(Txt_CoupSuivantNonTranche)
ACCESSEUR(Txt_CoupSuivantBloquee)
ACCESSEUR(Txt_CoupSuivantGagnee)
ACCESSEUR(Txt_CoupSuivantDepart)
ACCESSEUR(Aide_Etoile)
ACCESSEUR(Aide_Cavalier)
ACCESSEUR(Aide_Texte)
ACCESSEUR(StTextEtat_Coups)
ACCESSEUR(StTextEtat_Gagne)
ACCESSEUR(StTextEtat_Bloque)
ACCESSEUR(StTextEtat_RechGlobale)
ACCESSEUR(StTextEtat_RechPosition)
ACCESSEUR(StTextEtat_RechPartielle)
ACCESSEUR(Acc_Plateau)
ACCESSEUR(Acc_Case)
ACCESSEUR(Acc_CaseVide)
ACCESSEUR(Acc_Etat)
ACCESSEUR(Acc_Notes)
ACCESSEUR(Acc_NbSol)
ACCESSEUR(Acc_TpsRech)
ACCESSEUR(WinPref_CheckBoxAffChemin)

ACCESSEUR(WinPref_CheckBoxAffFormes)

#undef ACCESSEUR

void Localisation::ChargeTraductionsQt() {
    // Without the file Qt's own buttons simply stay in English; nothing to report to the user.
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (traducteur->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducteur);
    else
        delete traducteur;
}
