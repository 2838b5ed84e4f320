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
        <translation>Star Game, 10 × 10 Board</translation>
    </message>
    <message>
        <source>Jeu Étoile 6x6 cases</source>
        <comment>Menu_OptionsJeuEtoile6</comment>
        <translation>Star Game, 6 × 6 Board</translation>
    </message>
    <message>
        <source>Jeu Cavalier 10x10 cases</source>
        <comment>Menu_OptionsJeuCavalier10</comment>
        <translation>Knight Game, 10 × 10 Board</translation>
    </message>
    <message>
        <source>Jeu Cavalier 6x6 cases</source>
        <comment>Menu_OptionsJeuCavalier6</comment>
        <translation>Knight Game, 6 × 6 Board</translation>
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
        <translation>About Tessorine…</translation>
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
        <translation>Keep Searching</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>⌃ Contrôle</source>
        <comment>Btn_TouchCtrl</comment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>⌥ Alt</source>
        <comment>Btn_TouchAlt</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Faire un don…</source>
        <comment>Btn_FaireDon</comment>
        <translation>Donate…</translation>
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
        <translation>Select the Game to Open</translation>
    </message>
    <message>
        <source>Sélectionner le dossier de sauvegarde :</source>
        <comment>Txt_SelectDossSauv</comment>
        <translation>Select the Folder to Save In</translation>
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
        <translation>Choose your Magic key.
(A right-click counts as Ctrl+click.)</translation>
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
        <translation>Computing time allowed for the level-3 hints, in sixtieths of a second (default: 60, that is 1 second).</translation>
    </message>
    <message>
        <source>Presser la touche Magique tout en cliquant un nombre pour revenir en arrière jusqu&apos;à ce nombre.</source>
        <comment>StTextNotes_a</comment>
        <translation>Hold %1 while clicking a number to go back to that number.</translation>
    </message>
    <message>
        <source>Presser la touche Magique tout en cliquant la case courante ou une des suivantes pour momentanément afficher l&apos;aide niveau 3</source>
        <comment>StTextNotes_a_HT</comment>
        <translation>Hold %1 while clicking the current cell or a later one to show level-3 hints for a moment</translation>
    </message>
    <message>
        <source>Presser la touche Magique pour visualiser l&apos;évolution.
Presser Esc pour arrêter.</source>
        <comment>StTextNotes_b</comment>
        <translation>Hold %1 to watch the search.
Press Esc to stop.</translation>
    </message>
    <message>
        <source>Un don serait apprécié afin de m&apos;aider à continuer le développement de ce programme, car cela a un coût. Outre le temps passé, je dois payer mes licences.<byte value="xd"/> <byte value="xd"/>Il suffit de cliquer le bouton PayPal ci-dessous, même si vous ne faites pas de don, pour ne plus voir apparaître cette fenêtre.<byte value="xd"/> <byte value="xd"/>Merci beaucoup.</source>
        <comment>Infos_Text_Don</comment>
        <translation>A donation would help me keep developing this program, since it has a cost: besides the time spent, I have to pay for my licenses.<byte value="xd"/> <byte value="xd"/>“Donate…” opens the donation page. Either button, even if you do not donate, keeps this window from appearing again.<byte value="xd"/> <byte value="xd"/>Thank you very much.</translation>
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
        <source>Aucun coup ne mène plus à une solution&#xa0;: revenez en arrière.</source>
        <comment>Txt_CoupSuivantSansIssue</comment>
        <translation>No move leads to a solution anymore: take a number back.</translation>
    </message>
    <message>
        <source>Aucun coup gagnant trouvé dans le temps de calcul octroyé&#xa0;: aucun n&apos;est prouvé perdant.</source>
        <comment>Txt_CoupSuivantNonTranche</comment>
        <translation>No winning move found within the computing time allowed: none is proven to lose.</translation>
    </message>
    <message>
        <source>Plus aucun coup possible.</source>
        <comment>Txt_CoupSuivantBloquee</comment>
        <translation>No more moves possible.</translation>
    </message>
    <message>
        <source>Le carré est rempli&#xa0;: la partie est gagnée&#x202f;!</source>
        <comment>Txt_CoupSuivantGagnee</comment>
        <translation>The board is full: you win!</translation>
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
        <translation>The aim of the game is to fill the board with the numbers 1 to 100 (or 1 to 36).
 
In the Star game, each number is a star move away from the one before.
In the Knight game, each number is a knight’s move away from the one before.
Search…: the program tries every possible combination to find a solution.
 
If you start the search while a game is under way, the program only looks for solutions from that position (hold the Magic key while choosing this menu item to let the search take numbers back as far as the 1). If you start the search from an empty board, the program tries every possible combination: it takes numbers back until it moves the 1 to the next starting cell.
If a solution has been found and you want to look for more, simply start the search again. Press the space bar to replay the path (hold the Magic key with the space bar to replay it backwards).
 
Hints:
Level 0: no hints are shown.
Level 1: the possible moves are shown in blue.
Level 2: the bad moves are shown in orange, quickly computed.
Level 3: the good moves are shown in green (the computing time allowed is in sixtieths of a second; if the program does not have the time to try every possible combination, the cell stays blue).
Press &lt; to show the level-3 hints for a moment, or click the current cell or a later one while holding the Magic key. You can choose the Magic key from the Options menu.
 
 
Enjoy the game!
 
Kind regards,
The Tessorine team and its contributors.
 
All suggestions are welcome.
If you notice anything not working properly, please let us know. 
 
