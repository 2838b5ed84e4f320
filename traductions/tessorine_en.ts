<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Localisation</name>
    <message>
        <source>Fichier</source>
        <comment>Menu_Fichier</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <comment>Menu_FichierNouvellePartie</comment>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Charger partie…</source>
        <comment>Menu_FichierChargerPartie</comment>
        <translation>Open Game…</translation>
    </message>
    <message>
        <source>Enregistrer partie…</source>
        <comment>Menu_FichierSauverPartie</comment>
        <translation>Save Game…</translation>
    </message>
    <message>
        <source>Édition</source>
        <comment>Menu_Edit</comment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Revenir</source>
        <comment>Menu_EditRevenir</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Couper</source>
        <comment>Menu_EditCut</comment>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <comment>Menu_EditCopy</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <comment>Menu_EditPaste</comment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Effacer</source>
        <comment>Menu_EditClear</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <comment>Menu_EditSelectAll</comment>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Préférences…</source>
        <comment>Menu_Preferences</comment>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Menu_Options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Jeu Étoile 10x10 cases</source>
        <comment>Menu_OptionsJeuEtoile10</comment>
        <translation>Star Game, 10x10 Board</translation>
    </message>
    <message>
        <source>Jeu Étoile 6x6 cases</source>
        <comment>Menu_OptionsJeuEtoile6</comment>
        <translation>Star Game, 6x6 Board</translation>
    </message>
    <message>
        <source>Jeu Cavalier 10x10 cases</source>
        <comment>Menu_OptionsJeuCavalier10</comment>
        <translation>Knight Game, 10x10 Board</translation>
    </message>
    <message>
        <source>Jeu Cavalier 6x6 cases</source>
        <comment>Menu_OptionsJeuCavalier6</comment>
        <translation>Knight Game, 6x6 Board</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <comment>Menu_OptionsAuto</comment>
        <translation>Search…</translation>
    </message>
    <message>
        <source>Définir touche Magique</source>
        <comment>Menu_OptionsDefMagic</comment>
        <translation>Set Magic Key</translation>
    </message>
    <message>
        <source>Aide</source>
        <comment>Menu_Aide</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aide Tessorine</source>
        <comment>Menu_AideAide</comment>
        <translation>Tessorine Help</translation>
    </message>
    <message>
        <source>À propos de Tessorine</source>
        <comment>Menu_AppleApropos</comment>
        <translation>About Tessorine</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <comment>Menu_AppleVMaJ</comment>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>Btn_Ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>Btn_Annuler</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <comment>Btn_Enreg</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <comment>Btn_NePasEnreg</comment>
        <translation>Don’t Save</translation>
    </message>
    <message>
        <source>Fermer</source>
        <comment>Btn_Fermer</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lire À propos</source>
        <comment>Btn_LireAbout</comment>
        <translation>Read About</translation>
    </message>
    <message>
        <source>FAQ</source>
        <comment>Btn_FAQ</comment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <comment>Btn_Arreter</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ne pas arrêter</source>
        <comment>Btn_NePasArreter</comment>
        <translation>Don’t Stop</translation>
    </message>
    <message>
        <source>Site Web</source>
        <comment>Btn_SiteWeb</comment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Historique</source>
        <comment>Btn_Historic</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>⇧ Majuscule</source>
        <comment>Btn_TouchMaj</comment>
        <translation>⇧ Shift</translation>
    </message>
    <message>
        <source>⌃ Contrôle</source>
        <comment>Btn_TouchCtrl</comment>
        <translation>⌃ Control</translation>
    </message>
    <message>
        <source>⌥ Alt</source>
        <comment>Btn_TouchAlt</comment>
        <translation>⌥ Alt</translation>
    </message>
    <message>
        <source>Faire un don…</source>
        <comment>Btn_FaireDon</comment>
        <translation>Make a Donation…</translation>
    </message>
    <message>
        <source>J&apos;ai déjà donné !</source>
        <comment>Btn_DejDon</comment>
        <translation>I’ve already donated!</translation>
    </message>
    <message>
        <source>Quitter</source>
        <comment>Btn_Quit</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Une partie est en cours, souhaitez-vous l&apos;enregistrer ?</source>
        <comment>Txt_PartieEnCours</comment>
        <translation>A game is in progress. Do you want to save it?</translation>
    </message>
    <message>
        <source>Une recherche globale est en cours, souhaitez-vous l&apos;arrêter ?</source>
        <comment>Txt_RechEnCours</comment>
        <translation>A full search is running. Do you want to stop it?</translation>
    </message>
    <message>
        <source>Une opération est en cours, vous devez d&apos;abord l&apos;arrêter !</source>
        <comment>Txt_OpEnCours</comment>
        <translation>An operation is in progress: you must stop it first!</translation>
    </message>
    <message>
        <source>Remplacement impossible !</source>
        <comment>Txt_Rempl_Imposs</comment>
        <translation>The file cannot be replaced!</translation>
    </message>
    <message>
        <source>Sélectionner le fichier à charger :</source>
        <comment>Txt_SelectFichier</comment>
        <translation>Select the file to open:</translation>
    </message>
    <message>
        <source>Sélectionner le dossier de sauvegarde :</source>
        <comment>Txt_SelectDossSauv</comment>
        <translation>Select the folder to save in:</translation>
    </message>
    <message>
        <source>Il y a eu une erreur pendant la lecture du fichier.</source>
        <comment>Txt_ErreurLectFich</comment>
        <translation>There was an error while reading the file.</translation>
    </message>
    <message>
        <source>Il y a eu une erreur pendant l&apos;écriture du fichier.</source>
        <comment>Txt_ErreurEcritFich</comment>
        <translation>There was an error while writing the file.</translation>
    </message>
    <message>
        <source>Cette version est à jour.</source>
        <comment>Txt_Ver_a_jour</comment>
        <translation>This version is up to date.</translation>
    </message>
    <message>
        <source>Une nouvelle mise à jour est disponible.</source>
        <comment>Txt_Ver_Nouv</comment>
        <translation>A new update is available.</translation>
    </message>
    <message>
        <source>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</source>
        <comment>Txt_Ver_MaJ_impo</comment>
        <translation>Unable to check for updates right now. Please check your internet connection or try again later.</translation>
    </message>
    <message>
        <source>Veuillez sélectionner votre touche Magique,
