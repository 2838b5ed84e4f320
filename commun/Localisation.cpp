#include "Localisation.h"

#include "Fncts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>

namespace {

// An entry is what QT_TRANSLATE_NOOP3 gives: the French text, then its name. The name is the
// disambiguation of the translation, so that two names with the same French text may still
// read differently in another language.
struct TexteNomme {
    // UTF-8, and part of the translation's key: a translator finds an entry by its context, source
    // text and disambiguation. Rewording the French here without updating the translation makes
    // the lookup miss, and the other language then shows the French text.
    const char* texte;
    // The key that callers use, compared character by character: "Btn_Ok" and "Btn_OK" are two
    // entries, with the texts "Ok" and "OK". It tells apart equal French texts too, such as
    // "Défis" in Menu_Defis and in WinStats_Defis. Renaming an entry loses its translation until
    // the translation follows.
    const char* nom;
};

// CR (\r) and LF (\n) inside the texts are part of them: the dialogs and labels that show them
// rely on those exact breaks. lupdate reads this table: the texts stay literals in place.
constexpr TexteNomme Table[]{
    QT_TRANSLATE_NOOP3("Localisation", "Fichier", "Menu_Fichier"),
    QT_TRANSLATE_NOOP3("Localisation", "Nouvelle partie", "Menu_FichierNouvellePartie"),
    QT_TRANSLATE_NOOP3("Localisation", "Charger partie…", "Menu_FichierChargerPartie"),
    QT_TRANSLATE_NOOP3("Localisation", "Enregistrer partie…", "Menu_FichierSauverPartie"),
    QT_TRANSLATE_NOOP3("Localisation", "Édition", "Menu_Edit"),
    QT_TRANSLATE_NOOP3("Localisation", "Revenir", "Menu_EditRevenir"),
    QT_TRANSLATE_NOOP3("Localisation", "Couper", "Menu_EditCut"),
    QT_TRANSLATE_NOOP3("Localisation", "Copier", "Menu_EditCopy"),
    QT_TRANSLATE_NOOP3("Localisation", "Coller", "Menu_EditPaste"),
    QT_TRANSLATE_NOOP3("Localisation", "Effacer", "Menu_EditClear"),
    QT_TRANSLATE_NOOP3("Localisation", "Tout sélectionner", "Menu_EditSelectAll"),
    QT_TRANSLATE_NOOP3("Localisation", "Préférences…", "Menu_Preferences"),
    QT_TRANSLATE_NOOP3("Localisation", "Options", "Menu_Options"),
    QT_TRANSLATE_NOOP3("Localisation", "Jeu Étoile 10x10 cases", "Menu_OptionsJeuEtoile10"),
    QT_TRANSLATE_NOOP3("Localisation", "Jeu Étoile 6x6 cases", "Menu_OptionsJeuEtoile6"),
    QT_TRANSLATE_NOOP3("Localisation", "Jeu Cavalier 10x10 cases", "Menu_OptionsJeuCavalier10"),
    QT_TRANSLATE_NOOP3("Localisation", "Jeu Cavalier 6x6 cases", "Menu_OptionsJeuCavalier6"),
    QT_TRANSLATE_NOOP3("Localisation", "Recherche…", "Menu_OptionsAuto"),
    QT_TRANSLATE_NOOP3("Localisation", "Définir touche Magique", "Menu_OptionsDefMagic"),
    QT_TRANSLATE_NOOP3("Localisation", "Aide", "Menu_Aide"),
    QT_TRANSLATE_NOOP3("Localisation", "Aide Tessorine", "Menu_AideAide"),
    QT_TRANSLATE_NOOP3("Localisation", "À propos de Tessorine", "Menu_AppleApropos"),
    QT_TRANSLATE_NOOP3("Localisation", "Vérifier les mises à jour…", "Menu_AppleVMaJ"),
    QT_TRANSLATE_NOOP3("Localisation", "Ok", "Btn_Ok"),
    QT_TRANSLATE_NOOP3("Localisation", "Annuler", "Btn_Annuler"),
    QT_TRANSLATE_NOOP3("Localisation", "Enregistrer", "Btn_Enreg"),
    QT_TRANSLATE_NOOP3("Localisation", "Ne pas enregistrer", "Btn_NePasEnreg"),
    QT_TRANSLATE_NOOP3("Localisation", "Fermer", "Btn_Fermer"),
    QT_TRANSLATE_NOOP3("Localisation", "Lire À propos", "Btn_LireAbout"),
    QT_TRANSLATE_NOOP3("Localisation", "FAQ", "Btn_FAQ"),
    QT_TRANSLATE_NOOP3("Localisation", "Arrêter", "Btn_Arreter"),
    QT_TRANSLATE_NOOP3("Localisation", "Ne pas arrêter", "Btn_NePasArreter"),
    QT_TRANSLATE_NOOP3("Localisation", "Site Web", "Btn_SiteWeb"),
    QT_TRANSLATE_NOOP3("Localisation", "Historique", "Btn_Historic"),
    QT_TRANSLATE_NOOP3("Localisation", "⇧ Majuscule", "Btn_TouchMaj"),
    QT_TRANSLATE_NOOP3("Localisation", "⌃ Contrôle", "Btn_TouchCtrl"),
    QT_TRANSLATE_NOOP3("Localisation", "⌥ Alt", "Btn_TouchAlt"),
    QT_TRANSLATE_NOOP3("Localisation", "Faire un don…", "Btn_FaireDon"),
    QT_TRANSLATE_NOOP3("Localisation", "J'ai déjà donné !", "Btn_DejDon"),
    QT_TRANSLATE_NOOP3("Localisation", "Quitter", "Btn_Quit"),
    QT_TRANSLATE_NOOP3("Localisation", "Une partie est en cours, souhaitez-vous l'enregistrer ?",
                       "Txt_PartieEnCours"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Une recherche globale est en cours, souhaitez-vous l'arrêter ?",
                       "Txt_RechEnCours"),
    QT_TRANSLATE_NOOP3("Localisation", "Une opération est en cours, vous devez d'abord l'arrêter !",
                       "Txt_OpEnCours"),
    QT_TRANSLATE_NOOP3("Localisation", "Remplacement impossible !", "Txt_Rempl_Imposs"),
    QT_TRANSLATE_NOOP3("Localisation", "Sélectionner le fichier à charger :", "Txt_SelectFichier"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Sélectionner le dossier de sauvegarde :", "Txt_SelectDossSauv"),
    QT_TRANSLATE_NOOP3("Localisation", "Il y a eu une erreur pendant la lecture du fichier.",
                       "Txt_ErreurLectFich"),
    QT_TRANSLATE_NOOP3("Localisation", "Il y a eu une erreur pendant l'écriture du fichier.",
                       "Txt_ErreurEcritFich"),
    QT_TRANSLATE_NOOP3("Localisation", "Cette version est à jour.", "Txt_Ver_a_jour"),
    QT_TRANSLATE_NOOP3("Localisation", "Une nouvelle mise à jour est disponible.", "Txt_Ver_Nouv"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Impossible de vérifier les mises à jour pour le moment, veuillez "
                       "vérifier votre connexion internet ou réessayer plus tard.",
                       "Txt_Ver_MaJ_impo"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Veuillez sélectionner votre touche Magique,\n(⌃ Contrôle = Clic-droit).",
                       "Txt_SelectTouchMagic"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "L'aide n'est pas disponible pour ¿%.\rVeuillez lire “¿%”.\r \rCette "
                       "version a été compilée pour ¿%.",
                       "Txt_AideNonDispo"),
    QT_TRANSLATE_NOOP3("Localisation", "…", "Txt_Attente"),
    QT_TRANSLATE_NOOP3("Localisation", "Préférences", "WinPref_Title"),
    QT_TRANSLATE_NOOP3("Localisation", "Volume :", "WinPref_StaticTextVol"),
    QT_TRANSLATE_NOOP3("Localisation", "Opacité :", "WinPref_StaticTextTransp"),
    QT_TRANSLATE_NOOP3("Localisation", "Afficher :", "WinPref_StaticTextAide"),
    QT_TRANSLATE_NOOP3("Localisation", "Aucune aide", "WinPref_RadioButtAide0"),
    QT_TRANSLATE_NOOP3("Localisation", "Coups possibles", "WinPref_RadioButtAide1"),
    QT_TRANSLATE_NOOP3("Localisation", "Coups bloquants", "WinPref_RadioButtAide2"),
    QT_TRANSLATE_NOOP3("Localisation", "Coups gagnants", "WinPref_RadioButtAide3"),
    QT_TRANSLATE_NOOP3("Localisation", "Sauvegarde auto", "WinPref_CheckBoxSauvPart"),
    QT_TRANSLATE_NOOP3("Localisation", "Afficher les alertes", "WinPref_CheckBoxDiagAlert"),
    QT_TRANSLATE_NOOP3("Localisation", "Nb de directions", "WinPref_CheckBoxAffNbDir"),
    QT_TRANSLATE_NOOP3("Localisation", "Vérif auto mises à jour", "WinPref_ChBoxAutoUpdt"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "temps de calcul octroyé en 60è de sec (défaut : 60/60è = 1 s)",
                       "EditFieldTpsCalcul_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Presser la touche Magique tout en cliquant un nombre pour revenir en "
                       "arrière jusqu'à ce nombre.",
                       "StTextNotes_a"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Presser la touche Magique tout en cliquant la case courante ou une des "
                       "suivantes pour momentanément afficher l'aide niveau 3",
                       "StTextNotes_a_HT"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Presser la touche Magique pour visualiser l'évolution.\nPresser Esc pour arrêter.",
        "StTextNotes_b"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Un don serait apprécié afin de m'aider à continuer le développement de ce programme, car "
        "cela a un coût. Outre le temps passé, je dois payer mes licences.\r \rIl suffit de "
        "cliquer "
        "le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir "
        "apparaître cette fenêtre.\r \rMerci beaucoup.",
        "Infos_Text_Don"),
    // Redo, the next-move hint and the help window.
    QT_TRANSLATE_NOOP3("Localisation", "Refaire", "Menu_EditRefaire"),
    QT_TRANSLATE_NOOP3("Localisation", "Coup suivant", "Menu_OptionsCoupSuivant"),
    QT_TRANSLATE_NOOP3("Localisation", "Le coup cerclé mène à une solution.",
                       "Txt_CoupSuivantTrouve"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Aucun coup ne mène plus à une solution : revenez en arrière.",
                       "Txt_CoupSuivantSansIssue"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Aucun coup gagnant trouvé dans le temps de calcul octroyé : aucun n'est prouvé "
        "perdant.",
        "Txt_CoupSuivantNonTranche"),
    QT_TRANSLATE_NOOP3("Localisation", "Plus aucun coup possible.", "Txt_CoupSuivantBloquee"),
    QT_TRANSLATE_NOOP3("Localisation", "Le carré est rempli : la partie est gagnée !",
                       "Txt_CoupSuivantGagnee"),
    QT_TRANSLATE_NOOP3("Localisation", "Le 1 se pose sur n'importe quelle case.",
                       "Txt_CoupSuivantDepart"),
    QT_TRANSLATE_NOOP3("Localisation", "Étoile", "Aide_Etoile"),
    QT_TRANSLATE_NOOP3("Localisation", "Cavalier", "Aide_Cavalier"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Remplissez le carré de 1 à 100 (ou de 1 à 36) : chaque nombre se pose à un coup du "
        "précédent. Le 1 se pose sur n'importe quelle case. La partie est gagnée quand le carré "
        "est plein, perdue quand plus aucun coup n'est possible avant.\n\n"
        "## Les deux coups\n\n"
        "- **Étoile** : trois cases en ligne ou en colonne, ou deux cases en diagonale.\n"
        "- **Cavalier** : le saut du cavalier des échecs, deux cases dans un sens et une dans "
        "l'autre.\n\n"
        "Cliquez une case libre à un coup du dernier nombre : le nombre suivant s'y pose. Au "
        "clavier, les flèches déplacent un curseur sur le plateau et Entrée pose le nombre dans "
        "la case du curseur ; un clic de souris cache le curseur. « Revenir » (menu "
        "Édition) reprend le dernier nombre, « Refaire » le remet, aussi loin qu'on était "
        "allé.\n\n"
        "## Les couleurs des aides\n\n"
        "Le niveau d'aide se choisit dans les Préférences (Aucune aide, Coups possibles, Coups "
        "bloquants, Coups gagnants).\n\n"
        "- **bleu** : coup possible, non jugé ou non tranché dans le temps de calcul ;\n"
        "- **orange** : coup après lequel on ne peut plus finir ;\n"
        "- **vert** : coup qui mène à une solution.\n\n"
        "Pour les distinguer sans les couleurs, cochez « Formes des aides » dans les "
        "Préférences : un point marque un coup possible, une croix un coup bloquant, un anneau "
        "un coup gagnant.\n\n"
        "Le niveau 3 essaie chaque case candidate pendant le temps de calcul octroyé. "
        "« Coup suivant » cercle une case verte, sans jouer le coup.\n\n"
        "## La touche Magique\n\n"
        "Maj, Ctrl ou Alt, au choix (menu Options, « Définir touche Magique » ; un clic "
        "droit vaut Ctrl). Tenue en cliquant un nombre, elle revient en arrière jusqu'à ce "
        "nombre ; en cliquant la case courante, elle affiche l'aide niveau 3 ; pendant une "
        "recherche, elle en montre l'évolution.\n\n"
        "## La recherche\n\n"
        "« Recherche… » part de la position : elle s'arrête à la première solution. Depuis "
        "un carré vide, elle compte toutes les solutions depuis les cases de départ ; arrêtée, "
        "elle se reprend plus tard, même après avoir enregistré et rechargé la partie. Échap ou "
        "le même menu l'arrête.\n\n"
        "## Les défis\n\n"
        "Un défi est un des quatre jeux avec des nombres déjà donnés et une seule solution, "
        "prouvée par le jeu. Menu Défis : « Nouveau défi » (Facile, Moyen ou Difficile, dans le "
        "jeu choisi), « Défi du jour » (le même pour tous ce jour-là), « Recommencer le défi », "
        "« Copier le code du défi » pour le partager, « Ouvrir un code de défi… » ou Ctrl+V "
        "pour jouer un code reçu. Le jeu passe les nombres donnés ; Revenir ne les reprend "
        "jamais. Un nombre donné porte un cadre et un coin marqué. Les statistiques tiennent "
        "les défis gagnés et le meilleur temps de chaque niveau, et pour le défi du jour les "
        "jours gagnés, la série en cours, la plus longue et le temps du jour. « Défis des jours "
        "passés… » montre les derniers jours, gagnés (une coche et le temps) ou non, et un jour "
        "plus ancien que vous tapez ; « Jouer ce jour » joue son défi, qui compte pour ce "
        "jour-là, jamais pour la série.\n\n"
        "## Jouer un défi librement\n\n"
        "Dans un défi, chaque nombre manquant se pose sur n'importe quelle case libre. Cliquez un "
        "nombre, donné ou posé, pour le sélectionner (quatre crochets l'entourent), puis une case "
        "libre à un coup de lui : le premier nombre manquant après lui s'y pose ; avec la touche "
        "Magique ou un clic droit, le premier nombre manquant avant lui. Cliquer la case qui suit "
        "le plus haut nombre atteint joue comme toujours. Au clavier, Entrée sur un nombre le "
        "sélectionne et Entrée sur une case libre le prolonge (à rebours avec la touche Magique) ; "
        "des chiffres puis Entrée posent ce nombre dans la case du curseur, Échap efface les "
        "chiffres tapés. Suppr ou Retour arrière sur un nombre que vous avez posé l'enlève ; un "
        "nombre donné ne s'enlève jamais. Revenir et Refaire suivent les nombres posés, enlevés et "
        "les notes, dans l'ordre. Les aides et « Coup suivant » suivent le nombre sélectionné : "
        "elles montrent où peut aller le nombre juste après lui ; sans sélection, après le plus "
        "haut nombre atteint.\n\n"
        "Deux nombres qui se suivent sans être à un coup, ou un nombre qui ne peut plus être relié "
        "à ses voisins, sont en conflit : leur case porte un zigzag rouge et une croix dans le "
        "coin. Un plateau plein avec un conflit le dit sous le plateau.\n\n"
        "**Notes au crayon** (menu Défis, touche N) : tant que l'article est coché, des chiffres "
        "puis Entrée ajoutent ou retirent une petite note dans la case libre du curseur. Poser un "
        "nombre dans la case efface ses notes ; Revenir les rend.\n\n"
        "**Indice** (menu Défis, touche H ou ?) : un premier appui encadre une case et dit quelle "
        "règle y mène, sans poser le nombre ; un second appui le pose, et la partie compte alors "
        "comme aidée. Les règles, de la plus simple à la plus forte :\n\n"
        "- **Une case pour un nombre** (une-case) : un nombre manquant n'a plus qu'une case à "
        "bonne distance des nombres posés avant et après lui.\n"
        "- **Un nombre pour une case** (une-valeur) : une case libre ne peut plus recevoir qu'un "
        "seul des nombres manquants.\n"
        "- **Impasse** (impasse) : une case libre qui n'a qu'une voisine libre est un bout de la "
        "chaîne.\n"
        "- **Les couleurs du cavalier** (couleur) : chaque saut change la couleur de la case, donc "
        "deux nombres d'écart pair sont sur la même couleur.\n"
        "- **Un court essai** (essai) : une possibilité qui mène en quelques déductions à une "
        "contradiction est écartée.\n\n"
        "Un défi Facile se résout avec les deux premières règles, un Moyen demande une impasse ou "
        "les couleurs, un Difficile un essai ou une longue suite d'impasses et de couleurs.\n\n"
        "## Le temps et les statistiques\n\n"
        "La ligne sous le plateau donne les nombres posés et le temps de jeu de la partie. "
        "« Statistiques… » (menu Aide, Ctrl+T) tient pour chacun des quatre jeux les parties "
        "commencées et gagnées, le plus haut nombre atteint, le meilleur temps et les parties "
        "gagnées sans aide : au niveau « Aucune aide » dès le premier nombre, sans "
        "« Coup suivant » ni recherche.\n\n"
        "## La langue\n\n"
        "Le jeu parle français ou anglais : « Langue » dans les Préférences. "
        "« Automatique » suit la langue du bureau.\n\n"
        "## Raccourcis\n\n"
        "| Touches | Action |\n"
        "|---|---|\n"
        "| Ctrl+Z, Retour arrière, Suppr | Revenir : reprendre le dernier nombre |\n"
        "| Ctrl+Maj+Z, Ctrl+Y | Refaire : remettre le nombre repris |\n"
        "| Ctrl+H | Coup suivant |\n"
        "| P | Pause (menu Options) : le temps s'arrête, les nombres se cachent ; P ou un clic "
        "reprend |\n"
        "| Ctrl+F | Recherche… (et de nouveau pour l'arrêter) ; Échap l'arrête |\n"
        "| Flèches, Entrée | jouer au clavier |\n"
        "| Chiffres, Entrée | défi : poser le nombre tapé dans la case du curseur |\n"
        "| touche Magique + Entrée, clic droit | défi : prolonger à rebours la sélection |\n"
        "| Suppr, Retour arrière | défi : enlever le nombre posé sous le curseur |\n"
        "| N | défi : Notes au crayon |\n"
        "| H, ? | défi : Indice (une seconde fois : le poser) |\n"
        "| Ctrl++, Ctrl+-, Ctrl+0 | agrandir, réduire, taille d'origine du plateau |\n"
        "| < ou > | aide niveau 3, une fois |\n"
        "| Espace | plateau plein : rejouer le parcours (à rebours avec la touche Magique) |\n"
        "| Ctrl+N, Ctrl+O, Ctrl+S | nouvelle partie, charger, enregistrer |\n"
        "| Ctrl+V | ouvrir le code de défi copié |\n"
        "| Ctrl+T | Statistiques… |\n"
        "| Ctrl+, | Préférences… |\n"
        "| F1 | cette aide |\n"
        "| Alt+lettre soulignée, F10 | les menus |\n",
        "Aide_Texte"),
    // The about window's help text, 30 lines; %1 is the program's identifier, so that the text
    // can never name another folder than the one the program creates.
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Le but du jeu est de remplir le carré, de 1 à 100 (ou 1 à 36).\n"
        " \n"
        "Jeu mode déplacement en étoile.\n"
        "Jeu mode déplacement en cavalier.\n"
        "Recherche… : Le programme fera toutes les combinaisons possibles pour trouver une "
        "solution.\n"
        " \n"
        "Si vous lancez la recherche alors qu'une partie est commencée, le programme ne cherchera "
        "que les solutions à partir de cette position (pressez la touche Magique tout en "
        "sélectionnant ce menu pour que la recherche revienne en arrière jusqu'au nombre 1). Si "
        "vous lancez la recherche à partir d'un carré vide, le programme cherchera toutes les "
        "combinaisons possibles, il reviendra en arrière jusqu'à déplacer le 1.\n"
        "Si une solution a été trouvée et que vous souhaitez continuer d'en chercher d'autres, "
        "relancer simplement la recherche. Pressez la barre d'espace pour refaire le parcours "
        "(touche Magique et barre d'espace pour faire marche arrière).\n"
        " \n"
        "Aide :\n"
        "Niveau 0 : Pas d'affichage\n"
        "Niveau 1 : Directions possibles (bleues)\n"
        "Niveau 2 : Mauvaises directions (oranges), calcul rapide\n"
        "Niveau 3 : Bonnes directions (vertes), (temps de calcul octroyé en 60è de sec, si "
        "l'algorithme n'a pas le temps d'analyser toutes les combinaisons possibles, la case sera "
        "bleue)\n"
        "Appuyez sur < pour momentanément afficher l'aide niveau 3, ou cliquez la case courante "
        "ou une des suivantes tout en pressant la touche Magique. Cette dernière est paramétrable "
        "depuis le menu Options.\n"
        " \n"
        " \n"
        "Bon jeu !\n"
        " \n"
        "Cordialement,\n"
        "L'équipe Tessorine et ses contributeurs.\n"
        " \n"
        "Toutes les suggestions sont les bienvenues.\n"
        "Si vous remarquez des dysfonctionnements, merci de nous le faire savoir. \n"
        " \n"
        "Ce programme crée un dossier nommé “%1 Datas” dans le dossier “Application Support”.\n"
        "Les auteurs déclinent toutes responsabilités quant à l'utilisation de ce logiciel. Ils "
        "ne sauraient être tenus responsables d'une quelconque perte de données suite à "
        "l'utilisation de ce logiciel.\n"
        " \n"
        " \n"
        "Merci à toutes celles et à tous ceux qui ont testé ce programme et nous ont fait part de "
        "leurs remarques.",
        "Infos_Texte"),
    // The board grown with its window, played from the keyboard, and the line under it.
    QT_TRANSLATE_NOOP3("Localisation", "%1 / %2", "StTextEtat_Coups"),
    //: a win: moves / cells, then the time played on this game
    QT_TRANSLATE_NOOP3("Localisation", "Gagné ! %1 / %2 · %3", "StTextEtat_Gagne"),
    QT_TRANSLATE_NOOP3("Localisation", "Statistiques…", "Menu_Statistiques"),
    QT_TRANSLATE_NOOP3("Localisation", "Statistiques", "WinStats_Titre"),
    QT_TRANSLATE_NOOP3("Localisation", "Parties commencées", "WinStats_Commencees"),
    QT_TRANSLATE_NOOP3("Localisation", "Parties gagnées", "WinStats_Gagnees"),
    QT_TRANSLATE_NOOP3("Localisation", "Plus haut nombre atteint", "WinStats_PlusHaut"),
    QT_TRANSLATE_NOOP3("Localisation", "Meilleur temps", "WinStats_MeilleurTemps"),
    QT_TRANSLATE_NOOP3("Localisation", "Gagnées sans aide", "WinStats_SansAide"),
    QT_TRANSLATE_NOOP3("Localisation", "Remettre à zéro", "Btn_RemettreAZero"),
    QT_TRANSLATE_NOOP3("Localisation", "Remettre à zéro les statistiques des quatre jeux ?",
                       "Txt_StatsRemiseAZero"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le fichier des statistiques était illisible : il a été mis de côté, et les "
                       "statistiques repartent de zéro.",
                       "Txt_StatsIllisibles"),
    //: moves played / cells, then the time played on this game
    QT_TRANSLATE_NOOP3("Localisation", "%1 / %2 · %3", "StTextEtat_CoupsTemps"),
    //: a win that beats one of this game's records: moves / cells, time played
    QT_TRANSLATE_NOOP3("Localisation", "Gagné ! %1 / %2 · %3 · record battu",
                       "StTextEtat_GagneRecord"),
    //: no move is left: moves / cells, then the time played on this game
    QT_TRANSLATE_NOOP3("Localisation", "Plus aucun coup possible : %1 / %2 · %3",
                       "StTextEtat_Bloque"),
    //: %1 the time spent, %2 / %3 the starting cell among all, %4 the count of solutions.
    QT_TRANSLATE_NOOP3("Localisation", "Recherche %1 · Case de départ %2 / %3 · Solutions : %4",
                       "StTextEtat_RechGlobale"),
    //: %1 the time spent, %2 the highest number placed, %3 the cells of the board.
    QT_TRANSLATE_NOOP3("Localisation", "Recherche %1 · Plus haut nombre atteint : %2 / %3",
                       "StTextEtat_RechPosition"),
    //: %1 is the count so far, its digits grouped; the form follows the count.
    QT_TRANSLATE_N_NOOP3("Localisation",
                         "Solutions : %1, compte partiel (« Recherche… » le reprend)",
                         "StTextEtat_RechPartielle"),
    QT_TRANSLATE_NOOP3("Localisation", "Plateau", "Acc_Plateau"),
    QT_TRANSLATE_NOOP3("Localisation", "Ligne %1, colonne %2 : %3", "Acc_Case"),
    QT_TRANSLATE_NOOP3("Localisation", "vide", "Acc_CaseVide"),
    QT_TRANSLATE_NOOP3("Localisation", "État de la partie", "Acc_Etat"),
    QT_TRANSLATE_NOOP3("Localisation", "Notes", "Acc_Notes"),
    QT_TRANSLATE_NOOP3("Localisation", "Nombre de solutions", "Acc_NbSol"),
    QT_TRANSLATE_NOOP3("Localisation", "Durée de la recherche", "Acc_TpsRech"),
    QT_TRANSLATE_NOOP3("Localisation", "Tracer le chemin", "WinPref_CheckBoxAffChemin"),
    // The language choice of the preferences window, the licence under the about text, the
    // file dialogs' filter and the reasons a file cannot be read.
    QT_TRANSLATE_NOOP3("Localisation", "Langue :", "WinPref_StaticTextLangue"),
    //: The language that follows the desktop's preferred languages.
    QT_TRANSLATE_NOOP3("Localisation", "Automatique", "WinPref_LangueAuto"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Licence : Tessorine est un logiciel gratuit. Il est fourni « tel quel », "
                       "sans garantie d'aucune sorte, expresse ou implicite, notamment de bon "
                       "fonctionnement ou d'adéquation à un usage particulier. Vous pouvez "
                       "l'utiliser et le copier librement, sans le vendre.",
                       "Infos_Licence"),
    //: The file type in the open and save dialogs' filter.
    QT_TRANSLATE_NOOP3("Localisation", "Parties de Tessorine", "Fich_TypeParties"),
    QT_TRANSLATE_NOOP3("Localisation", "C'est un dossier, pas un fichier.", "Fich_Dossier"),
    QT_TRANSLATE_NOOP3("Localisation", "Ce n'est pas un fichier ordinaire (tube, périphérique…).",
                       "Fich_PasOrdinaire"),
    // Hints told apart without their colours: the shapes option of the preferences window.
    QT_TRANSLATE_NOOP3("Localisation", "Formes des aides", "WinPref_CheckBoxAffFormes"),
    // What the preferences window's figures mean.
    //: The unit of the computing-time field, under it: sixtieths of a second.
    QT_TRANSLATE_NOOP3("Localisation", "60ᵉ de seconde", "WinPref_StaticTextUnite"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Opacité des couleurs d'aide sur le plateau : à gauche on voit le "
                       "plateau au travers, à droite la couleur est pleine.",
                       "WinPref_StaticTextTransp_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Dans chaque case libre, le nombre de cases libres à un coup d'elle : une "
                       "case à 1 n'a plus qu'une issue, une case à 0 ne peut plus être remplie "
                       "qu'en dernier.",
                       "WinPref_CheckBoxAffNbDir_HT"),
    // What the line under the board says of how the game stands, in words.
    QT_TRANSLATE_NOOP3("Localisation", "Cliquez une case pour poser le 1 · Jeux : menu Options",
                       "StTextEtat_Debut"),
    //: %1 the number shown by the replay, %2 the cells of the board.
    QT_TRANSLATE_NOOP3("Localisation", "Relecture %1 / %2", "StTextEtat_Relecture"),
    //: moves / cells, then the time the player played before the search
    QT_TRANSLATE_NOOP3("Localisation", "Résolue par la recherche : %1 / %2 · %3",
                       "StTextEtat_Resolue"),
    QT_TRANSLATE_NOOP3("Localisation", "Aucune solution depuis cette position : %1 / %2 · %3",
                       "StTextEtat_AucuneSolution"),
    //: Moves are left, but every one of them has been shown to lead nowhere: the same words as
    //: Txt_CoupSuivantSansIssue, then the moves played / the cells.
    QT_TRANSLATE_NOOP3("Localisation",
                       "Aucun coup ne mène plus à une solution : revenez en arrière · %1 / %2 · "
                       "%3",
                       "StTextEtat_SansIssue"),
    //: the line under the board while the game is paused: the board is hidden, the time stands
    QT_TRANSLATE_NOOP3("Localisation", "En pause · P ou un clic pour reprendre",
                       "StTextEtat_Pause"),
    //: %1 the win's line (moves / cells · time), %2 why the win does not count (Txt_NeCompte_…)
    QT_TRANSLATE_NOOP3("Localisation", "%1 · ne compte pas : %2", "StTextEtat_NeComptePas"),
    //: why a win does not count: the game was loaded, not begun here
    QT_TRANSLATE_NOOP3("Localisation", "partie chargée", "Txt_NeCompte_Chargee"),
    QT_TRANSLATE_NOOP3("Localisation", "aidée par la recherche", "Txt_NeCompte_Recherche"),
    //: a win counts once: this game, or this défi, was won already
    QT_TRANSLATE_NOOP3("Localisation", "déjà gagnée", "Txt_NeCompte_DejaGagnee"),
    QT_TRANSLATE_NOOP3("Localisation", "plusieurs solutions", "Txt_NeCompte_Plusieurs"),
    //: a défi code whose givens grade at no level
    QT_TRANSLATE_NOOP3("Localisation", "défi libre", "Txt_NeCompte_Libre"),
    //: a daily défi brought back by the automatic save before its own day has come
    QT_TRANSLATE_NOOP3("Localisation", "défi d'un jour à venir", "Txt_NeCompte_AutreJour"),
    //: the build description's word size: %1 the number of bits (64)
    QT_TRANSLATE_NOOP3("Localisation", "%1 bits", "Txt_BitsCompil"),
    QT_TRANSLATE_NOOP3("Localisation", "Pause", "Menu_OptionsPause"),
    //: %1 the count, its digits grouped; the form follows the count. %2 the starting cells.
    QT_TRANSLATE_N_NOOP3("Localisation", "Décompte fini : %1 solutions depuis %2 cases de départ",
                         "StTextEtat_Decompte"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les %1 cases de départ sont celles du triangle 0 ≤ ligne ≤ colonne du "
                       "quart en haut à gauche : les solutions depuis les autres cases s'en "
                       "déduisent par symétrie. Le 1 resté sur le plateau est la dernière case de "
                       "départ essayée ; « Nouvelle partie » propose d'enregistrer ce "
                       "décompte.",
                       "StTextEtat_Decompte_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Ce fichier est bien trop grand pour être lu.",
                       "Fich_TropGrand"),
    // The project's own button for "OK" (the design's dialogs keep their "Ok"), the statistics'
    // columns and what their figures count, what each preference changes, and a refused file
    // named in its explanation.
    QT_TRANSLATE_NOOP3("Localisation", "OK", "Btn_OK"),
    QT_TRANSLATE_NOOP3("Localisation", "Étoile 10 × 10", "WinStats_Etoile10"),
    QT_TRANSLATE_NOOP3("Localisation", "Étoile 6 × 6", "WinStats_Etoile6"),
    QT_TRANSLATE_NOOP3("Localisation", "Cavalier 10 × 10", "WinStats_Cavalier10"),
    QT_TRANSLATE_NOOP3("Localisation", "Cavalier 6 × 6", "WinStats_Cavalier6"),
    //: %1 the game's name, as the column's heading gives it ("Étoile 10 × 10").
    QT_TRANSLATE_NOOP3("Localisation", "Vos résultats dans le jeu %1.", "WinStats_Colonne_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les parties de ce jeu où vous avez posé le 1 sur un plateau vide.",
                       "WinStats_Commencees_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les parties de ce jeu que vous avez gagnées en posant vous-même le dernier "
                       "nombre ; une solution trouvée par « Recherche… » ne compte pas.",
                       "WinStats_Gagnees_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le plus haut nombre que vous avez posé vous-même dans ce jeu.",
                       "WinStats_PlusHaut_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le temps de jeu de votre partie gagnée la plus rapide dans ce jeu "
                       "(minutes : secondes, ou heures : minutes : secondes).",
                       "WinStats_MeilleurTemps_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les parties gagnées sans aide : au niveau « Aucune aide » dès le "
                       "premier nombre, sans « Coup suivant » ni recherche.",
                       "WinStats_SansAide_HT"),
    // The défis' rows of the records window, and what their figures count.
    QT_TRANSLATE_NOOP3("Localisation", "Défis", "WinStats_Defis"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Des parties dont quelques nombres sont donnés d'avance, à une seule "
                       "solution, en trois niveaux.",
                       "WinStats_Defis_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Défis faciles gagnés", "WinStats_DefisFaciles"),
    QT_TRANSLATE_NOOP3("Localisation", "Meilleur temps, facile", "WinStats_TempsFacile"),
    QT_TRANSLATE_NOOP3("Localisation", "Défis moyens gagnés", "WinStats_DefisMoyens"),
    QT_TRANSLATE_NOOP3("Localisation", "Meilleur temps, moyen", "WinStats_TempsMoyen"),
    QT_TRANSLATE_NOOP3("Localisation", "Défis difficiles gagnés", "WinStats_DefisDifficiles"),
    QT_TRANSLATE_NOOP3("Localisation", "Meilleur temps, difficile", "WinStats_TempsDifficile"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les défis de ce jeu et de ce niveau que vous avez gagnés en posant "
                       "vous-même le dernier nombre, chacun une fois ; une solution trouvée par "
                       "« Recherche… » ne compte pas, ni un défi à plusieurs solutions.",
                       "WinStats_DefisGagnes_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le temps de jeu de votre défi gagné le plus rapide de ce niveau dans ce "
                       "jeu (minutes : secondes, ou heures : minutes : secondes).",
                       "WinStats_DefisTemps_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Défi du jour", "WinStats_DefiDuJour"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Un défi par jour et par jeu, de niveau « Moyen », le même pour tous ce jour-là.",
        "WinStats_DefiDuJour_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Jours gagnés", "WinStats_JoursGagnes"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les jours où vous avez gagné le défi du jour dans ce jeu, chacun une fois.",
                       "WinStats_JoursGagnes_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Série en cours", "WinStats_SerieEnCours"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les jours d'affilée où vous avez gagné le défi du jour dans ce jeu, "
                       "jusqu'à aujourd'hui ou hier ; un jour manqué la remet à zéro.",
                       "WinStats_SerieEnCours_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Plus longue série", "WinStats_PlusLongueSerie"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Le plus grand nombre de jours d'affilée où vous avez gagné le défi du jour dans ce jeu.",
        "WinStats_PlusLongueSerie_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Temps d'aujourd'hui", "WinStats_TempsDuJour"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Votre meilleur temps de jeu sur le défi du jour d'aujourd'hui dans ce jeu.",
                       "WinStats_TempsDuJour_HT"),
    // Défis: the menu, the line under the board, the code and its refusals.
    QT_TRANSLATE_NOOP3("Localisation", "Défis", "Menu_Defis"),
    QT_TRANSLATE_NOOP3("Localisation", "Nouveau défi", "Menu_DefiNouveau"),
    QT_TRANSLATE_NOOP3("Localisation", "Facile", "Menu_DefiFacile"),
    QT_TRANSLATE_NOOP3("Localisation", "Moyen", "Menu_DefiMoyen"),
    QT_TRANSLATE_NOOP3("Localisation", "Difficile", "Menu_DefiDifficile"),
    QT_TRANSLATE_NOOP3("Localisation", "Défi du jour", "Menu_DefiDuJour"),
    QT_TRANSLATE_NOOP3("Localisation", "Recommencer le défi", "Menu_DefiRecommencer"),
    QT_TRANSLATE_NOOP3("Localisation", "Copier le code du défi", "Menu_DefiCopierCode"),
    QT_TRANSLATE_NOOP3("Localisation", "Ouvrir un code de défi…", "Menu_DefiOuvrirCode"),
    //: a défi: %1 its level (Facile, Moyen, Difficile), %2 the line as in any game
    QT_TRANSLATE_NOOP3("Localisation", "Défi %1 · %2", "StTextEtat_Defi"),
    //: the daily défi: %1 the line as in any game
    QT_TRANSLATE_NOOP3("Localisation", "Défi du jour · %1", "StTextEtat_DefiDuJour"),
    //: a shared défi with several solutions, which never counts: %1 the line as in any game
    QT_TRANSLATE_NOOP3("Localisation", "Défi à plusieurs solutions · %1",
                       "StTextEtat_DefiPlusieurs"),
    QT_TRANSLATE_NOOP3("Localisation", "Préparation du défi…", "StTextEtat_DefiPrepare"),
    //: a screen reader's description of a given number: %1 the number
    QT_TRANSLATE_NOOP3("Localisation", "%1, donné", "Acc_CaseDonnee"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Recommencer le défi depuis ses nombres donnés ? Les nombres que vous avez "
                       "posés seront retirés.",
                       "Txt_DefiRecommencer"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Le code du défi (les espaces et les tirets ne comptent pas) :", "Txt_DefiCode"),
    //: %1 the code, as the player can paste it
    QT_TRANSLATE_NOOP3("Localisation", "Code du défi copié : %1", "Txt_DefiCodeCopie"),
    QT_TRANSLATE_NOOP3("Localisation", "Ce code de défi ne s'ouvre pas.", "Txt_DefiCodeRefuse"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Ce texte n'est pas un code de défi : il contient un caractère inconnu ou "
                       "n'a pas la bonne longueur.",
                       "Txt_DefiIllisible"),
    QT_TRANSLATE_NOOP3("Localisation", "Ce code de défi vient d'une version plus récente du jeu.",
                       "Txt_DefiVersion"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Ce code contient une faute de frappe : vérifiez-le, ou copiez-le de nouveau.",
        "Txt_DefiCle"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les nombres donnés de ce code ne respectent pas les règles du jeu.",
                       "Txt_DefiRegles"),
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Ce défi n'a aucune solution : aucun chemin ne passe par tous ses nombres donnés.",
        "Txt_DefiAucune"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Ce défi a plusieurs solutions. Vous pouvez le jouer, mais il ne comptera "
                       "pas dans les statistiques.",
                       "Txt_DefiPlusieurs"),
    QT_TRANSLATE_NOOP3("Localisation", "Le défi n'a pas pu être préparé. Réessayez.",
                       "Txt_DefiEchec"),
    QT_TRANSLATE_NOOP3("Localisation", "Le volume des sons du jeu ; tout à gauche, aucun son.",
                       "WinPref_StaticTextVol_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Ce que le plateau montre des cases où le nombre suivant peut aller.",
                       "WinPref_StaticTextAide_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Aucune couleur d'aide sur le plateau.",
                       "WinPref_RadioButtAide0_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "En bleu, les cases où le nombre suivant peut aller.",
                       "WinPref_RadioButtAide1_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "En bleu les coups possibles ; tous en orange quand la position est "
                       "déjà perdue : une case vide n'a plus aucune case libre à un coup "
                       "d'elle, ou trop de cases vides n'en ont plus qu'une. Un contrôle rapide de "
                       "la position : les coups ne sont pas jugés un à un.",
                       "WinPref_RadioButtAide2_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "En plus, en vert, les coups qui mènent à une solution, cherchés pendant le "
                       "temps de calcul ci-dessous ; une case non tranchée à temps reste bleue.",
                       "WinPref_RadioButtAide3_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Relie les nombres posés par un trait, du 1 au dernier ; les derniers "
                       "coups ressortent.",
                       "WinPref_CheckBoxAffChemin_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "La partie en cours est gardée pendant le jeu et à la fermeture, puis "
                       "reprise au lancement suivant.",
                       "WinPref_CheckBoxSauvPart_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Avant qu'une nouvelle partie, un autre jeu, un chargement ou la fermeture "
                       "ne remplace une partie modifiée, propose de l'enregistrer. Décochée, une "
                       "partie modifiée est remplacée sans question.",
                       "WinPref_CheckBoxDiagAlert_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Une fois par jour, au lancement, demande au site de Tessorine s'il existe "
                       "une nouvelle version ; ne dit rien sinon.",
                       "WinPref_ChBoxAutoUpdt_HT"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Ajoute une forme aux couleurs d'aide : un point pour un coup possible, "
                       "une croix pour un coup bloquant, un anneau pour un coup gagnant.",
                       "WinPref_CheckBoxAffFormes_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "La langue du jeu ; « Automatique » suit celle du bureau.",
                       "WinPref_StaticTextLangue_HT"),
    //: %1 the file's name, %2 why it was refused (its line and field).
    QT_TRANSLATE_NOOP3("Localisation", "Fichier « %1 » : %2", "Fich_Raison"),
    // "Recherche…" refused while the path is replayed, with the way out.
    QT_TRANSLATE_NOOP3("Localisation", "Pas de recherche pendant la relecture : Échap l'arrête",
                       "StTextEtat_RechRelecture"),
    //: %1 the key, as the buttons of the question that chooses it name it.
    QT_TRANSLATE_NOOP3("Localisation", "Touche Magique actuelle : %1.",
                       "Txt_ToucheMagiqueActuelle"),
    //: Shown in the empty box where a défi code is typed.
    QT_TRANSLATE_NOOP3("Localisation", "Tapez ou collez un code", "Txt_DefiCodeVide"),
    //: a screen reader's description of a number a search placed: %1 the number
    QT_TRANSLATE_NOOP3("Localisation", "%1, placé par une recherche", "Acc_CaseRecherche"),
    QT_TRANSLATE_NOOP3("Localisation", "Animations", "WinPref_CheckBoxAnimations"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le plateau s'illumine un instant quand il est rempli. Décochée, une "
                       "victoire n'a que son carillon et son message.",
                       "WinPref_CheckBoxAnimations_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Couleurs :", "WinPref_StaticTextCouleurs"),
    //: the game's own colours for the hints and the path
    QT_TRANSLATE_NOOP3("Localisation", "Standard", "WinPref_CouleursStandard"),
    //: colours that players with a red-green colour deficiency tell apart
    QT_TRANSLATE_NOOP3("Localisation", "Daltonisme", "WinPref_CouleursDaltonisme"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les couleurs des aides et du tracé du chemin : « Daltonisme » les "
                       "choisit faciles à distinguer quand on confond le rouge et le vert. Les "
                       "aperçus ci-dessus les montrent.",
                       "WinPref_StaticTextCouleurs_HT"),
    // The past days' défis: the menu, their window and the line under the board.
    QT_TRANSLATE_NOOP3("Localisation", "Défis des jours passés…", "Menu_DefiJoursPasses"),
    QT_TRANSLATE_NOOP3("Localisation", "Défis des jours passés", "WinJours_Titre"),
    //: %1 the game (Étoile 10 × 10...), %2 how many days the list shows
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le défi du jour en %1, ces %2 derniers jours :", "WinJours_Liste"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Un jour gagné porte une coche et son temps. Double-cliquez un jour, ou "
                       "appuyez sur Entrée, pour jouer son défi.",
                       "WinJours_Liste_HT"),
    QT_TRANSLATE_NOOP3("Localisation", "Un jour plus ancien :", "WinJours_AutreJour"),
    //: the form in which a date is typed in, as Qt's QDate::fromString reads it; ISO dates
    //: (2026-12-14) are read too
    QT_TRANSLATE_NOOP3("Localisation", "dd/MM/yyyy", "WinJours_FormatSaisie"),
    //: shown in the empty date box: WinJours_FormatSaisie in the player's words
    QT_TRANSLATE_NOOP3("Localisation", "jj/mm/aaaa", "WinJours_ExempleSaisie"),
    //: a day in full, as Qt's QLocale::toString writes it
    QT_TRANSLATE_NOOP3("Localisation", "dddd d MMMM yyyy", "WinJours_FormatJour"),
    //: a day of this year, as Qt's QLocale::toString writes it, after "Défi du"
    QT_TRANSLATE_NOOP3("Localisation", "d MMMM", "WinJours_FormatJourCourt"),
    //: %1 today's date in full
    QT_TRANSLATE_NOOP3("Localisation", "Aujourd'hui, %1", "WinJours_Aujourdhui"),
    //: %1 the day in full, %2 the best time on its défi
    QT_TRANSLATE_NOOP3("Localisation", "%1 : gagné en %2", "WinJours_Gagne"),
    //: %1 the day in full
    QT_TRANSLATE_NOOP3("Localisation", "%1 : gagné", "WinJours_GagneSansTemps"),
    //: %1 the day in full
    QT_TRANSLATE_NOOP3("Localisation", "%1 : pas gagné", "WinJours_PasGagne"),
    //: %1 the day in full
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le %1 n'est pas encore venu : son défi n'existe pas encore.",
                       "WinJours_Futur"),
    //: %1 the first day of the daily défi, in full
    QT_TRANSLATE_NOOP3(
        "Localisation",
        "Le défi du jour existe depuis le %1 : choisissez un jour à partir de celui-là.",
        "WinJours_AvantPremier"),
    //: %1 what was typed, %2 WinJours_ExempleSaisie
    QT_TRANSLATE_NOOP3("Localisation", "« %1 » n'est pas une date : écrivez-la sous la forme %2.",
                       "WinJours_Illisible"),
    QT_TRANSLATE_NOOP3("Localisation", "Afficher", "Btn_Afficher"),
    QT_TRANSLATE_NOOP3("Localisation", "Jouer ce jour", "Btn_JouerCeJour"),
    //: a past day's daily défi: %1 its day (WinJours_FormatJourCourt, or in full for another year),
    //: %2 the line as in any game
    QT_TRANSLATE_NOOP3("Localisation", "Défi du %1 · %2", "StTextEtat_DefiJourPasse"),
    // A défi played freely: pencil marks, conflicts, and hints that follow the reasoning.
    //: a menu item that turns on typing pencil marks (candidate numbers) in a défi
    QT_TRANSLATE_NOOP3("Localisation", "Notes au crayon", "Menu_DefiNotes"),
    //: a menu item: a hint in a défi that follows the reasoning
    QT_TRANSLATE_NOOP3("Localisation", "Indice", "Menu_DefiIndice"),
    //: a défi hint, one cell for a number: %1 that number, %2 and %3 the nearest numbers
    //: on the board below and above it
    QT_TRANSLATE_NOOP3("Localisation", "Une seule case pour le %1 : pensez au %2 et au %3.",
                       "Txt_IndiceUneCase"),
    //: a défi hint, one cell for a number above every number on the board: %1 that number,
    //: %2 the nearest number below it
    QT_TRANSLATE_NOOP3("Localisation", "Une seule case pour le %1 : pensez au %2.",
                       "Txt_IndiceUneCaseApres"),
    //: a défi hint, one number for a cell; a sentence that says where its number lies follows
    QT_TRANSLATE_NOOP3("Localisation",
                       "Un seul nombre pour la case encadrée : aucun autre nombre manquant ne peut "
                       "l'atteindre.",
                       "Txt_IndiceUneValeur"),
    //: a défi hint, dead end; a sentence that says where its number lies follows
    QT_TRANSLATE_NOOP3("Localisation",
                       "Une impasse : une case libre qui n'a qu'une voisine libre est forcément un "
                       "bout de la chaîne, et cela décide la case encadrée.",
                       "Txt_IndiceImpasse"),
    //: a défi hint, the knight's colours; a sentence that says where its number lies follows
    QT_TRANSLATE_NOOP3("Localisation",
                       "Les couleurs du cavalier : chaque saut change la couleur de la case, donc "
                       "deux nombres d'écart pair sont sur la même couleur, et cela décide la case "
                       "encadrée.",
                       "Txt_IndiceCouleur"),
    //: a défi hint, a short trial; a sentence that says where its number lies follows
    QT_TRANSLATE_NOOP3("Localisation",
                       "Un court essai : toute autre possibilité mène en quelques déductions à une "
                       "contradiction ; il ne reste qu'un choix pour la case encadrée.",
                       "Txt_IndiceEssai"),
    //: after a défi hint's rule: %1 and %2 the numbers on the board around the one to find
    QT_TRANSLATE_NOOP3("Localisation", "Son nombre est entre le %1 et le %2.", "Txt_IndiceEntre"),
    //: after a défi hint's rule: %1 the highest number on the board below the one to find
    QT_TRANSLATE_NOOP3("Localisation", "Son nombre vient après le %1.", "Txt_IndiceApres"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Aucune déduction ne mène plus loin d'ici : un nombre posé est peut-être "
                       "faux. Revenez en arrière, ou essayez « Coup suivant ».",
                       "Txt_IndiceAucun"),
    QT_TRANSLATE_NOOP3("Localisation",
                       "Des nombres sont en conflit (cases marquées d'un zigzag) : enlevez-les "
                       "d'abord, car aucune déduction ne part d'une position sans solution.",
                       "Txt_IndiceConflit"),
    //: "Coup suivant" from a number the player selected in a défi: %1 the number the circled
    //: cell takes, %2 the number selected
    QT_TRANSLATE_NOOP3("Localisation",
                       "Le %1 sur la case cerclée, à un coup du %2, mène à une solution.",
                       "Txt_CoupSuivantTrouveDepuis"),
    //: "Coup suivant" from a number the player selected whose successor %2 is missing: %1
    //: the number selected; no free cell one move away can take %2
    QT_TRANSLATE_NOOP3("Localisation",
                       "Aucune case libre à un coup du %1 ne peut prendre le %2 : revenez en "
                       "arrière.",
                       "Txt_CoupSuivantBloqueeDepuis"),
    //: "Coup suivant" from a number the player selected whose successor is on the board
    //: already (or that is the last number): %1 the number selected
    QT_TRANSLATE_NOOP3("Localisation",
                       "Rien à prolonger depuis le %1 : son suivant est déjà posé. Choisissez un "
                       "nombre dont le suivant manque.",
                       "Txt_CoupSuivantSuivi"),
    //: the board of a défi is full but some numbers do not follow each other: %1 the time played
    QT_TRANSLATE_NOOP3("Localisation",
                       "Plateau plein, mais en conflit : voyez les cases marquées · %1",
                       "StTextEtat_PleinConflit"),
    //: a screen reader's description of a cell in conflict: %1 the cell as described, %2 why
    QT_TRANSLATE_NOOP3("Localisation", "%1, en conflit : %2", "Acc_CaseConflit"),
    QT_TRANSLATE_NOOP3("Localisation", "le nombre d'avant ou d'après n'est pas à un coup",
                       "Acc_ConflitPasAUnCoup"),
    QT_TRANSLATE_NOOP3("Localisation", "il ne peut plus être relié à ses voisins dans la chaîne",
                       "Acc_ConflitSansJonction"),
    QT_TRANSLATE_NOOP3("Localisation", "aucun nombre manquant ne peut plus l'atteindre",
                       "Acc_ConflitCaseMorte"),
    //: a screen reader's description of a free cell with pencil marks: %1 the cell (empty),
    //: %2 the marks
    QT_TRANSLATE_NOOP3("Localisation", "%1, notes : %2", "Acc_CaseNotes"),
    //: a screen reader's description of the number selected to extend from: %1 the number
    QT_TRANSLATE_NOOP3("Localisation", "%1, sélectionné", "Acc_CaseSelection"),
};