This program creates a folder named “%1 Datas” in the folder “~/.local/share”.
The authors accept no liability for the use of this software. They cannot be held responsible for any loss of data resulting from the use of this software.
 
 
Many thanks to everyone who tested this program and sent us their comments.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>StTextEtat_Coups</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Recherche %1 · Case de départ %2 / %3 · Solutions&#xa0;: %4</source>
        <comment>StTextEtat_RechGlobale</comment>
        <extracomment>%1 the time spent, %2 / %3 the starting cell among all, %4 the count of solutions.</extracomment>
        <translation>Search %1 · Starting cell %2 / %3 · Solutions: %4</translation>
    </message>
    <message>
        <source>Recherche %1 · Plus haut nombre atteint&#xa0;: %2 / %3</source>
        <comment>StTextEtat_RechPosition</comment>
        <extracomment>%1 the time spent, %2 the highest number placed, %3 the cells of the board.</extracomment>
        <translation>Search %1 · Highest number reached: %2 / %3</translation>
    </message>
    <message numerus="yes">
        <source>Solutions&#xa0;: %1, compte partiel («&#xa0;Recherche…&#xa0;» le reprend)</source>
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
        <source>Ligne %1, colonne %2&#xa0;: %3</source>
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
        <source>Langue&#xa0;:</source>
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
        <source>Licence&#xa0;: Tessorine est un logiciel gratuit. Il est fourni «&#xa0;tel quel&#xa0;», sans garantie d&apos;aucune sorte, expresse ou implicite, notamment de bon fonctionnement ou d&apos;adéquation à un usage particulier. Vous pouvez l&apos;utiliser et le copier librement, sans le vendre.</source>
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
        <source>Cliquez une case pour poser le 1 · Jeux&#xa0;: menu Options</source>
        <comment>StTextEtat_Debut</comment>
        <translation>Click a cell to place the 1 · Games: Options menu</translation>
    </message>
    <message>
        <source>Relecture %1 / %2</source>
        <comment>StTextEtat_Relecture</comment>
        <extracomment>%1 the number shown by the replay, %2 the cells of the board.</extracomment>
        <translation>Replay %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>Décompte fini&#xa0;: %1 solutions depuis %2 cases de départ</source>
        <comment>StTextEtat_Decompte</comment>
        <extracomment>%1 the count, its digits grouped; the form follows the count. %2 the starting cells.</extracomment>
        <translation>
            <numerusform>Count done: %1 solution from %2 starting cells</numerusform>
            <numerusform>Count done: %1 solutions from %2 starting cells</numerusform>
        </translation>
    </message>
    <message>
        <source>Les %1 cases de départ sont celles du triangle 0 ≤ ligne ≤ colonne du quart en haut à gauche&#xa0;: les solutions depuis les autres cases s&apos;en déduisent par symétrie. Le 1 resté sur le plateau est la dernière case de départ essayée&#x202f;; «&#xa0;Nouvelle partie&#xa0;» propose d&apos;enregistrer ce décompte.</source>
        <comment>StTextEtat_Decompte_HT</comment>
        <translation>The %1 starting cells are those of the triangle 0 ≤ row ≤ column in the top left quarter: the solutions from the other cells follow by symmetry. The 1 left on the board is the last starting cell tried; “New Game” offers to save this count.</translation>
    </message>
    <message>
        <source>Formes des aides</source>
        <comment>WinPref_CheckBoxAffFormes</comment>
        <translation>Hint shapes</translation>
    </message>
    <message>
        <source>Opacité des couleurs d&apos;aide sur le plateau&#xa0;: à gauche on voit le plateau au travers, à droite la couleur est pleine.</source>
        <comment>WinPref_StaticTextTransp_HT</comment>
        <translation>How opaque the hint colors are on the board: to the left the board shows through, to the right the color is solid.</translation>
    </message>
    <message>
        <source>Dans chaque case libre, le nombre de cases libres à un coup d&apos;elle&#xa0;: une case à 1 n&apos;a plus qu&apos;une issue, une case à 0 ne peut plus être remplie qu&apos;en dernier.</source>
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
        <source>Remettre à zéro les statistiques des quatre jeux&#x202f;?</source>
        <comment>Txt_StatsRemiseAZero</comment>
        <translation>Reset the statistics of all four games?</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était illisible&#xa0;: il a été mis de côté, et les statistiques repartent de zéro.</source>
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
        <source>Gagné&#x202f;! %1 / %2 · %3 · record battu</source>
        <comment>StTextEtat_GagneRecord</comment>
        <extracomment>a win that beats one of this game&apos;s records: moves / cells, time played</extracomment>
        <translation>Won! %1 / %2 · %3 · new record</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Btn_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Étoile 10&#xa0;×&#xa0;10</source>
        <comment>WinStats_Etoile10</comment>
        <translation>Star 10 × 10</translation>
    </message>
    <message>
        <source>Étoile 6&#xa0;×&#xa0;6</source>
        <comment>WinStats_Etoile6</comment>
        <translation>Star 6 × 6</translation>
    </message>
    <message>
        <source>Cavalier 10&#xa0;×&#xa0;10</source>
        <comment>WinStats_Cavalier10</comment>
        <translation>Knight 10 × 10</translation>
    </message>
    <message>
        <source>Cavalier 6&#xa0;×&#xa0;6</source>
        <comment>WinStats_Cavalier6</comment>
        <translation>Knight 6 × 6</translation>
    </message>
    <message>
        <source>Les parties de ce jeu où vous avez posé le 1 sur un plateau vide.</source>
        <comment>WinStats_Commencees_HT</comment>
        <translation>The games of this kind in which you placed the 1 on an empty board.</translation>
    </message>
    <message>
        <source>Le plus haut nombre que vous avez posé vous-même dans ce jeu.</source>
        <comment>WinStats_PlusHaut_HT</comment>
        <translation>The highest number you have placed yourself in this game.</translation>
    </message>
    <message>
        <source>Le temps de jeu de votre partie gagnée la plus rapide dans ce jeu (minutes&#xa0;:&#xa0;secondes, ou heures&#xa0;:&#xa0;minutes&#xa0;:&#xa0;secondes).</source>
        <comment>WinStats_MeilleurTemps_HT</comment>
        <translation>The time played on your fastest win in this game (minutes:seconds, or hours:minutes:seconds).</translation>
    </message>
    <message>
        <source>Les parties gagnées sans aide&#xa0;: au niveau «&#xa0;Aucune aide&#xa0;» dès le premier nombre, sans «&#xa0;Coup suivant&#xa0;» ni recherche.</source>
        <comment>WinStats_SansAide_HT</comment>
        <translation>The games won without help: at the “No hints” level from the first number, with no “Next Move” and no search.</translation>
    </message>
    <message>
        <source>Le volume des sons du jeu&#x202f;; tout à gauche, aucun son.</source>
        <comment>WinPref_StaticTextVol_HT</comment>
        <translation>The volume of the game’s sounds; all the way to the left, no sound.</translation>
    </message>
    <message>
        <source>Ce que le plateau montre des cases où le nombre suivant peut aller.</source>
        <comment>WinPref_StaticTextAide_HT</comment>
        <translation>What the board shows of the cells where the next number can go.</translation>
    </message>
    <message>
        <source>Aucune couleur d&apos;aide sur le plateau.</source>
        <comment>WinPref_RadioButtAide0_HT</comment>
        <translation>No hint colors on the board.</translation>
    </message>
    <message>
        <source>En bleu, les cases où le nombre suivant peut aller.</source>
        <comment>WinPref_RadioButtAide1_HT</comment>
        <translation>In blue, the cells where the next number can go.</translation>
    </message>
    <message>
        <source>En plus, en vert, les coups qui mènent à une solution, cherchés pendant le temps de calcul ci-dessous&#x202f;; une case non tranchée à temps reste bleue.</source>
        <comment>WinPref_RadioButtAide3_HT</comment>
        <translation>Also, in green, the moves that lead to a solution, looked for during the computing time below; a cell not settled in time stays blue.</translation>
    </message>
    <message>
        <source>Relie les nombres posés par un trait, du 1 au dernier&#x202f;; les derniers coups ressortent.</source>
        <comment>WinPref_CheckBoxAffChemin_HT</comment>
        <translation>Joins the numbers placed with a line, from the 1 to the last one; the last moves stand out.</translation>
    </message>
    <message>
        <source>Avant qu&apos;une nouvelle partie, un autre jeu, un chargement ou la fermeture ne remplace une partie modifiée, propose de l&apos;enregistrer. Décochée, une partie modifiée est remplacée sans question.</source>
        <comment>WinPref_CheckBoxDiagAlert_HT</comment>
        <translation>Before a new game, another game mode, an opened file or closing replaces a changed game, Tessorine offers to save it. When unchecked, a changed game is replaced without a question.</translation>
    </message>
    <message>
        <source>Une fois par jour, au lancement, demande au site de Tessorine s&apos;il existe une nouvelle version&#x202f;; ne dit rien sinon.</source>
        <comment>WinPref_ChBoxAutoUpdt_HT</comment>
        <translation>Once a day, at start, asks the Tessorine website whether a new version exists; says nothing otherwise.</translation>
    </message>
    <message>
        <source>Ajoute une forme aux couleurs d&apos;aide&#xa0;: un point pour un coup possible, une croix pour un coup bloquant, un anneau pour un coup gagnant.</source>
        <comment>WinPref_CheckBoxAffFormes_HT</comment>
        <translation>Adds a shape to the hint colors: a dot for a possible move, a cross for a blocking move, a ring for a winning move.</translation>
    </message>
    <message>
        <source>La langue du jeu&#x202f;; «&#xa0;Automatique&#xa0;» suit celle du bureau.</source>
        <comment>WinPref_StaticTextLangue_HT</comment>
        <translation>The game’s language; “Automatic” follows the desktop’s.</translation>
    </message>
    <message>
        <source>Fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <comment>Fich_Raison</comment>
        <extracomment>%1 the file&apos;s name, %2 why it was refused (its line and field).</extracomment>
        <translation>File “%1”: %2</translation>
    </message>
    <message>
        <source>Gagné&#x202f;! %1 / %2 · %3</source>
        <comment>StTextEtat_Gagne</comment>
        <extracomment>a win: moves / cells, then the time played on this game</extracomment>
        <translation>Won! %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Plus aucun coup possible&#xa0;: %1 / %2 · %3</source>
        <comment>StTextEtat_Bloque</comment>
        <extracomment>no move is left: moves / cells, then the time played on this game</extracomment>
        <translation>No more moves possible: %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Résolue par la recherche&#xa0;: %1 / %2 · %3</source>
        <comment>StTextEtat_Resolue</comment>
        <extracomment>moves / cells, then the time the player played before the search</extracomment>
        <translation>Solved by the search: %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Aucune solution depuis cette position&#xa0;: %1 / %2 · %3</source>
        <comment>StTextEtat_AucuneSolution</comment>
        <translation>No solution from this position: %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Aucun coup ne mène plus à une solution&#xa0;: revenez en arrière · %1 / %2 · %3</source>
        <comment>StTextEtat_SansIssue</comment>
        <extracomment>Moves are left, but every one of them has been shown to lead nowhere: the same words as Txt_CoupSuivantSansIssue, then the moves played / the cells.</extracomment>
        <translation>No move leads to a solution anymore: take a number back · %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Pas de recherche pendant la relecture&#xa0;: Échap l&apos;arrête</source>
        <comment>StTextEtat_RechRelecture</comment>
        <translation>No search during the replay: Escape ends it</translation>
    </message>
    <message>
        <source>Défis</source>
        <comment>WinStats_Defis</comment>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Des parties dont quelques nombres sont donnés d&apos;avance, à une seule solution, en trois niveaux.</source>
        <comment>WinStats_Defis_HT</comment>
        <translation>Games with some numbers given in advance and a single solution, at three levels.</translation>
    </message>
    <message>
        <source>Défis faciles gagnés</source>
        <comment>WinStats_DefisFaciles</comment>
        <translation>Easy challenges won</translation>
    </message>
    <message>
        <source>Meilleur temps, facile</source>
        <comment>WinStats_TempsFacile</comment>
        <translation>Best time, easy</translation>
    </message>
    <message>
        <source>Défis moyens gagnés</source>
        <comment>WinStats_DefisMoyens</comment>
        <translation>Medium challenges won</translation>
    </message>
    <message>
        <source>Meilleur temps, moyen</source>
        <comment>WinStats_TempsMoyen</comment>
        <translation>Best time, medium</translation>
    </message>
    <message>
        <source>Défis difficiles gagnés</source>
        <comment>WinStats_DefisDifficiles</comment>
        <translation>Hard challenges won</translation>
    </message>
    <message>
        <source>Meilleur temps, difficile</source>
        <comment>WinStats_TempsDifficile</comment>
        <translation>Best time, hard</translation>
    </message>
    <message>
        <source>Les défis de ce jeu et de ce niveau que vous avez gagnés en posant vous-même le dernier nombre, chacun une fois&#x202f;; une solution trouvée par «&#xa0;Recherche…&#xa0;» ne compte pas, ni un défi à plusieurs solutions.</source>
        <comment>WinStats_DefisGagnes_HT</comment>
        <translation>The challenges of this game and level you won by placing the last number yourself, each once; a solution found by “Search…” does not count, nor does a challenge with several solutions.</translation>
    </message>
    <message>
        <source>Le temps de jeu de votre défi gagné le plus rapide de ce niveau dans ce jeu (minutes&#xa0;:&#xa0;secondes, ou heures&#xa0;:&#xa0;minutes&#xa0;:&#xa0;secondes).</source>
        <comment>WinStats_DefisTemps_HT</comment>
        <translation>The time played on your fastest challenge won at this level in this game (minutes:seconds, or hours:minutes:seconds).</translation>
    </message>
    <message>
        <source>Défi du jour</source>
        <comment>WinStats_DefiDuJour</comment>
        <translation>Daily challenge</translation>
    </message>
    <message>
        <source>Un défi par jour et par jeu, de niveau «&#xa0;Moyen&#xa0;», le même pour tous ce jour-là.</source>
        <comment>WinStats_DefiDuJour_HT</comment>
        <translation>One challenge a day for each game, at the “Medium” level, the same for everyone that day.</translation>
    </message>
    <message>
        <source>Jours gagnés</source>
        <comment>WinStats_JoursGagnes</comment>
        <translation>Days won</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <comment>WinStats_SerieEnCours</comment>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Plus longue série</source>
        <comment>WinStats_PlusLongueSerie</comment>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>Temps d&apos;aujourd&apos;hui</source>
        <comment>WinStats_TempsDuJour</comment>
        <translation>Today’s time</translation>
    </message>
    <message>
        <source>Votre meilleur temps de jeu sur le défi du jour d&apos;aujourd&apos;hui dans ce jeu.</source>
        <comment>WinStats_TempsDuJour_HT</comment>
        <translation>Your best time played on today’s daily challenge in this game.</translation>
    </message>
    <message>
        <source>Défis</source>
        <comment>Menu_Defis</comment>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Nouveau défi</source>
        <comment>Menu_DefiNouveau</comment>
        <translation>New Challenge</translation>
    </message>
    <message>
        <source>Facile</source>
        <comment>Menu_DefiFacile</comment>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moyen</source>
        <comment>Menu_DefiMoyen</comment>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <comment>Menu_DefiDifficile</comment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Défi du jour</source>
        <comment>Menu_DefiDuJour</comment>
        <translation>Daily Challenge</translation>
    </message>
    <message>
        <source>Recommencer le défi</source>
        <comment>Menu_DefiRecommencer</comment>
        <translation>Restart Challenge</translation>
    </message>
    <message>
        <source>Copier le code du défi</source>
        <comment>Menu_DefiCopierCode</comment>
        <translation>Copy Challenge Code</translation>
    </message>
    <message>
        <source>Ouvrir un code de défi…</source>
        <comment>Menu_DefiOuvrirCode</comment>
        <translation>Open Challenge Code…</translation>
    </message>
    <message>
        <source>Défi %1 · %2</source>
        <comment>StTextEtat_Defi</comment>
        <extracomment>a défi: %1 its level (Facile, Moyen, Difficile), %2 the line as in any game</extracomment>
        <translation>%1 challenge · %2</translation>
    </message>
    <message>
        <source>Défi du jour · %1</source>
        <comment>StTextEtat_DefiDuJour</comment>
        <extracomment>the daily défi: %1 the line as in any game</extracomment>
        <translation>Daily challenge · %1</translation>
    </message>
    <message>
        <source>Défi à plusieurs solutions · %1</source>
        <comment>StTextEtat_DefiPlusieurs</comment>
        <extracomment>a shared défi with several solutions, which never counts: %1 the line as in any game</extracomment>
        <translation>Challenge with several solutions · %1</translation>
    </message>
    <message>
        <source>Préparation du défi…</source>
        <comment>StTextEtat_DefiPrepare</comment>
        <translation>Preparing the challenge…</translation>
    </message>
    <message>
        <source>%1, donné</source>
        <comment>Acc_CaseDonnee</comment>
        <extracomment>a screen reader&apos;s description of a given number: %1 the number</extracomment>
        <translation>%1, given</translation>
    </message>
    <message>
        <source>Recommencer le défi depuis ses nombres donnés&#x202f;? Les nombres que vous avez posés seront retirés.</source>
        <comment>Txt_DefiRecommencer</comment>
        <translation>Restart the challenge from its given numbers? The numbers you placed will be removed.</translation>
    </message>
    <message>
        <source>Le code du défi (les espaces et les tirets ne comptent pas)&#xa0;:</source>
        <comment>Txt_DefiCode</comment>
        <translation>The challenge code (spaces and dashes do not count):</translation>
    </message>
    <message>
        <source>Code du défi copié&#xa0;: %1</source>
        <comment>Txt_DefiCodeCopie</comment>
        <extracomment>%1 the code, as the player can paste it</extracomment>
        <translation>Challenge code copied: %1</translation>
    </message>
    <message>
        <source>Ce code de défi ne s&apos;ouvre pas.</source>
        <comment>Txt_DefiCodeRefuse</comment>
        <translation>This challenge code does not open.</translation>
    </message>
    <message>
        <source>Ce texte n&apos;est pas un code de défi&#xa0;: il contient un caractère inconnu ou n&apos;a pas la bonne longueur.</source>
        <comment>Txt_DefiIllisible</comment>
        <translation>This text is not a challenge code: it holds an unknown character or does not have the right length.</translation>
    </message>
    <message>
        <source>Ce code de défi vient d&apos;une version plus récente du jeu.</source>
        <comment>Txt_DefiVersion</comment>
        <translation>This challenge code comes from a newer version of the game.</translation>
    </message>
    <message>
        <source>Les nombres donnés de ce code ne respectent pas les règles du jeu.</source>
        <comment>Txt_DefiRegles</comment>
        <translation>The given numbers of this code break the rules of the game.</translation>
    </message>
    <message>
        <source>Ce défi n&apos;a aucune solution&#xa0;: aucun chemin ne passe par tous ses nombres donnés.</source>
        <comment>Txt_DefiAucune</comment>
        <translation>This challenge has no solution: no path goes through all its given numbers.</translation>
    </message>
    <message>
        <source>Ce défi a plusieurs solutions. Vous pouvez le jouer, mais il ne comptera pas dans les statistiques.</source>
        <comment>Txt_DefiPlusieurs</comment>
        <translation>This challenge has several solutions. You can play it, but it will not count in the statistics.</translation>
    </message>
    <message>
        <source>Le défi n&apos;a pas pu être préparé. Réessayez.</source>
        <comment>Txt_DefiEchec</comment>
        <translation>The challenge could not be prepared. Try again.</translation>
    </message>
    <message>
        <source>60ᵉ de seconde</source>
        <comment>WinPref_StaticTextUnite</comment>
        <extracomment>The unit of the computing-time field, under it: sixtieths of a second.</extracomment>
        <translation>1/60 s</translation>
    </message>
    <message>
        <source>Vos résultats dans le jeu %1.</source>
        <comment>WinStats_Colonne_HT</comment>
        <extracomment>%1 the game&apos;s name, as the column&apos;s heading gives it (&quot;Étoile 10 × 10&quot;).</extracomment>
        <translation>Your results in the %1 game.</translation>
    </message>
    <message>
        <source>Les parties de ce jeu que vous avez gagnées en posant vous-même le dernier nombre&#x202f;; une solution trouvée par «&#xa0;Recherche…&#xa0;» ne compte pas.</source>
        <comment>WinStats_Gagnees_HT</comment>
        <translation>The games of this kind you won by placing the last number yourself; a solution found by “Search…” does not count.</translation>
    </message>
    <message>
        <source>Les jours où vous avez gagné le défi du jour dans ce jeu, chacun une fois.</source>
        <comment>WinStats_JoursGagnes_HT</comment>
        <translation>The days on which you won the daily challenge in this game, each once.</translation>
    </message>
    <message>
        <source>Les jours d&apos;affilée où vous avez gagné le défi du jour dans ce jeu, jusqu&apos;à aujourd&apos;hui ou hier&#x202f;; un jour manqué la remet à zéro.</source>
        <comment>WinStats_SerieEnCours_HT</comment>
        <translation>The days in a row on which you won the daily challenge in this game, up to today or yesterday; a missed day sets it back to zero.</translation>
    </message>
    <message>
        <source>Le plus grand nombre de jours d&apos;affilée où vous avez gagné le défi du jour dans ce jeu.</source>
        <comment>WinStats_PlusLongueSerie_HT</comment>
        <translation>The most days in a row on which you won the daily challenge in this game.</translation>
    </message>
    <message>
        <source>Ce code contient une faute de frappe&#xa0;: vérifiez-le, ou copiez-le de nouveau.</source>
        <comment>Txt_DefiCle</comment>
        <translation>This code has a typo: check it, or copy it again.</translation>
    </message>
    <message>
        <source>En bleu les coups possibles&#x202f;; tous en orange quand la position est déjà perdue&#xa0;: une case vide n&apos;a plus aucune case libre à un coup d&apos;elle, ou trop de cases vides n&apos;en ont plus qu&apos;une. Un contrôle rapide de la position&#xa0;: les coups ne sont pas jugés un à un.</source>
        <comment>WinPref_RadioButtAide2_HT</comment>
        <translation>The possible moves in blue; all of them in orange when the position is already lost: an empty cell has no free cell one move away any more, or too many empty cells have only one. A quick check of the position: the moves are not judged one by one.</translation>
    </message>
    <message>
        <source>La partie en cours est gardée pendant le jeu et à la fermeture, puis reprise au lancement suivant.</source>
        <comment>WinPref_CheckBoxSauvPart_HT</comment>
        <translation>The game in progress is kept while you play and when the program closes, and taken up again at the next start.</translation>
    </message>
    <message>
        <source>Touche Magique actuelle&#xa0;: %1.</source>
        <comment>Txt_ToucheMagiqueActuelle</comment>
        <extracomment>%1 the key, as the buttons of the question that chooses it name it.</extracomment>
        <translation>Current Magic key: %1.</translation>
    </message>
    <message>
        <source>Tapez ou collez un code</source>
        <comment>Txt_DefiCodeVide</comment>
        <extracomment>Shown in the empty box where a défi code is typed.</extracomment>
        <translation>Type or paste a code</translation>
    </message>
    <message>
        <source>Défis des jours passés…</source>
        <comment>Menu_DefiJoursPasses</comment>
        <translation>Past Days’ Challenges…</translation>
    </message>
    <message>
        <source>Défis des jours passés</source>
        <comment>WinJours_Titre</comment>
        <translation>Past Days’ Challenges</translation>
    </message>
    <message>
        <source>Un jour gagné porte une coche et son temps. Double-cliquez un jour, ou appuyez sur Entrée, pour jouer son défi.</source>
        <comment>WinJours_Liste_HT</comment>
        <translation>A day won bears a check mark and its time. Double-click a day, or press Enter, to play its challenge.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <comment>WinJours_FormatSaisie</comment>
        <extracomment>the form in which a date is typed in, as Qt&apos;s QDate::fromString reads it; ISO dates (2026-12-14) are read too</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <comment>WinJours_ExempleSaisie</comment>
        <extracomment>shown in the empty date box: WinJours_FormatSaisie in the player&apos;s words</extracomment>
        <translation>yyyy-mm-dd</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>WinJours_FormatJour</comment>
        <extracomment>a day in full, as Qt&apos;s QLocale::toString writes it</extracomment>
        <translation>dddd, MMMM d, yyyy</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>WinJours_FormatJourCourt</comment>
        <extracomment>a day of this year, as Qt&apos;s QLocale::toString writes it, after &quot;Défi du&quot;</extracomment>
        <translation>MMMM d</translation>
    </message>
    <message>
        <source>Afficher</source>
        <comment>Btn_Afficher</comment>
        <translation>Show</translation>
    </message>
    <message>
        <source>Jouer ce jour</source>
        <comment>Btn_JouerCeJour</comment>
        <translation>Play This Day</translation>
    </message>
    <message>
        <source>Défi du %1 · %2</source>
        <comment>StTextEtat_DefiJourPasse</comment>
        <extracomment>a past day&apos;s daily défi: %1 its day (WinJours_FormatJourCourt, or in full for another year), %2 the line as in any game</extracomment>
        <translation>Daily challenge of %1 · %2</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui, %1</source>
        <comment>WinJours_Aujourdhui</comment>
        <extracomment>%1 today&apos;s date in full</extracomment>
        <translation>Today, %1</translation>
    </message>
    <message>
        <source>Le défi du jour en %1, ces %2 derniers jours&#xa0;:</source>
        <comment>WinJours_Liste</comment>
        <extracomment>%1 the game (Étoile 10 × 10...), %2 how many days the list shows</extracomment>
        <translation>The daily challenge of %1 over the last %2 days:</translation>
    </message>
    <message>
        <source>Un jour plus ancien&#xa0;:</source>
        <comment>WinJours_AutreJour</comment>
        <translation>An earlier day:</translation>
    </message>
    <message>
        <source>%1&#xa0;: gagné en %2</source>
        <comment>WinJours_Gagne</comment>
        <extracomment>%1 the day in full, %2 the best time on its défi</extracomment>
        <translation>%1: won in %2</translation>
    </message>
    <message>
        <source>%1&#xa0;: gagné</source>
        <comment>WinJours_GagneSansTemps</comment>
        <extracomment>%1 the day in full</extracomment>
        <translation>%1: won</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas gagné</source>
        <comment>WinJours_PasGagne</comment>
        <extracomment>%1 the day in full</extracomment>
        <translation>%1: not won</translation>
    </message>
    <message>
        <source>Le %1 n&apos;est pas encore venu&#xa0;: son défi n&apos;existe pas encore.</source>
        <comment>WinJours_Futur</comment>
        <extracomment>%1 the day in full</extracomment>
        <translation>%1 has not come yet: its challenge does not exist yet.</translation>
    </message>
    <message>
        <source>Le défi du jour existe depuis le %1&#xa0;: choisissez un jour à partir de celui-là.</source>
        <comment>WinJours_AvantPremier</comment>
        <extracomment>%1 the first day of the daily défi, in full</extracomment>
        <translation>The daily challenge began on %1: choose a day from then on.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;: écrivez-la sous la forme %2.</source>
        <comment>WinJours_Illisible</comment>
        <extracomment>%1 what was typed, %2 WinJours_ExempleSaisie</extracomment>
        <translation>“%1” is not a date: write it as %2.</translation>
    </message>
    <message>
        <source>%1, placé par une recherche</source>
        <comment>Acc_CaseRecherche</comment>
        <extracomment>a screen reader&apos;s description of a number a search placed: %1 the number</extracomment>
        <translation>%1, placed by a search</translation>
    </message>
    <message>
        <source>Animations</source>
        <comment>WinPref_CheckBoxAnimations</comment>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Le plateau s&apos;illumine un instant quand il est rempli. Décochée, une victoire n&apos;a que son carillon et son message.</source>
        <comment>WinPref_CheckBoxAnimations_HT</comment>
        <translation>The board lights up for a moment when it is full. Unchecked, a win has only its chime and its message.</translation>
    </message>
    <message>
        <source>Couleurs&#xa0;:</source>
        <comment>WinPref_StaticTextCouleurs</comment>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>WinPref_CouleursStandard</comment>
        <extracomment>the game&apos;s own colours for the hints and the path</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Daltonisme</source>
        <comment>WinPref_CouleursDaltonisme</comment>
        <extracomment>colours that players with a red-green colour deficiency tell apart</extracomment>
        <translation>Color-blind</translation>
    </message>
    <message>
        <source>Les couleurs des aides et du tracé du chemin&#xa0;: «&#xa0;Daltonisme&#xa0;» les choisit faciles à distinguer quand on confond le rouge et le vert. Les aperçus ci-dessus les montrent.</source>
        <comment>WinPref_StaticTextCouleurs_HT</comment>
        <translation>The colors of the hints and of the path: “Color-blind” picks colors that are easy to tell apart when red and green look alike. The previews above show them.</translation>
    </message>
    <message>
        <source>En pause · P ou un clic pour reprendre</source>
        <comment>StTextEtat_Pause</comment>
        <extracomment>the line under the board while the game is paused: the board is hidden, the time stands</extracomment>
        <translation>Paused · P or a click to resume</translation>
    </message>
    <message>
        <source>%1 · ne compte pas&#xa0;: %2</source>
        <comment>StTextEtat_NeComptePas</comment>
        <extracomment>%1 the win&apos;s line (moves / cells · time), %2 why the win does not count (Txt_NeCompte_…)</extracomment>
        <translation>%1 · does not count: %2</translation>
    </message>
    <message>
        <source>partie chargée</source>
        <comment>Txt_NeCompte_Chargee</comment>
        <extracomment>why a win does not count: the game was loaded, not begun here</extracomment>
        <translation>loaded game</translation>
    </message>
    <message>
        <source>aidée par la recherche</source>
        <comment>Txt_NeCompte_Recherche</comment>
        <translation>helped by a search</translation>
    </message>
    <message>
        <source>déjà gagnée</source>
        <comment>Txt_NeCompte_DejaGagnee</comment>
        <extracomment>a win counts once: this game, or this défi, was won already</extracomment>
        <translation>won already</translation>
    </message>
    <message>
        <source>plusieurs solutions</source>
        <comment>Txt_NeCompte_Plusieurs</comment>
        <translation>several solutions</translation>
    </message>
    <message>
        <source>défi libre</source>
        <comment>Txt_NeCompte_Libre</comment>
        <extracomment>a défi code whose givens grade at no level</extracomment>
        <translation>free challenge</translation>
    </message>
    <message>
        <source>défi d&apos;un jour à venir</source>
        <comment>Txt_NeCompte_AutreJour</comment>
        <extracomment>a daily défi brought back by the automatic save before its own day has come</extracomment>
        <translation>challenge of a day still to come</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Menu_OptionsPause</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Notes au crayon</source>
        <comment>Menu_DefiNotes</comment>
        <extracomment>a menu item that turns on typing pencil marks (candidate numbers) in a défi</extracomment>
        <translation>Pencil Marks</translation>
    </message>
    <message>
        <source>Indice</source>
        <comment>Menu_DefiIndice</comment>
        <extracomment>a menu item: a hint in a défi that follows the reasoning</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Une seule case pour le %1&#xa0;: pensez au %2 et au %3.</source>
        <comment>Txt_IndiceUneCase</comment>
        <extracomment>a défi hint, one cell for a number: %1 that number, %2 and %3 the nearest numbers on the board below and above it</extracomment>
        <translation>Only one cell for the %1: think of the %2 and the %3.</translation>
    </message>
    <message>
        <source>Une seule case pour le %1&#xa0;: pensez au %2.</source>
        <comment>Txt_IndiceUneCaseApres</comment>
        <extracomment>a défi hint, one cell for a number above every number on the board: %1 that number, %2 the nearest number below it</extracomment>
        <translation>Only one cell for the %1: think of the %2.</translation>
    </message>
    <message>
        <source>Un seul nombre pour la case encadrée&#xa0;: aucun autre nombre manquant ne peut l&apos;atteindre.</source>
        <comment>Txt_IndiceUneValeur</comment>
        <extracomment>a défi hint, one number for a cell; a sentence that says where its number lies follows</extracomment>
        <translation>Only one number fits the framed cell: no other missing number can reach it.</translation>
    </message>
    <message>
        <source>Une impasse&#xa0;: une case libre qui n&apos;a qu&apos;une voisine libre est forcément un bout de la chaîne, et cela décide la case encadrée.</source>
        <comment>Txt_IndiceImpasse</comment>
        <extracomment>a défi hint, dead end; a sentence that says where its number lies follows</extracomment>
        <translation>A dead end: a free cell with a single free neighbor must be an end of a stretch of the chain, and that settles the framed cell.</translation>
    </message>
    <message>
        <source>Les couleurs du cavalier&#xa0;: chaque saut change la couleur de la case, donc deux nombres d&apos;écart pair sont sur la même couleur, et cela décide la case encadrée.</source>
        <comment>Txt_IndiceCouleur</comment>
        <extracomment>a défi hint, the knight&apos;s colours; a sentence that says where its number lies follows</extracomment>
        <translation>The knight’s colors: every jump changes the color of its cell, so two numbers an even distance apart stand on the same color, and that settles the framed cell.</translation>
    </message>
    <message>
        <source>Un court essai&#xa0;: toute autre possibilité mène en quelques déductions à une contradiction&#x202f;; il ne reste qu&apos;un choix pour la case encadrée.</source>
        <comment>Txt_IndiceEssai</comment>
        <extracomment>a défi hint, a short trial; a sentence that says where its number lies follows</extracomment>
        <translation>A short trial: every other possibility leads to a contradiction within a few deductions; one choice is left for the framed cell.</translation>
    </message>
    <message>
        <source>Son nombre est entre le %1 et le %2.</source>
        <comment>Txt_IndiceEntre</comment>
        <extracomment>after a défi hint&apos;s rule: %1 and %2 the numbers on the board around the one to find</extracomment>
        <translation>Its number lies between the %1 and the %2.</translation>
    </message>
    <message>
        <source>Son nombre vient après le %1.</source>
        <comment>Txt_IndiceApres</comment>
        <extracomment>after a défi hint&apos;s rule: %1 the highest number on the board below the one to find</extracomment>
        <translation>Its number comes after the %1.</translation>
    </message>
    <message>
        <source>Aucune déduction ne mène plus loin d&apos;ici&#xa0;: un nombre posé est peut-être faux. Revenez en arrière, ou essayez «&#xa0;Coup suivant&#xa0;».</source>
        <comment>Txt_IndiceAucun</comment>
        <translation>No deduction leads further from here: a number placed may be wrong. Undo a few, or try “Next Move”.</translation>
    </message>
    <message>
        <source>Des nombres sont en conflit (cases marquées d&apos;un zigzag)&#xa0;: enlevez-les d&apos;abord, car aucune déduction ne part d&apos;une position sans solution.</source>
        <comment>Txt_IndiceConflit</comment>
        <translation>Some numbers are in conflict (the cells marked with a zigzag): take them off first, as no deduction starts from a position without a solution.</translation>
    </message>
    <message>
        <source>Plateau plein, mais en conflit&#xa0;: voyez les cases marquées · %1</source>
        <comment>StTextEtat_PleinConflit</comment>
        <extracomment>the board of a défi is full but some numbers do not follow each other: %1 the time played</extracomment>
        <translation>The board is full but in conflict: see the marked cells · %1</translation>
    </message>
    <message>
        <source>%1, en conflit&#xa0;: %2</source>
        <comment>Acc_CaseConflit</comment>
        <extracomment>a screen reader&apos;s description of a cell in conflict: %1 the cell as described, %2 why</extracomment>
        <translation>%1, in conflict: %2</translation>
    </message>
    <message>
        <source>le nombre d&apos;avant ou d&apos;après n&apos;est pas à un coup</source>
        <comment>Acc_ConflitPasAUnCoup</comment>
        <translation>the number before or after it is not one move away</translation>
    </message>
    <message>
        <source>il ne peut plus être relié à ses voisins dans la chaîne</source>
        <comment>Acc_ConflitSansJonction</comment>
        <translation>it can no longer be joined to its neighbors in the chain</translation>
    </message>
    <message>
        <source>aucun nombre manquant ne peut plus l&apos;atteindre</source>
        <comment>Acc_ConflitCaseMorte</comment>
        <translation>no missing number can reach it any more</translation>
    </message>
    <message>
        <source>%1, notes&#xa0;: %2</source>
        <comment>Acc_CaseNotes</comment>
        <extracomment>a screen reader&apos;s description of a free cell with pencil marks: %1 the cell (empty), %2 the marks</extracomment>
        <translation>%1, pencil marks: %2</translation>
    </message>
    <message>
        <source>%1, sélectionné</source>
        <comment>Acc_CaseSelection</comment>
        <extracomment>a screen reader&apos;s description of the number selected to extend from: %1 the number</extracomment>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <comment>Txt_BitsCompil</comment>
        <extracomment>the build description&apos;s word size: %1 the number of bits (64)</extracomment>
        <translation>%1-bit</translation>
    </message>
    <message>
        <source>Le %1 sur la case cerclée, à un coup du %2, mène à une solution.</source>
        <comment>Txt_CoupSuivantTrouveDepuis</comment>
        <extracomment>&quot;Coup suivant&quot; from a number the player selected in a défi: %1 the number the circled cell takes, %2 the number selected</extracomment>
        <translation>Placing %1 on the circled cell, one move from %2, leads to a solution.</translation>
    </message>
    <message>
        <source>Aucune case libre à un coup du %1 ne peut prendre le %2&#xa0;: revenez en arrière.</source>
        <comment>Txt_CoupSuivantBloqueeDepuis</comment>
        <extracomment>&quot;Coup suivant&quot; from a number the player selected whose successor %2 is missing: %1 the number selected; no free cell one move away can take %2</extracomment>
        <translation>No free cell one move from %1 can take %2: take a number back.</translation>
    </message>
    <message>
        <source>Rien à prolonger depuis le %1&#xa0;: son suivant est déjà posé. Choisissez un nombre dont le suivant manque.</source>
        <comment>Txt_CoupSuivantSuivi</comment>
        <extracomment>&quot;Coup suivant&quot; from a number the player selected whose successor is on the board already (or that is the last number): %1 the number selected</extracomment>
        <translation>Nothing to extend from %1: the number after it is placed already. Select a number whose next one is missing.</translation>
    </message>
    <message>
        <source>Remplissez le carré de 1 à 100 (ou de 1 à 36)&#xa0;: chaque nombre se pose à un coup du précédent. Le 1 se pose sur n&apos;importe quelle case. La partie est gagnée quand le carré est plein, perdue quand plus aucun coup n&apos;est possible avant.

## Les deux coups

- **Étoile**&#xa0;: trois cases en ligne ou en colonne, ou deux cases en diagonale.
- **Cavalier**&#xa0;: le saut du cavalier des échecs, deux cases dans un sens et une dans l&apos;autre.

Cliquez une case libre à un coup du dernier nombre&#xa0;: le nombre suivant s&apos;y pose. Au clavier, les flèches déplacent un curseur sur le plateau et Entrée pose le nombre dans la case du curseur&#x202f;; un clic de souris cache le curseur. «&#xa0;Revenir&#xa0;» (menu Édition) reprend le dernier nombre, «&#xa0;Refaire&#xa0;» le remet, aussi loin qu&apos;on était allé.

## Les couleurs des aides

Le niveau d&apos;aide se choisit dans les Préférences (Aucune aide, Coups possibles, Coups bloquants, Coups gagnants).

- **bleu**&#xa0;: coup possible, non jugé ou non tranché dans le temps de calcul&#x202f;;
- **orange**&#xa0;: coup après lequel on ne peut plus finir&#x202f;;
- **vert**&#xa0;: coup qui mène à une solution.

Pour les distinguer sans les couleurs, cochez «&#xa0;Formes des aides&#xa0;» dans les Préférences&#xa0;: un point marque un coup possible, une croix un coup bloquant, un anneau un coup gagnant.

Le niveau 3 essaie chaque case candidate pendant le temps de calcul octroyé. «&#xa0;Coup suivant&#xa0;» cercle une case verte, sans jouer le coup.

## La touche Magique

Maj, Ctrl ou Alt, au choix (menu Options, «&#xa0;Définir touche Magique&#xa0;»&#x202f;; un clic droit vaut Ctrl). Tenue en cliquant un nombre, elle revient en arrière jusqu&apos;à ce nombre&#x202f;; en cliquant la case courante, elle affiche l&apos;aide niveau 3&#x202f;; pendant une recherche, elle en montre l&apos;évolution.

## La recherche

«&#xa0;Recherche…&#xa0;» part de la position&#xa0;: elle s&apos;arrête à la première solution. Depuis un carré vide, elle compte toutes les solutions depuis les cases de départ&#x202f;; arrêtée, elle se reprend plus tard, même après avoir enregistré et rechargé la partie. Échap ou le même menu l&apos;arrête.

## Les défis

Un défi est un des quatre jeux avec des nombres déjà donnés et une seule solution, prouvée par le jeu. Menu Défis&#xa0;: «&#xa0;Nouveau défi&#xa0;» (Facile, Moyen ou Difficile, dans le jeu choisi), «&#xa0;Défi du jour&#xa0;» (le même pour tous ce jour-là), «&#xa0;Recommencer le défi&#xa0;», «&#xa0;Copier le code du défi&#xa0;» pour le partager, «&#xa0;Ouvrir un code de défi…&#xa0;» ou Ctrl+V pour jouer un code reçu. Le jeu passe les nombres donnés&#x202f;; Revenir ne les reprend jamais. Un nombre donné porte un cadre et un coin marqué. Les statistiques tiennent les défis gagnés et le meilleur temps de chaque niveau, et pour le défi du jour les jours gagnés, la série en cours, la plus longue et le temps du jour. «&#xa0;Défis des jours passés…&#xa0;» montre les derniers jours, gagnés (une coche et le temps) ou non, et un jour plus ancien que vous tapez&#x202f;; «&#xa0;Jouer ce jour&#xa0;» joue son défi, qui compte pour ce jour-là, jamais pour la série.

## Jouer un défi librement

Dans un défi, chaque nombre manquant se pose sur n&apos;importe quelle case libre. Cliquez un nombre, donné ou posé, pour le sélectionner (quatre crochets l&apos;entourent), puis une case libre à un coup de lui&#xa0;: le premier nombre manquant après lui s&apos;y pose&#x202f;; avec la touche Magique ou un clic droit, le premier nombre manquant avant lui. Cliquer la case qui suit le plus haut nombre atteint joue comme toujours. Au clavier, Entrée sur un nombre le sélectionne et Entrée sur une case libre le prolonge (à rebours avec la touche Magique)&#x202f;; des chiffres puis Entrée posent ce nombre dans la case du curseur, Échap efface les chiffres tapés. Suppr ou Retour arrière sur un nombre que vous avez posé l&apos;enlève&#x202f;; un nombre donné ne s&apos;enlève jamais. Revenir et Refaire suivent les nombres posés, enlevés et les notes, dans l&apos;ordre. Les aides et «&#xa0;Coup suivant&#xa0;» suivent le nombre sélectionné&#xa0;: elles montrent où peut aller le nombre juste après lui&#x202f;; sans sélection, après le plus haut nombre atteint.

Deux nombres qui se suivent sans être à un coup, ou un nombre qui ne peut plus être relié à ses voisins, sont en conflit&#xa0;: leur case porte un zigzag rouge et une croix dans le coin. Un plateau plein avec un conflit le dit sous le plateau.

**Notes au crayon** (menu Défis, touche N)&#xa0;: tant que l&apos;article est coché, des chiffres puis Entrée ajoutent ou retirent une petite note dans la case libre du curseur. Poser un nombre dans la case efface ses notes&#x202f;; Revenir les rend.

**Indice** (menu Défis, touche H ou&#x202f;?)&#xa0;: un premier appui encadre une case et dit quelle règle y mène, sans poser le nombre&#x202f;; un second appui le pose, et la partie compte alors comme aidée. Les règles, de la plus simple à la plus forte&#xa0;:

- **Une case pour un nombre** (une-case)&#xa0;: un nombre manquant n&apos;a plus qu&apos;une case à bonne distance des nombres posés avant et après lui.
- **Un nombre pour une case** (une-valeur)&#xa0;: une case libre ne peut plus recevoir qu&apos;un seul des nombres manquants.
- **Impasse** (impasse)&#xa0;: une case libre qui n&apos;a qu&apos;une voisine libre est un bout de la chaîne.
- **Les couleurs du cavalier** (couleur)&#xa0;: chaque saut change la couleur de la case, donc deux nombres d&apos;écart pair sont sur la même couleur.
- **Un court essai** (essai)&#xa0;: une possibilité qui mène en quelques déductions à une contradiction est écartée.

Un défi Facile se résout avec les deux premières règles, un Moyen demande une impasse ou les couleurs, un Difficile un essai ou une longue suite d&apos;impasses et de couleurs.

## Le temps et les statistiques

La ligne sous le plateau donne les nombres posés et le temps de jeu de la partie. «&#xa0;Statistiques…&#xa0;» (menu Aide, Ctrl+T) tient pour chacun des quatre jeux les parties commencées et gagnées, le plus haut nombre atteint, le meilleur temps et les parties gagnées sans aide&#xa0;: au niveau «&#xa0;Aucune aide&#xa0;» dès le premier nombre, sans «&#xa0;Coup suivant&#xa0;» ni recherche.

## La langue

Le jeu parle français ou anglais&#xa0;: «&#xa0;Langue&#xa0;» dans les Préférences. «&#xa0;Automatique&#xa0;» suit la langue du bureau.

## Raccourcis

| Touches | Action |
|---|---|
| Ctrl+Z, Retour arrière, Suppr | Revenir&#xa0;: reprendre le dernier nombre |
| Ctrl+Maj+Z, Ctrl+Y | Refaire&#xa0;: remettre le nombre repris |
| Ctrl+H | Coup suivant |
| P | Pause (menu Options)&#xa0;: le temps s&apos;arrête, les nombres se cachent&#x202f;; P ou un clic reprend |
| Ctrl+F | Recherche… (et de nouveau pour l&apos;arrêter)&#x202f;; Échap l&apos;arrête |
| Flèches, Entrée | jouer au clavier |
| Chiffres, Entrée | défi&#xa0;: poser le nombre tapé dans la case du curseur |
| touche Magique + Entrée, clic droit | défi&#xa0;: prolonger à rebours la sélection |
| Suppr, Retour arrière | défi&#xa0;: enlever le nombre posé sous le curseur |
| N | défi&#xa0;: Notes au crayon |
| H,&#x202f;? | défi&#xa0;: Indice (une seconde fois&#xa0;: le poser) |
| Ctrl++, Ctrl+-, Ctrl+0 | agrandir, réduire, taille d&apos;origine du plateau |
| &lt; ou &gt; | aide niveau 3, une fois |
| Espace | plateau plein&#xa0;: rejouer le parcours (à rebours avec la touche Magique) |
| Ctrl+N, Ctrl+O, Ctrl+S | nouvelle partie, charger, enregistrer |
| Ctrl+V | ouvrir le code de défi copié |
| Ctrl+T | Statistiques… |
| Ctrl+, | Préférences… |
| F1 | cette aide |
| Alt+lettre soulignée, F10 | les menus |
</source>
        <comment>Aide_Texte</comment>
        <translation>Fill the board from 1 to 100 (or from 1 to 36): each number goes one move away from the one before. The 1 can go on any cell. You win when the board is full, and lose when no move is possible before that.

## The two moves

- **Star**: three cells along a row or a column, or two cells diagonally.
- **Knight**: the chess knight’s jump, two cells one way and one cell the other.

Click a free cell one move away from the last number: the next number goes there. From the keyboard, the arrow keys move a cursor over the board and Enter places the number in the cursor’s cell; a mouse click hides the cursor. “Undo” (Edit menu) takes the last number back, and “Redo” puts it back, as far as you had gone.

## The hint colors

Choose the hint level in Preferences (No hints, Possible moves, Blocking moves, Winning moves).

- **blue**: a possible move, not judged, or not settled within the computing time;
- **orange**: a move after which the board can no longer be filled;
- **green**: a move that leads to a solution.

To tell them apart without the colors, check “Hint shapes” in the Preferences: a dot marks a possible move, a cross a blocking move, a ring a winning move.

Level 3 tries each candidate cell for the computing time allowed. “Next Move” circles a green cell without playing the move.

## The Magic key

Shift, Ctrl or Alt, as you choose (Options menu, “Set Magic Key”; a right-click counts as Ctrl). Held while clicking a number, it goes back to that number; while clicking the current cell, it shows the level-3 hints; during a search, it shows the search’s progress.

## The search

“Search…” starts from the position and stops at the first solution. From an empty board, it counts every solution from the starting cells; once stopped, it can be resumed later, even after saving and reopening the game. Escape or the same menu item stops it.

## Challenges

A challenge is one of the four games with some numbers already given and a single solution, proved by the game. Challenges menu: “New Challenge” (Easy, Medium or Hard, in the game chosen), “Daily Challenge” (the same for everyone that day), “Restart Challenge”, “Copy Challenge Code” to share it, “Open Challenge Code…” or Ctrl+V to play a code you received. Play passes over the given numbers; Undo never takes them back. A given number has a frame and a marked corner. The statistics keep the challenges won and the best time of each level, and for the daily challenge the days won, the current streak, the longest one and today’s time. “Past Days’ Challenges…” shows the last days, won (a check mark and the time) or not, and an earlier day you type in; “Play This Day” plays its challenge, which counts for that day, never for the streak.

## Playing a challenge freely

In a challenge, every missing number can go on any free cell. Click a number, given or placed, to select it (four brackets surround it), then a free cell one move away from it: the first missing number after it goes there; with the Magic key or a right-click, the first missing number before it. Clicking the cell after the highest number reached plays as it always has. From the keyboard, Enter on a number selects it and Enter on a free cell extends it (backwards with the Magic key); digits then Enter place that number in the cursor’s cell, and Escape clears the digits typed. Delete or Backspace on a number you placed takes it off; a given number never comes off. Undo and Redo follow the numbers placed, taken off and the pencil marks, in order. The hints and “Next Move” follow the number selected: they show where the number just after it can go; with no selection, after the highest number reached.

Two consecutive numbers that are not one move apart, or a number that can no longer be joined to its neighbors, are in conflict: their cell carries a red zigzag and a cross in its corner. A full board with a conflict says so under the board.

**Pencil Marks** (Challenges menu, N key): while the item is checked, digits then Enter add or remove a small mark in the cursor’s free cell. Placing a number in the cell clears its marks; Undo brings them back.

**Hint** (Challenges menu, H key or the question mark): a first press frames a cell and says which rule leads there, without placing the number; a second press places it, and the game then counts as helped. The rules, from the simplest to the strongest:

- **One cell for a number** (une-case): a missing number has only one cell left at the right distance from the numbers placed before and after it.
- **One number for a cell** (une-valeur): a free cell can take only one of the missing numbers.
- **Dead end** (impasse): a free cell with a single free neighbor is an end of the chain.
- **The knight’s colors** (couleur): every jump changes the color of its cell, so two numbers an even distance apart stand on the same color.
- **A short trial** (essai): a possibility that leads to a contradiction within a few deductions is ruled out.

An Easy challenge is solved with the first two rules, a Medium one needs a dead end or the colors, a Hard one a trial or a long run of dead ends and colors.

## Time and statistics

The line under the board shows the numbers placed and the time played on the game. “Statistics…” (Help menu, Ctrl+T) keeps for each of the four games the games started and won, the highest number reached, the best time and the games won without help: at the “No hints” level from the first number, with no “Next Move” and no search.

## Language

The game speaks French or English: “Language” in the Preferences. “Automatic” follows the desktop’s language.

## Shortcuts

| Keys | Action |
|---|---|
| Ctrl+Z, Backspace, Delete | Undo: take back the last number |
| Ctrl+Shift+Z, Ctrl+Y | Redo: put back the number taken back |
| Ctrl+H | Next Move |
| P | Pause (Options menu): the time stops and the numbers hide; P or a click resumes |
| Ctrl+F | Search… (and again to stop it); Escape stops it |
| Arrow keys, Enter | play from the keyboard |
| Digits, Enter | challenge: place the number typed in the cursor’s cell |
| Magic key + Enter, right-click | challenge: extend the selection backwards |
| Delete, Backspace | challenge: take off the number placed under the cursor |
| N | challenge: Pencil Marks |
| H, question mark | challenge: Hint (a second time: place it) |
| Ctrl++, Ctrl+-, Ctrl+0 | enlarge, shrink, original board size |
| &lt; or &gt; | level-3 hints, once |
| Space | full board: replay the path (backwards with the Magic key) |
| Ctrl+N, Ctrl+O, Ctrl+S | new game, open, save |
| Ctrl+V | open a copied challenge code |
| Ctrl+T | Statistics… |
| Ctrl+, | Preferences… |
| F1 | this help |
| Alt+underlined letter, F10 | the menus |
</translation>
    </message>
</context>
</TS>