(⌃ Contrôle = Clic-droit).</source>
        <comment>Txt_SelectTouchMagic</comment>
        <translation>Please select your Magic key,
(⌃ Control = right-click).</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas disponible pour ¿%.<byte value="xd"/>Veuillez lire “¿%”.<byte value="xd"/> <byte value="xd"/>Cette version a été compilée pour ¿%.</source>
        <comment>Txt_AideNonDispo</comment>
        <translation>Help is not available for ¿%.<byte value="xd"/>Please read “¿%”.<byte value="xd"/> <byte value="xd"/>This version was built for ¿%.</translation>
    </message>
    <message>
        <source>…</source>
        <comment>Txt_Attente</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Préférences</source>
        <comment>WinPref_Title</comment>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Volume :</source>
        <comment>WinPref_StaticTextVol</comment>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Opacité :</source>
        <comment>WinPref_StaticTextTransp</comment>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <comment>WinPref_StaticTextAide</comment>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Aucune aide</source>
        <comment>WinPref_RadioButtAide0</comment>
        <translation>No hints</translation>
    </message>
    <message>
        <source>Coups possibles</source>
        <comment>WinPref_RadioButtAide1</comment>
        <translation>Possible moves</translation>
    </message>
    <message>
        <source>Coups bloquants</source>
        <comment>WinPref_RadioButtAide2</comment>
        <translation>Blocking moves</translation>
    </message>
    <message>
        <source>Coups gagnants</source>
        <comment>WinPref_RadioButtAide3</comment>
        <translation>Winning moves</translation>
    </message>
    <message>
        <source>Sauvegarde auto</source>
        <comment>WinPref_CheckBoxSauvPart</comment>
        <translation>Auto-save</translation>
    </message>
    <message>
        <source>Afficher les alertes</source>
        <comment>WinPref_CheckBoxDiagAlert</comment>
        <translation>Show alerts</translation>
    </message>
    <message>
        <source>Nb de directions</source>
        <comment>WinPref_CheckBoxAffNbDir</comment>
        <translation>Move counts</translation>
    </message>
    <message>
        <source>Vérif auto mises à jour</source>
        <comment>WinPref_ChBoxAutoUpdt</comment>
        <translation>Auto-check for updates</translation>
    </message>
    <message>
        <source>temps de calcul octroyé en 60è de sec (défaut : 60/60è = 1 s)</source>
        <comment>EditFieldTpsCalcul_HT</comment>
        <translation>computing time allowed, in 60ths of a second (default: 60/60 = 1 s)</translation>
    </message>
    <message>
        <source>Presser la touche Magique tout en cliquant un nombre pour revenir en arrière jusqu&apos;à ce nombre.</source>
        <comment>StTextNotes_a</comment>
        <translation>Hold the Magic key while clicking a number to go back to that number.</translation>
    </message>
    <message>
        <source>Presser la touche Magique tout en cliquant la case courante ou une des suivantes pour momentanément afficher l&apos;aide niveau 3</source>
        <comment>StTextNotes_a_HT</comment>
        <translation>Hold the Magic key while clicking the current cell or a later one to show level-3 hints for a moment</translation>
    </message>
    <message>
        <source>Presser la touche Magique pour visualiser l&apos;évolution.