// The translations the program carries, built in by qt_add_translations; French is the source
// and needs none.
constexpr const char* LangueSource = "fr";
// Adding a language takes more than a code here: a translation resource named "tessorine_" plus
// the code under :/i18n, a line in NomLangue, and a look at Nombre, which gives every code but
// "en" the same separator. French must stay out of this list, since Langues puts it first by
// itself and would then give it twice.
constexpr const char* LanguesTraduites[] = {"en"};

// Walks the table from the top, so if a name were entered twice the first entry would win and the
// second could not be reached by name. The pointer leads into the constant table: it stays valid
// for the whole run and is not to be freed.
const TexteNomme* Cherche(std::string_view nom) {
    // By reference, because the address of the element itself is returned; a copy would give the
    // address of a loop variable that is gone after the return.
    for (const TexteNomme& e : Table)
        if (nom == e.nom) return &e;
    // Null is the sign of an unknown name, which Texte and TexteNombre test before they use the
    // entry.
    return nullptr;
}

// One translator per language, loaded once from the resources. Only the UI thread asks.
QTranslator* Traducteur(const QString& langue) {
    // Static, so that the translators outlive the call and the pointers handed out stay valid:
    // TraducteurInstalle and the application hold one while its language is in use. The map has no
    // lock, hence the rule of a single thread.
    static std::map<QString, std::unique_ptr<QTranslator>> traducteurs;
    auto it = traducteurs.find(langue);
    // A language is tried once. A failed load is stored too, as a null pointer, so asking again
    // for a language without translation costs a map lookup and not another search of the
    // resources.
    if (it == traducteurs.end()) {
        auto t = std::make_unique<QTranslator>();
        // For "en" this asks for :/i18n/tessorine_en, to which load adds the .qm suffix. On
        // failure the empty translator is dropped: callers then see null and fall back to the
        // French texts, rather than install or question a translator that knows nothing.
        if (!t->load(QStringLiteral(":/i18n/tessorine_") + langue)) t.reset();
        // emplace gives the place of the new entry, so that both paths reach the return with a
        // valid iterator and no second search. The map owns the translator from here on.
        it = traducteurs.emplace(langue, std::move(t)).first;
    }
    // A bare pointer that the caller must not delete; null when the language has no translation
    // that loads.
    return it->second.get();
}

// The language asked for ("" = automatic) and the one it came to.
QString LangueChoisie;
// French from the start, so a text read before the first DefinitLangue comes out in the source
// language. Unlike LangueChoisie it is never set to an empty code: DefinitLangue gives it either a
// choice found in Langues or the result of LangueBureau, which falls back to French.
QString LangueEnCours = QString::fromLatin1(LangueSource);

// Qt's own translation of its dialogs and buttons, and ours, as installed in the application.
QTranslator* TraducteurQtInstalle = nullptr;
// Borrowed from Traducteur's map, so it is removed from the application but not deleted, whereas
// ChargeTraductionsQt allocates and deletes TraducteurQtInstalle itself. Null while French is in
// use, or when the translation did not load.
QTranslator* TraducteurInstalle = nullptr;

// Words one entry in one language. n is the count that chooses a plural form, or -1 when no count
// is involved; it chooses the form but is not written into the text, so a mark such as %1 is still
// there in the result. When no translation can be had, the French text comes back and not an empty
// one.
QString Traduit(const TexteNomme& e, const QString& langue, int n) {
    // An empty langue means the language in use at this moment. A code given by the caller wins
    // for this call and leaves the current language as it is, though it may load that language's
    // translator on the way.
    const QString code = langue.isEmpty() ? LangueEnCours : langue;
    // French needs no lookup, since the table already holds its text. The test also keeps
    // Traducteur from searching for a French resource, which LanguesTraduites does not list.
    if (code != QLatin1String(LangueSource)) {
        // Null for a code without translation: "de" tries its resource once, finds none and lands
        // on the French text below.
        if (const QTranslator* t = Traducteur(code)) {
            // The context, the French source and the name must all match the entry in the
            // translation. The translator is asked directly and not through
            // QCoreApplication::translate, so a text can be had in another language than the
            // installed one, and before any translator is installed.
            const QString r = t->translate("Localisation", e.texte, e.nom, n);
            // An entry that the translation lacks comes back empty and is shown in French rather
            // than as a blank label. A translation can therefore be completed entry by entry; on
            // the other hand, it cannot make a text blank on purpose.
            if (!r.isEmpty()) return r;
        }
    }
    // French, the source: also what a language without translation gets.
    return QString::fromUtf8(e.texte);
}