Presser Esc pour arrêter.</source>
        <comment>StTextNotes_b</comment>
        <translation>Hold the Magic key to watch the search.
Press Esc to stop.</translation>
    </message>
    <message>
        <source>Un don serait apprécié afin de m&apos;aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.<byte value="xd"/> <byte value="xd"/>Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.<byte value="xd"/> <byte value="xd"/>Merci beaucoup.</source>
        <comment>Infos_Text_Don</comment>
        <translation>A donation would help me keep developing this program, since it has a cost: besides the time spent, I have to pay for my licenses.<byte value="xd"/> <byte value="xd"/>Just click the PayPal button below, even if you do not donate, and this window will not appear again.<byte value="xd"/> <byte value="xd"/>Thank you very much.</translation>
    </message>
    <message>
        <source>Refaire</source>
        <comment>Menu_EditRefaire</comment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Coup suivant</source>
        <comment>Menu_OptionsCoupSuivant</comment>
        <translation>Next Move</translation>
    </message>
    <message>
        <source>Le coup cerclé mène à une solution.</source>
        <comment>Txt_CoupSuivantTrouve</comment>
        <translation>The circled move leads to a solution.</translation>
    </message>
    <message>
        <source>Aucun coup ne mène plus à une solution : revenez en arrière.</source>
        <comment>Txt_CoupSuivantSansIssue</comment>
        <translation>No move leads to a solution any more: go back.</translation>
    </message>
    <message>
        <source>Aucun coup gagnant trouvé dans le temps de calcul octroyé : aucun n&apos;est prouvé perdant.</source>
        <comment>Txt_CoupSuivantNonTranche</comment>
        <translation>No winning move found within the computing time allowed: none is proven to lose.</translation>
    </message>
    <message>
        <source>Plus aucun coup possible.</source>
        <comment>Txt_CoupSuivantBloquee</comment>
        <translation>No more moves possible.</translation>
    </message>
    <message>
        <source>Le carré est rempli : la partie est gagnée !</source>
        <comment>Txt_CoupSuivantGagnee</comment>
        <translation>The square is full: you win!</translation>
    </message>
    <message>
        <source>Le 1 se pose sur n&apos;importe quelle case.</source>
        <comment>Txt_CoupSuivantDepart</comment>
        <translation>The 1 can go on any cell.</translation>
    </message>
    <message>
        <source>Étoile</source>
        <comment>Aide_Etoile</comment>
        <translation>Star</translation>
    </message>
    <message>
        <source>Cavalier</source>
        <comment>Aide_Cavalier</comment>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Le but du jeu est de remplir le carré, de 1 à 100 (ou 1 à 36).
 
Jeu mode déplacement en étoile.
Jeu mode déplacement en cavalier.
Recherche… : Le programme fera toutes les combinaisons possibles pour trouver une solution.
 
Si vous lancez la recherche alors qu&apos;une partie est commencée, le programme ne cherchera que les solutions à partir de cette position (pressez la touche Magique tout en sélectionnant ce menu pour que la recherche revienne en arrière jusqu&apos;au nombre 1). Si vous lancez la recherche à partir d&apos;un carré vide, le programme cherchera toutes les combinaisons possibles, il reviendra en arrière jusqu&apos;à déplacer le 1.
Si une solution a été trouvée et que vous souhaitez continuer d&apos;en chercher d&apos;autres, relancer simplement la recherche. Pressez la barre d&apos;espace pour refaire le parcours (touche Magique et barre d&apos;espace pour faire marche arrière).
 
Aide :
Niveau 0 : Pas d&apos;affichage
Niveau 1 : Directions possibles (bleues)
Niveau 2 : Mauvaises directions (oranges), calcul rapide
Niveau 3 : Bonnes directions (vertes), (temps de calcul octroyé en 60è de sec, si l&apos;algorithme n&apos;a pas le temps d&apos;analyser toutes les combinaisons possibles, la case sera bleue)
Appuyez sur &lt; pour momentanément afficher l&apos;aide niveau 3, ou cliquez la case courante ou une des suivantes tout en pressant la touche Magique. Cette dernière est paramétrable depuis le menu Options.
 
 
Bon jeu !
 
Cordialement,
L&apos;équipe Tessorine et ses contributeurs.
 
Toutes les suggestions sont les bienvenues.
Si vous remarquez des dysfonctionnements, merci de nous le faire savoir. 
 
Ce programme crée un dossier nommé “%1 Datas” dans le dossier “Application Support”.
Les auteurs déclinent toutes responsabilités quant à l&apos;utilisation de ce logiciel. Ils ne sauraient être tenus responsables d&apos;une quelconque perte de données suite à l&apos;utilisation de ce logiciel.
 
 
Merci à toutes celles et à tous ceux qui ont testé ce programme et nous ont fait part de leurs remarques.</source>
        <comment>Infos_Texte</comment>
        <translation>The aim of the game is to fill the square, from 1 to 100 (or 1 to 36).
 
Star move game mode.
Knight move game mode.
Search…: The program will try every possible combination to find a solution.
 
If you start the search while a game is under way, the program will only look for solutions from that position (hold the Magic key while choosing this menu item for the search to go back as far as number 1). If you start the search from an empty square, the program will try every possible combination, going back until it moves the 1.
If a solution has been found and you want to keep looking for others, simply start the search again. Press the space bar to replay the path (Magic key and space bar to play it backwards).
 
Help:
Level 0: No display
Level 1: Possible directions (blue)
Level 2: Bad directions (orange), quick to compute
Level 3: Good directions (green) (computing time allowed in 60ths of a second; if the algorithm does not have time to analyze every possible combination, the cell stays blue)
Press &lt; to show the level-3 hints for a moment, or click the current cell or a later one while holding the Magic key. The Magic key can be set from the Options menu.
 
 
Enjoy the game!
 
Kind regards,
The Tessorine team and its contributors.
 
All suggestions are welcome.
If you notice anything not working properly, please let us know. 
 