// Last step of Texte, run on the text once it is translated, so that the mark is filled in the
// same way whatever the language.
QString Finit(std::string_view nom, QString texte) {
    // The other texts keep their marks for the caller. Filling them here would put the identifier
    // in the wrong place: "%1 / %2" would come back as the identifier followed by " / %2". The
    // name is tested and not the text, because the text changes with the language.
    return nom == "Infos_Texte" ? texte.arg(Fncts::IdentifiantAppli()) : texte;
}

} // namespace

// The text called nom: found by Cherche, worded by Traduit, completed by Finit. The -1 says that
// no count is involved, so an entry with plural forms has to be asked through TexteNombre to get
// the form that suits its number.
QString Localisation::Texte(std::string_view nom, const QString& langue) {
    if (const TexteNomme* e = Cherche(nom)) return Finit(nom, Traduit(*e, langue, -1));
    // A name absent from the table is a programming error, so it is told to the developer with the
    // name at fault. The name is converted with its size because a string_view need not end with a
    // zero. Each wrong name makes a text of its own, and AlerteDev shows a given text once in a
    // run.
    Fncts::AlerteDev(
        QStringLiteral(
            "Error ! Please contact the authors.\nLocalisation.Texte, unknown text name: ") +
        QString::fromUtf8(nom.data(), qsizetype(nom.size())));
    // The caller still gets a usable value after the alert: an empty text, which shows as a blank
    // where the wording should be.
    return {};
}

// The counterpart of Texte for entries whose wording depends on a count, such as
// StTextEtat_Decompte. The count picks the form and nothing more: the caller still has to put the
// number in place of %1, through Nombre if its digits are to be grouped.
QString Localisation::TexteNombre(std::string_view nom, int64_t n, const QString& langue) {
    const TexteNomme* e = Cherche(nom);
    // An unknown name is sent down Texte's path, which fails to find it again, raises the
    // developer alert and returns an empty text, so that the error is handled in one place.
    if (e == nullptr) return Texte(nom, langue);
    // The plural rules only tell 0, 1 and many apart: any large count is "many".
    const int forme = int(std::clamp<int64_t>(n, 0, 1'000'000));
    // The translator takes an int while n has 64 bits, hence the clamped value: 5,000,000,000 is
    // passed as 1,000,000 and not as some truncated number. A negative count is passed as 0, so it
    // cannot be mistaken for the -1 that stands for no count.
    return Traduit(*e, langue, forme);
}

// Writes one accessor, whose body is a call of Texte. #nom turns the method's name into the string
// to look up, so Menu_Fichier asks for "Menu_Fichier" and the name is typed once. The compiler
// does not check that Table holds it: an absent entry shows up only as the developer alert when
// the accessor is called. A name that Localisation does not declare, on the contrary, fails to
// compile.
#define ACCESSEUR(nom)                                                                             \
    QString Localisation::nom(const QString& langue) {                                             \
        return Texte(#nom, langue);                                                                \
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
ACCESSEUR(Menu_Statistiques)
ACCESSEUR(WinStats_Titre)
ACCESSEUR(WinStats_Commencees)
ACCESSEUR(WinStats_Gagnees)
ACCESSEUR(WinStats_PlusHaut)
ACCESSEUR(WinStats_MeilleurTemps)
ACCESSEUR(WinStats_SansAide)
ACCESSEUR(Btn_RemettreAZero)
ACCESSEUR(Txt_StatsRemiseAZero)
ACCESSEUR(Txt_StatsIllisibles)
ACCESSEUR(StTextEtat_CoupsTemps)
ACCESSEUR(StTextEtat_GagneRecord)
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
ACCESSEUR(WinPref_CheckBoxAffFormes)
ACCESSEUR(WinPref_StaticTextUnite)
ACCESSEUR(WinPref_StaticTextTransp_HT)
ACCESSEUR(WinPref_CheckBoxAffNbDir_HT)
ACCESSEUR(StTextEtat_Debut)
ACCESSEUR(StTextEtat_Relecture)
ACCESSEUR(StTextEtat_Resolue)
ACCESSEUR(StTextEtat_AucuneSolution)
ACCESSEUR(StTextEtat_SansIssue)
ACCESSEUR(StTextEtat_Pause)
ACCESSEUR(StTextEtat_NeComptePas)
ACCESSEUR(Txt_NeCompte_Chargee)
ACCESSEUR(Txt_NeCompte_Recherche)
ACCESSEUR(Txt_NeCompte_DejaGagnee)
ACCESSEUR(Txt_NeCompte_Plusieurs)
ACCESSEUR(Txt_NeCompte_Libre)
ACCESSEUR(Txt_NeCompte_AutreJour)
ACCESSEUR(Txt_BitsCompil)
ACCESSEUR(Menu_OptionsPause)
ACCESSEUR(StTextEtat_Decompte)
ACCESSEUR(StTextEtat_Decompte_HT)
ACCESSEUR(WinPref_CheckBoxAffChemin)
ACCESSEUR(WinPref_StaticTextLangue)
ACCESSEUR(WinPref_LangueAuto)
ACCESSEUR(Infos_Licence)
ACCESSEUR(Fich_TypeParties)
ACCESSEUR(Fich_Dossier)
ACCESSEUR(Fich_PasOrdinaire)
ACCESSEUR(Fich_TropGrand)
ACCESSEUR(Btn_OK)
ACCESSEUR(WinStats_Etoile10)
ACCESSEUR(WinStats_Etoile6)
ACCESSEUR(WinStats_Cavalier10)
ACCESSEUR(WinStats_Cavalier6)
ACCESSEUR(WinStats_Colonne_HT)
ACCESSEUR(WinStats_Commencees_HT)
ACCESSEUR(WinStats_Gagnees_HT)
ACCESSEUR(WinStats_PlusHaut_HT)
ACCESSEUR(WinStats_MeilleurTemps_HT)
ACCESSEUR(WinStats_SansAide_HT)
ACCESSEUR(WinStats_Defis)
ACCESSEUR(WinStats_Defis_HT)
ACCESSEUR(WinStats_DefisFaciles)
ACCESSEUR(WinStats_TempsFacile)
ACCESSEUR(WinStats_DefisMoyens)
ACCESSEUR(WinStats_TempsMoyen)
ACCESSEUR(WinStats_DefisDifficiles)
ACCESSEUR(WinStats_TempsDifficile)
ACCESSEUR(WinStats_DefisGagnes_HT)
ACCESSEUR(WinStats_DefisTemps_HT)
ACCESSEUR(WinStats_DefiDuJour)
ACCESSEUR(WinStats_DefiDuJour_HT)
ACCESSEUR(WinStats_JoursGagnes)
ACCESSEUR(WinStats_JoursGagnes_HT)
ACCESSEUR(WinStats_SerieEnCours)
ACCESSEUR(WinStats_SerieEnCours_HT)
ACCESSEUR(WinStats_PlusLongueSerie)
ACCESSEUR(WinStats_PlusLongueSerie_HT)
ACCESSEUR(WinStats_TempsDuJour)
ACCESSEUR(WinStats_TempsDuJour_HT)
ACCESSEUR(Menu_Defis)
ACCESSEUR(Menu_DefiNouveau)
ACCESSEUR(Menu_DefiFacile)
ACCESSEUR(Menu_DefiMoyen)
ACCESSEUR(Menu_DefiDifficile)
ACCESSEUR(Menu_DefiDuJour)
ACCESSEUR(Menu_DefiRecommencer)
ACCESSEUR(Menu_DefiCopierCode)
ACCESSEUR(Menu_DefiOuvrirCode)
ACCESSEUR(StTextEtat_Defi)
ACCESSEUR(StTextEtat_DefiDuJour)
ACCESSEUR(StTextEtat_DefiPlusieurs)
ACCESSEUR(StTextEtat_DefiPrepare)
ACCESSEUR(Acc_CaseDonnee)
ACCESSEUR(Txt_DefiRecommencer)
ACCESSEUR(Txt_DefiCode)
ACCESSEUR(Txt_DefiCodeCopie)
ACCESSEUR(Txt_DefiCodeRefuse)
ACCESSEUR(Txt_DefiIllisible)
ACCESSEUR(Txt_DefiVersion)
ACCESSEUR(Txt_DefiCle)
ACCESSEUR(Txt_DefiRegles)
ACCESSEUR(Txt_DefiAucune)
ACCESSEUR(Txt_DefiPlusieurs)
ACCESSEUR(Txt_DefiEchec)
ACCESSEUR(WinPref_StaticTextVol_HT)
ACCESSEUR(WinPref_StaticTextAide_HT)
ACCESSEUR(WinPref_RadioButtAide0_HT)
ACCESSEUR(WinPref_RadioButtAide1_HT)
ACCESSEUR(WinPref_RadioButtAide2_HT)
ACCESSEUR(WinPref_RadioButtAide3_HT)
ACCESSEUR(WinPref_CheckBoxAffChemin_HT)
ACCESSEUR(WinPref_CheckBoxSauvPart_HT)
ACCESSEUR(WinPref_CheckBoxDiagAlert_HT)
ACCESSEUR(WinPref_ChBoxAutoUpdt_HT)
ACCESSEUR(WinPref_CheckBoxAffFormes_HT)
ACCESSEUR(WinPref_StaticTextLangue_HT)
ACCESSEUR(Fich_Raison)
ACCESSEUR(StTextEtat_RechRelecture)
ACCESSEUR(Txt_ToucheMagiqueActuelle)
ACCESSEUR(Txt_DefiCodeVide)
ACCESSEUR(Acc_CaseRecherche)
ACCESSEUR(WinPref_CheckBoxAnimations)
ACCESSEUR(WinPref_CheckBoxAnimations_HT)
ACCESSEUR(WinPref_StaticTextCouleurs)
ACCESSEUR(WinPref_CouleursStandard)
ACCESSEUR(WinPref_CouleursDaltonisme)
ACCESSEUR(WinPref_StaticTextCouleurs_HT)
ACCESSEUR(Menu_DefiJoursPasses)
ACCESSEUR(WinJours_Titre)
ACCESSEUR(WinJours_Liste)
ACCESSEUR(WinJours_Liste_HT)
ACCESSEUR(WinJours_AutreJour)
ACCESSEUR(WinJours_FormatSaisie)
ACCESSEUR(WinJours_ExempleSaisie)
ACCESSEUR(WinJours_FormatJour)
ACCESSEUR(WinJours_FormatJourCourt)
ACCESSEUR(WinJours_Aujourdhui)
ACCESSEUR(WinJours_Gagne)
ACCESSEUR(WinJours_GagneSansTemps)
ACCESSEUR(WinJours_PasGagne)
ACCESSEUR(WinJours_Futur)
ACCESSEUR(WinJours_AvantPremier)
ACCESSEUR(WinJours_Illisible)
ACCESSEUR(Btn_Afficher)
ACCESSEUR(Btn_JouerCeJour)
ACCESSEUR(StTextEtat_DefiJourPasse)
ACCESSEUR(Menu_DefiNotes)
ACCESSEUR(Menu_DefiIndice)
ACCESSEUR(Txt_IndiceUneCase)
ACCESSEUR(Txt_IndiceUneCaseApres)
ACCESSEUR(Txt_IndiceUneValeur)
ACCESSEUR(Txt_IndiceImpasse)
ACCESSEUR(Txt_IndiceCouleur)
ACCESSEUR(Txt_IndiceEssai)
ACCESSEUR(Txt_IndiceEntre)
ACCESSEUR(Txt_IndiceApres)
ACCESSEUR(Txt_IndiceAucun)
ACCESSEUR(Txt_IndiceConflit)
ACCESSEUR(Txt_CoupSuivantTrouveDepuis)
ACCESSEUR(Txt_CoupSuivantBloqueeDepuis)
ACCESSEUR(Txt_CoupSuivantSuivi)
ACCESSEUR(StTextEtat_PleinConflit)
ACCESSEUR(Acc_CaseConflit)
ACCESSEUR(Acc_ConflitPasAUnCoup)
ACCESSEUR(Acc_ConflitSansJonction)
ACCESSEUR(Acc_ConflitCaseMorte)
ACCESSEUR(Acc_CaseNotes)
ACCESSEUR(Acc_CaseSelection)

#undef ACCESSEUR

QString Localisation::NommeTouche(const QString& texte, const QString& touche) {
    return texte.contains(QLatin1String("%1")) ? texte.arg(touche) : texte;
}

QString Localisation::RaisonFichier(const QString& chemin, const QString& raison,
                                    const QString& langue) {
    // The two-argument arg fills both marks in one pass. With two calls in a row, a mark inside
    // the file's name would be replaced as well: for a file called "50%2", the second call would
    // write the reason into the name too. The path is cut to its last part, "partie" for
    // "/tmp/jeux/partie". raison is inserted as it comes, so it must already be in the language
    // asked for.
    return Texte("Fich_Raison", langue).arg(QFileInfo(chemin).fileName(), raison);
}

// Writes n with its digits in groups of three counted from the right, and the sign in front. The
// digits are handled without the sign, which would otherwise upset the count of positions: -123
// would be four characters long and come out as "-,123".
QString Localisation::Nombre(int64_t n, const QString& langue) {
    // Grouped by hand rather than by QLocale: the separators are then the same on every system,
    // whatever its locale data.
    const QString code = langue.isEmpty() ? LangueEnCours : langue;
    // A comma for English; any other code gets U+202F, the narrow no-break space, so that a number
    // is not split between two lines. 1234567 reads "1,234,567" in English.
    const QChar separateur = code == u"en" ? QChar(u',') : QChar(0x202F);
    // The distance from zero, as an unsigned value. The smallest 64-bit integer has no positive
    // counterpart of its own type, so negating it directly would overflow. Adding 1 first gives
    // 9223372036854775807 once negated, and the 1 is put back in unsigned arithmetic:
    // 9223372036854775808. An ordinary value goes the same way: for -5, 4 + 1 = 5.
    const QString chiffres = QString::number(n < 0 ? -(n + 1) + 1ULL : uint64_t(n));
    QString texte;
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        // A separator goes before a digit when the digits from that one to the end make whole
        // groups. In "1234567" six are left at i = 1 and three at i = 4, hence 1, 234 and 567.
        // Testing i > 0 keeps the separator off the front when the length is a multiple of three,
        // as in "123456".
        if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += separateur;
        texte += chiffres[i];
    }
    // The sign comes back only here, once the groups are made. Zero takes the positive branch and
    // gives "0".
    return n < 0 ? u'-' + texte : texte;
}

// Takes a number grouped with plain spaces, such as "12 345", and regroups it in the manner of the
// language: "12,345" in English. Other texts go back unchanged, so a label's content can be passed
// without knowing beforehand whether it is a number.
QString Localisation::Regroupe(const QString& groupe, const QString& langue) {
    QString chiffres = groupe;
    // Only the plain space is taken out. A number that Nombre has already grouped keeps its comma
    // or its narrow space, fails the conversion below and is returned as it was, so this method
    // does not turn one language's grouping into another's.
    chiffres.remove(u' ');
    bool ok = false;
    // ok becomes false for letters, for an empty text and for a value beyond 64 bits, so that a
    // number too long to convert is shown as given and not altered. A minus sign is accepted: "-1
    // 234" becomes "-1,234" in English. A leading plus would convert too, but Nombre would drop
    // it, hence its own test below.
    const qlonglong n = chiffres.toLongLong(&ok);
    // Anything but a grouped number (an empty label, a word) is shown as it came.
    if (!ok || chiffres.isEmpty() || chiffres.startsWith(u'+')) return groupe;
    // The text is rebuilt from the value and not from its characters, so leading zeros disappear:
    // "007" comes out as "7".
    return Nombre(n, langue);
}

// Together with NomNo, lets a caller go through the table without having access to it: the valid
// indexes run from 0 to this count less one. It is taken from the table's own size and so follows
// each entry added or removed.
int Localisation::NbTextes() {
    return int(std::size(Table));
}

// The name at place i, in the order of the entries; it can be handed straight to Texte or
// TexteNombre. The view is on a literal of the program and stays valid for the whole run. An index
// is no lasting identity: an entry inserted in the middle of the table shifts those after it.
std::string_view Localisation::NomNo(int i) {
    // An index outside the table, on either side, gives an empty view instead of a read beyond the
    // array. The sign is tested before the conversion to an unsigned size, which would turn -1
    // into a huge number.
    return (i >= 0 && size_t(i) < std::size(Table)) ? Table[size_t(i)].nom : std::string_view{};
}

// The codes that can become the current language: the source first, then the translated ones in
// the order of LanguesTraduites. DefinitLangue and LangueBureau accept a code only when it is in
// this list, so a language left out cannot be selected even if its resource is built in.
QStringList Localisation::Langues() {
    // French is put in by hand because it has no translation to be listed with. The list is
    // therefore never empty, and the result is "fr", "en".
    QStringList l{QString::fromLatin1(LangueSource)};
    for (const char* code : LanguesTraduites)
        l << QString::fromLatin1(code);
    return l;
}

// The name under which a language is offered. The code is compared exactly: "en" is known, "EN"
// and "en-GB" are not, so a code as the desktop writes it has to go through LangueBureau first.
QString Localisation::NomLangue(const QString& code) {
    // Each in its own language, whatever the current one, so that a player lost in a language
    // they cannot read still finds their own.
    if (code == u"fr") return QStringLiteral("Français");
    if (code == u"en") return QStringLiteral("English");
    // Reached for a code without a line above, and for the empty code of the automatic choice as
    // well. A caller listing the choices has to name that one itself; the table has
    // WinPref_LangueAuto for it.
    return {};
}

// The first language in the desktop's list that the program can speak. The list's order decides,
// not the program's: "de-DE", "en-GB", "fr-FR" gives "en", since German is passed over and English
// comes before French. The list is a parameter and nothing is read from the system here, so the
// result depends on the argument alone.
QString Localisation::LangueBureau(const QStringList& preferees) {
    // Fetched before the loop, because Langues builds a new list at each call.
    const QStringList langues = Langues();
    for (const QString& p : preferees) {
        // "en-GB", "en_US" and "en" all ask for English.
        const QString code = p.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // The short code is returned and not the desktop's own spelling: "en_US" comes out as
        // "en", the form that NomLangue, Nombre and the names of the translation resources rely
        // on.
        if (langues.contains(code)) return code;
    }
    // Nothing matched, or the list was empty: a desktop that asks for "de-DE" alone gets French.
    return QString::fromLatin1(LangueSource);
}

// The language really in use, as one of the codes of Langues. Under the automatic choice this is
// the language it came to, so it does not tell whether the player chose that language or the
// desktop did.
QString Localisation::LangueCourante() {
    return LangueEnCours;
}

// Empty under the automatic choice, although a language is in use then. A caller that stores the
// setting has to store this value and not LangueCourante: with "en" stored in place of the empty
// choice, the program would stop following the desktop.
QString Localisation::ChoixLangue() {
    return LangueChoisie;
}

// Records the choice, works out the language it leads to and, when that calls for it, reloads the
// translators. The application object must exist by then, since the translators are installed in
// it. Until the first call the program's texts come out in French and no translator is installed
// from here.
void Localisation::DefinitLangue(const QString& choix) {
    // A code that Langues does not hold counts as automatic and not as an error: "de" is stored as
    // an empty choice. This is set before the early return below, so going from "fr" to automatic
    // on a French desktop is remembered although no text changes.
    LangueChoisie = Langues().contains(choix) ? choix : QString();
    // The desktop's languages are read at this moment and not watched. A change made on the
    // desktop later is taken into account at the next call, and only if the choice is then
    // automatic.
    const QString langue =
        LangueChoisie.isEmpty() ? LangueBureau(QLocale::system().uiLanguages()) : LangueChoisie;
    // With the same language there is nothing to reload, and the windows are spared a useless
    // round of LanguageChange. The second test lets the first call through even when it leads to
    // French, which is already the initial value: Qt's own texts have not been loaded at that
    // point. ChargeTraductionsQt leaves the pointer set, so later calls can stop here.
    if (langue == LangueEnCours && TraducteurQtInstalle != nullptr) return;
    // Set before the reload, which reads it to choose its files. Windows that set their texts
    // again on LanguageChange also ask Texte, which has to see the new language by then; in the
    // reverse order they would be filled with the old one.
    LangueEnCours = langue;
    ChargeTraductionsQt();
}

// Replaces the translators installed in the application by those of LangueEnCours, ours first and
// then Qt's. One call can send LanguageChange several times, for the removals as well as the
// installations, so a window's answer to it must bear being repeated. What Texte returns does not
// depend on the installation, since Traduit asks the translator itself; installing serves the
// lookups made through Qt.
void Localisation::ChargeTraductionsQt() {
    // Installing or removing a translator sends every widget QEvent::LanguageChange: the windows
    // then set their texts again.
    if (TraducteurInstalle != nullptr) QCoreApplication::removeTranslator(TraducteurInstalle);
    // Cleared because French installs nothing in its place: a pointer left here would be removed a
    // second time at the next change. The translator itself stays alive in Traducteur's map.
    TraducteurInstalle = nullptr;
    // French has no translator of ours to install. Changing from "en" to "fr" therefore ends with
    // the removal above, and only Qt's file is loaded below.
    if (LangueEnCours != QLatin1String(LangueSource)) {
        // Taken from Traducteur's map: going back to a language used earlier in the run finds its
        // translator there and loads nothing again.
        TraducteurInstalle = Traducteur(LangueEnCours);
        // Null when the resource did not load. The language stays the one selected, for Nombre and
        // LangueCourante too, while the texts come out in French through Traduit.
        if (TraducteurInstalle != nullptr) QCoreApplication::installTranslator(TraducteurInstalle);
    }
    // Without Qt's file its own buttons simply stay in English; nothing to report to the user.
    if (TraducteurQtInstalle != nullptr) {
        // Taken out of the application before it is deleted, so that no lookup goes through a
        // deleted object. If its file was not found it was never installed, and the removal then
        // does nothing.
        QCoreApplication::removeTranslator(TraducteurQtInstalle);
        // Unlike ours, Qt's translator is not kept from one language to the next: each reload
        // makes a new one, and this one has no other owner to free it before the application ends.
        delete TraducteurQtInstalle;
    }
    // The application object is its parent and deletes it at the end of the run, unless another
    // change of language has done so before.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // For French this looks for "qtbase_fr" in the translations folder of the Qt in use, so the
    // outcome depends on the system and not on the program's own resources. Installed after ours,
    // it is searched before it, as Qt asks the latest translator first.
    if (qt->load(QStringLiteral("qtbase_") + LangueEnCours,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Kept even when the file was not found, because the pointer also tells DefinitLangue that a
    // load has been tried. Left null in that case, it would make each call with the same language
    // start the work again, and the unused translators would pile up under the application object.
    TraducteurQtInstalle = qt;
}