This program creates a folder named “%1 Datas” in the “Application Support” folder.
The authors accept no liability for the use of this software. They cannot be held responsible for any loss of data resulting from the use of this software.
 
 
Many thanks to everyone who tested this program and sent us their comments.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>StTextEtat_Coups</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Gagné ! %1 / %2</source>
        <comment>StTextEtat_Gagne</comment>
        <translation>Won! %1 / %2</translation>
    </message>
    <message>
        <source>Plus aucun coup possible : %1 / %2</source>
        <comment>StTextEtat_Bloque</comment>
        <translation>No more moves possible: %1 / %2</translation>
    </message>
    <message>
        <source>Recherche %1 · Case de départ %2 / %3 · Solutions : %4</source>
        <comment>StTextEtat_RechGlobale</comment>
        <extracomment>%1 the time spent, %2 / %3 the starting cell among all, %4 the count of solutions.</extracomment>
        <translation>Search %1 · Starting cell %2 / %3 · Solutions: %4</translation>
    </message>
    <message>
        <source>Recherche %1 · Plus haut nombre atteint : %2 / %3</source>
        <comment>StTextEtat_RechPosition</comment>
        <extracomment>%1 the time spent, %2 the highest number placed, %3 the cells of the board.</extracomment>
        <translation>Search %1 · Highest number reached: %2 / %3</translation>
    </message>
    <message numerus="yes">
        <source>Solutions : %1, compte partiel (« Recherche… » le reprend)</source>
        <comment>StTextEtat_RechPartielle</comment>
        <extracomment>%1 is the count so far, its digits grouped; the form follows the count.</extracomment>
        <translation>
            <numerusform>%1 solution so far, partial count (“Search…” resumes it)</numerusform>
            <numerusform>%1 solutions so far, partial count (“Search…” resumes it)</numerusform>
        </translation>
    </message>
    <message>
        <source>Plateau</source>
        <comment>Acc_Plateau</comment>
        <translation>Board</translation>
    </message>
    <message>
        <source>Ligne %1, colonne %2 : %3</source>
        <comment>Acc_Case</comment>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>vide</source>
        <comment>Acc_CaseVide</comment>
        <translation>empty</translation>
    </message>
    <message>
        <source>État de la partie</source>
        <comment>Acc_Etat</comment>
        <translation>Game status</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Acc_Notes</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nombre de solutions</source>
        <comment>Acc_NbSol</comment>
        <translation>Number of solutions</translation>
    </message>
    <message>
        <source>Durée de la recherche</source>
        <comment>Acc_TpsRech</comment>
        <translation>Search time</translation>
    </message>
    <message>
        <source>Tracer le chemin</source>
        <comment>WinPref_CheckBoxAffChemin</comment>
        <translation>Draw the path</translation>
    </message>
    <message>
        <source>Langue :</source>
        <comment>WinPref_StaticTextLangue</comment>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <comment>WinPref_LangueAuto</comment>
        <extracomment>The language that follows the desktop&apos;s preferred languages.</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Licence : Tessorine est un logiciel gratuit. Il est fourni « tel quel », sans garantie d&apos;aucune sorte, expresse ou implicite, notamment de bon fonctionnement ou d&apos;adéquation à un usage particulier. Vous pouvez l&apos;utiliser et le copier librement, sans le vendre.</source>
        <comment>Infos_Licence</comment>
        <translation>License: Tessorine is free software. It is provided “as is”, without warranty of any kind, express or implied, including that it works properly or is fit for a particular purpose. You may use and copy it freely, but not sell it.</translation>
    </message>
    <message>
        <source>Parties de Tessorine</source>
        <comment>Fich_TypeParties</comment>
        <extracomment>The file type in the open and save dialogs&apos; filter.</extracomment>
        <translation>Tessorine games</translation>
    </message>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <comment>Fich_Dossier</comment>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire (tube, périphérique…).</source>
        <comment>Fich_PasOrdinaire</comment>
        <translation>This is not a regular file (pipe, device…).</translation>
    </message>
    <message>
        <source>Ce fichier est bien trop grand pour être lu.</source>
        <comment>Fich_TropGrand</comment>
        <translation>This file is far too large to be read.</translation>
    </message>
    <message>
        <source>Cliquez une case pour poser le 1 · Jeux : menu Options</source>
        <comment>StTextEtat_Debut</comment>
        <translation>Click a cell to place the 1 · Games: Options menu</translation>
    </message>
    <message>
        <source>Relecture %1 / %2</source>
        <comment>StTextEtat_Relecture</comment>
        <extracomment>%1 the number shown by the replay, %2 the cells of the board.</extracomment>
        <translation>Replay %1 / %2</translation>
    </message>
    <message>
        <source>Résolue par la recherche : %1 / %2</source>
        <comment>StTextEtat_Resolue</comment>
        <translation>Solved by the search: %1 / %2</translation>
    </message>
    <message>
        <source>Aucune solution depuis cette position : %1 / %2</source>
        <comment>StTextEtat_AucuneSolution</comment>
        <translation>No solution from this position: %1 / %2</translation>
    </message>
    <message>
        <source>Aucun coup ne mène au bout, revenez en arrière : %1 / %2</source>
        <comment>StTextEtat_SansIssue</comment>
        <extracomment>Moves are left, but every one of them has been shown to lead nowhere.</extracomment>
        <translation>No move leads to the end, take back: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>Décompte fini : %1 solutions depuis %2 cases de départ</source>
        <comment>StTextEtat_Decompte</comment>
        <extracomment>%1 the count, its digits grouped; the form follows the count. %2 the starting cells.</extracomment>
        <translation>
            <numerusform>Count done: %1 solution from %2 starting cells</numerusform>
            <numerusform>Count done: %1 solutions from %2 starting cells</numerusform>
        </translation>
    </message>
    <message>
        <source>Les %1 cases de départ sont celles du triangle 0 ≤ ligne ≤ colonne du quart en haut à gauche : les solutions depuis les autres cases s&apos;en déduisent par symétrie. Le 1 resté sur le plateau est la dernière case de départ essayée ; « Nouvelle partie » propose d&apos;enregistrer ce décompte.</source>
        <comment>StTextEtat_Decompte_HT</comment>
        <translation>The %1 starting cells are those of the triangle 0 ≤ row ≤ column in the top left quarter: the solutions from the other cells follow by symmetry. The 1 left on the board is the last starting cell tried; “New Game” offers to save this count.</translation>
    </message>
    <message>
        <source>Remplissez le carré de 1 à 100 (ou de 1 à 36) : chaque nombre se pose à un coup du précédent. Le 1 se pose sur n&apos;importe quelle case. La partie est gagnée quand le carré est plein, perdue quand plus aucun coup n&apos;est possible avant.

## Les deux coups

- **Étoile** : trois cases en ligne ou en colonne, ou deux cases en diagonale.
- **Cavalier** : le saut du cavalier des échecs, deux cases dans un sens et une dans l&apos;autre.

Cliquez une case libre à un coup du dernier nombre : le nombre suivant s&apos;y pose. Au clavier, les flèches déplacent le curseur et Entrée pose le nombre.

## Les couleurs des aides

Le niveau d&apos;aide se choisit dans les Préférences (Aucune aide, Coups possibles, Coups bloquants, Coups gagnants).

- **bleu** : coup possible, non jugé ou non tranché dans le temps de calcul ;
- **orange** : coup après lequel on ne peut plus finir ;
- **vert** : coup qui mène à une solution.

Pour les distinguer sans les couleurs, cochez « Formes des aides » dans les Préférences : un point marque un coup possible, une croix un coup bloquant, un anneau un coup gagnant.

Le niveau 3 essaie chaque case candidate pendant le temps de calcul octroyé. « Coup suivant » cercle une case verte, sans jouer le coup.

## La touche Magique

Maj, Ctrl ou Alt, au choix (menu Options, « Définir touche Magique » ; un clic droit vaut Ctrl). Tenue en cliquant un nombre, elle revient en arrière jusqu&apos;à ce nombre ; en cliquant la case courante, elle affiche l&apos;aide niveau 3 ; pendant une recherche, elle en montre l&apos;évolution.

## La recherche

« Recherche… » part de la position : elle s&apos;arrête à la première solution. Depuis un carré vide, elle compte toutes les solutions depuis les cases de départ ; arrêtée, elle se reprend plus tard, même après avoir enregistré et rechargé la partie. Échap ou le même menu l&apos;arrête.

## Raccourcis

| Touches | Action |
|---|---|
| Ctrl+Z, Retour arrière, Suppr | Revenir : reprendre le dernier nombre |
| Ctrl+Maj+Z, Ctrl+Y | Refaire : remettre le nombre repris |
| Ctrl+H | Coup suivant |
| Ctrl+F | Recherche… (et de nouveau pour l&apos;arrêter) ; Échap l&apos;arrête |
| Flèches, Entrée | jouer au clavier |
| Ctrl++, Ctrl+-, Ctrl+0 | agrandir, réduire, taille d&apos;origine du plateau |
| &lt; ou &gt; | aide niveau 3, une fois |
| Espace | plateau plein : rejouer le parcours (à rebours avec la touche Magique) |
| Ctrl+N, Ctrl+O, Ctrl+S | nouvelle partie, charger, enregistrer |
| Ctrl+, | Préférences… |
| F1 | cette aide |
| Alt+lettre soulignée, F10 | les menus |
</source>
        <comment>Aide_Texte</comment>
        <translation>Fill the square from 1 to 100 (or from 1 to 36): each number goes one move away from the one before. The 1 can go on any cell. You win when the square is full, and lose when no move is possible before that.

## The two moves

- **Star**: three cells along a row or a column, or two cells diagonally.
- **Knight**: the chess knight’s jump, two cells one way and one cell the other.

Click a free cell one move away from the last number: the next number goes there. From the keyboard, the arrow keys move the cursor and Enter places the number.

## The hint colors

Choose the hint level in Preferences (No hints, Possible moves, Blocking moves, Winning moves).

- **blue**: a possible move, not judged, or not settled within the computing time;
- **orange**: a move after which the square can no longer be filled;
- **green**: a move that leads to a solution.

To tell them apart without the colors, check “Hint shapes” in the Preferences: a dot marks a possible move, a cross a blocking move, a ring a winning move.

Level 3 tries each candidate cell for the computing time allowed. “Next Move” circles a green cell without playing the move.

## The Magic key

Shift, Ctrl or Alt, as you choose (Options menu, “Set Magic Key”; a right-click counts as Ctrl). Held while clicking a number, it goes back to that number; while clicking the current cell, it shows the level-3 hints; during a search, it shows the search’s progress.

## The search

“Search…” starts from the position and stops at the first solution. From an empty square, it counts every solution from the starting cells; once stopped, it can be resumed later, even after saving and reopening the game. Escape or the same menu item stops it.

## Shortcuts

| Keys | Action |
|---|---|
| Ctrl+Z, Backspace, Delete | Undo: take back the last number |
| Ctrl+Shift+Z, Ctrl+Y | Redo: put back the number taken back |
| Ctrl+H | Next Move |
| Ctrl+F | Search… (and again to stop it); Escape stops it |
| Arrow keys, Enter | play from the keyboard |
| Ctrl++, Ctrl+-, Ctrl+0 | enlarge, shrink, original board size |
| &lt; or &gt; | level-3 hints, once |
| Space | full board: replay the path (backwards with the Magic key) |
| Ctrl+N, Ctrl+O, Ctrl+S | new game, open, save |
| Ctrl+, | Preferences… |
| F1 | this help |
| Alt+underlined letter, F10 | the menus |
</translation>
    </message>
    <message>
        <source>Formes des aides</source>
        <comment>WinPref_CheckBoxAffFormes</comment>
        <translation>Hint shapes</translation>
    </message>
    <message>
        <source>60è de s</source>
        <comment>WinPref_StaticTextUnite</comment>
        <extracomment>The unit of the computing-time field, under it: sixtieths of a second.</extracomment>
        <translation>1/60 s</translation>
    </message>
    <message>
        <source>Opacité des couleurs d&apos;aide sur le plateau : à gauche on voit le plateau au travers, à droite la couleur est pleine.</source>
        <comment>WinPref_StaticTextTransp_HT</comment>
        <translation>How opaque the hint colors are on the board: to the left the board shows through, to the right the color is solid.</translation>
    </message>
    <message>
        <source>Dans chaque case libre, le nombre de cases libres à un coup d&apos;elle : une case à 1 n&apos;a plus qu&apos;une issue, une case à 0 ne peut plus être remplie qu&apos;en dernier.</source>
        <comment>WinPref_CheckBoxAffNbDir_HT</comment>
        <translation>In each free cell, how many free cells are one move away from it: a cell at 1 has a single way left, a cell at 0 can only be filled last.</translation>
    </message>
    <message>
        <source>Statistiques…</source>
        <comment>Menu_Statistiques</comment>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <comment>WinStats_Titre</comment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Parties commencées</source>
        <comment>WinStats_Commencees</comment>
        <translation>Games started</translation>
    </message>
    <message>
        <source>Parties gagnées</source>
        <comment>WinStats_Gagnees</comment>
        <translation>Games won</translation>
    </message>
    <message>
        <source>Plus haut nombre atteint</source>
        <comment>WinStats_PlusHaut</comment>
        <translation>Highest number reached</translation>
    </message>
    <message>
        <source>Meilleur temps</source>
        <comment>WinStats_MeilleurTemps</comment>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Gagnées sans aide</source>
        <comment>WinStats_SansAide</comment>
        <translation>Won without help</translation>
    </message>
    <message>
        <source>Remettre à zéro</source>
        <comment>Btn_RemettreAZero</comment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Remettre à zéro les statistiques des quatre jeux ?</source>
        <comment>Txt_StatsRemiseAZero</comment>
        <translation>Reset the statistics of all four games?</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était illisible : il a été mis de côté, et les statistiques repartent de zéro.</source>
        <comment>Txt_StatsIllisibles</comment>
        <translation>The statistics file could not be read: it has been set aside, and the statistics start again from zero.</translation>
    </message>
    <message>
        <source>%1 / %2 · %3</source>
        <comment>StTextEtat_CoupsTemps</comment>
        <extracomment>moves played / cells, then the time played on this game</extracomment>
        <translation>%1 / %2 · %3</translation>
    </message>
    <message>
        <source>Gagné ! %1 / %2 · %3 · record battu</source>
        <comment>StTextEtat_GagneRecord</comment>
        <extracomment>a win that beats one of this game&apos;s records: moves / cells, time played</extracomment>
        <translation>Won! %1 / %2 · %3 · new record</translation>
    </message>
</context>
</TS>
