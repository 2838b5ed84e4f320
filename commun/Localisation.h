#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

// Every user-visible text of the program, fetched by name from one table. French is the source
// language and the default; the other languages come from Qt Linguist's translations (context
// "Localisation", the French text as source, the name as disambiguation), built into the program.
// Every accessor takes a language code: empty for the current language, "fr" or "en" for that
// language whatever the current one; a code without translation gives French. Asked on the UI
// thread only: a worker hands its outcome back and the window words it.
class Localisation {
  public:
    // The text of a named text ("Txt_Attente" -> "…"); developer alert + empty string for an
    // unknown name.
    static QString Texte(std::string_view nom, const QString& langue = QString());
    // A text whose form follows a count n (the count itself is put in by the caller).
    static QString TexteNombre(std::string_view nom, int64_t n, const QString& langue = QString());
    // How many named texts the table holds, and the name of number i (0-based), for checks.
    static int NbTextes();
    static std::string_view NomNo(int i);

    // The language codes the game has, French first.
    static QStringList Langues();
    // A language's name in that language ("Français", "English"); empty for an unknown code.
    static QString NomLangue(const QString& code);
    // The first of the desktop's preferred languages (in QLocale::uiLanguages' order and form)
    // that the game has; French when none is.
    static QString LangueBureau(const QStringList& preferees);
    // The current language's code, and the choice it came from ("" = automatic).
    static QString LangueCourante();
    static QString ChoixLangue();
    // Chooses the language: "fr", "en", or anything else for automatic (the desktop's). A
    // change switches the game's and Qt's translators, and every widget then gets
    // QEvent::LanguageChange.
    static void DefinitLangue(const QString& choix);

    // Menu captions.
    static QString Menu_Fichier(const QString& langue = QString());
    static QString Menu_FichierNouvellePartie(const QString& langue = QString());
    static QString Menu_FichierChargerPartie(const QString& langue = QString());
    static QString Menu_FichierSauverPartie(const QString& langue = QString());
    static QString Menu_Edit(const QString& langue = QString());
    static QString Menu_EditRevenir(const QString& langue = QString());
    static QString Menu_EditCut(const QString& langue = QString());
    static QString Menu_EditCopy(const QString& langue = QString());
    static QString Menu_EditPaste(const QString& langue = QString());
    static QString Menu_EditClear(const QString& langue = QString());
    static QString Menu_EditSelectAll(const QString& langue = QString());
    static QString Menu_Preferences(const QString& langue = QString());
    static QString Menu_Options(const QString& langue = QString());
    static QString Menu_OptionsJeuEtoile10(const QString& langue = QString());
    static QString Menu_OptionsJeuEtoile6(const QString& langue = QString());
    static QString Menu_OptionsJeuCavalier10(const QString& langue = QString());
    static QString Menu_OptionsJeuCavalier6(const QString& langue = QString());
    static QString Menu_OptionsAuto(const QString& langue = QString());
    static QString Menu_OptionsDefMagic(const QString& langue = QString());
    static QString Menu_Aide(const QString& langue = QString());
    static QString Menu_AideAide(const QString& langue = QString());
    static QString Menu_AppleApropos(const QString& langue = QString());
    static QString Menu_AppleVMaJ(const QString& langue = QString());

    // Button captions.
    static QString Btn_Ok(const QString& langue = QString());
    static QString Btn_Annuler(const QString& langue = QString());
    static QString Btn_Enreg(const QString& langue = QString());
    static QString Btn_NePasEnreg(const QString& langue = QString());
    static QString Btn_Fermer(const QString& langue = QString());
    static QString Btn_LireAbout(const QString& langue = QString());
    static QString Btn_FAQ(const QString& langue = QString());
    static QString Btn_Arreter(const QString& langue = QString());
    static QString Btn_NePasArreter(const QString& langue = QString());
    static QString Btn_SiteWeb(const QString& langue = QString());
    static QString Btn_Historic(const QString& langue = QString());
    static QString Btn_TouchMaj(const QString& langue = QString());
    static QString Btn_TouchCtrl(const QString& langue = QString());
    static QString Btn_TouchAlt(const QString& langue = QString());
    static QString Btn_FaireDon(const QString& langue = QString());
    static QString Btn_DejDon(const QString& langue = QString());
    static QString Btn_Quit(const QString& langue = QString());

    // Messages, questions and prompts.
    static QString Txt_PartieEnCours(const QString& langue = QString());
    static QString Txt_RechEnCours(const QString& langue = QString());
    static QString Txt_OpEnCours(const QString& langue = QString());
    static QString Txt_Rempl_Imposs(const QString& langue = QString());
    static QString Txt_SelectFichier(const QString& langue = QString());
    static QString Txt_SelectDossSauv(const QString& langue = QString());
    static QString Txt_ErreurLectFich(const QString& langue = QString());
    static QString Txt_ErreurEcritFich(const QString& langue = QString());
    static QString Txt_Ver_a_jour(const QString& langue = QString());
    static QString Txt_Ver_Nouv(const QString& langue = QString());
    static QString Txt_Ver_MaJ_impo(const QString& langue = QString());
    static QString Txt_SelectTouchMagic(const QString& langue = QString());
    static QString Txt_AideNonDispo(const QString& langue = QString());
    static QString Txt_Attente(const QString& langue = QString());

    // Preferences window.
    static QString WinPref_Title(const QString& langue = QString());
    static QString WinPref_StaticTextVol(const QString& langue = QString());
    static QString WinPref_StaticTextTransp(const QString& langue = QString());
    static QString WinPref_StaticTextAide(const QString& langue = QString());
    static QString WinPref_RadioButtAide0(const QString& langue = QString());
    static QString WinPref_RadioButtAide1(const QString& langue = QString());
    static QString WinPref_RadioButtAide2(const QString& langue = QString());
    static QString WinPref_RadioButtAide3(const QString& langue = QString());
    static QString WinPref_CheckBoxSauvPart(const QString& langue = QString());
    static QString WinPref_CheckBoxDiagAlert(const QString& langue = QString());
    static QString WinPref_CheckBoxAffNbDir(const QString& langue = QString());
    static QString WinPref_ChBoxAutoUpdt(const QString& langue = QString());
    static QString EditFieldTpsCalcul_HT(const QString& langue = QString());

    // Main-window notes and about-window texts.
    static QString StTextNotes_a(const QString& langue = QString());
    static QString StTextNotes_a_HT(const QString& langue = QString());
    static QString StTextNotes_b(const QString& langue = QString());
    static QString Infos_Text_Don(const QString& langue = QString());
    static QString Infos_Texte(const QString& langue = QString());

    // Redo, the next-move hint and the help window (Aide_Texte is Markdown).
    static QString Menu_EditRefaire(const QString& langue = QString());
    static QString Menu_OptionsCoupSuivant(const QString& langue = QString());
    static QString Txt_CoupSuivantTrouve(const QString& langue = QString());
    static QString Txt_CoupSuivantSansIssue(const QString& langue = QString());
    static QString Txt_CoupSuivantNonTranche(const QString& langue = QString());
    static QString Txt_CoupSuivantBloquee(const QString& langue = QString());
    static QString Txt_CoupSuivantGagnee(const QString& langue = QString());
    static QString Txt_CoupSuivantDepart(const QString& langue = QString());
    static QString Aide_Etoile(const QString& langue = QString());
    static QString Aide_Cavalier(const QString& langue = QString());
    static QString Aide_Texte(const QString& langue = QString());
    // The line under the board (%1, %2...: the figures), the names a screen reader says, and
    // the path option of the preferences window.
    static QString StTextEtat_Coups(const QString& langue = QString());
    static QString StTextEtat_Gagne(const QString& langue = QString());
    static QString Menu_Statistiques(const QString& langue = QString());
    static QString WinStats_Titre(const QString& langue = QString());
    static QString WinStats_Commencees(const QString& langue = QString());
    static QString WinStats_Gagnees(const QString& langue = QString());
    static QString WinStats_PlusHaut(const QString& langue = QString());
    static QString WinStats_MeilleurTemps(const QString& langue = QString());
    static QString WinStats_SansAide(const QString& langue = QString());
    static QString Btn_RemettreAZero(const QString& langue = QString());
    static QString Txt_StatsRemiseAZero(const QString& langue = QString());
    static QString Txt_StatsIllisibles(const QString& langue = QString());
    static QString StTextEtat_CoupsTemps(const QString& langue = QString());
    static QString StTextEtat_GagneRecord(const QString& langue = QString());
    static QString StTextEtat_Bloque(const QString& langue = QString());
    static QString StTextEtat_RechGlobale(const QString& langue = QString());
    static QString StTextEtat_RechPosition(const QString& langue = QString());
    static QString StTextEtat_RechPartielle(const QString& langue = QString());
    static QString Acc_Plateau(const QString& langue = QString());
    static QString Acc_Case(const QString& langue = QString());
    static QString Acc_CaseVide(const QString& langue = QString());
    static QString Acc_Etat(const QString& langue = QString());
    static QString Acc_Notes(const QString& langue = QString());
    static QString Acc_NbSol(const QString& langue = QString());
    static QString Acc_TpsRech(const QString& langue = QString());
    static QString WinPref_CheckBoxAffChemin(const QString& langue = QString());
    // The language choice, the licence, the saved games' file type and the reasons a file
    // cannot be read.
    static QString WinPref_StaticTextLangue(const QString& langue = QString());
    static QString WinPref_LangueAuto(const QString& langue = QString());
    static QString Infos_Licence(const QString& langue = QString());
    static QString Fich_TypeParties(const QString& langue = QString());
    static QString Fich_Dossier(const QString& langue = QString());
    static QString Fich_PasOrdinaire(const QString& langue = QString());
    static QString Fich_TropGrand(const QString& langue = QString());
    // Hints told apart without their colours: the shapes option of the preferences window.
    static QString WinPref_CheckBoxAffFormes(const QString& langue = QString());
    // The computing time's unit and what opacity and the move counts change.
    static QString WinPref_StaticTextUnite(const QString& langue = QString());
    static QString WinPref_StaticTextTransp_HT(const QString& langue = QString());
    static QString WinPref_CheckBoxAffNbDir_HT(const QString& langue = QString());
    // How the game stands, in words: the empty board, the replay, the ends of a search, a game
    // that can no longer be finished, and the count (with what its figures cover).
    static QString StTextEtat_Debut(const QString& langue = QString());
    static QString StTextEtat_Relecture(const QString& langue = QString());
    static QString StTextEtat_Resolue(const QString& langue = QString());
    static QString StTextEtat_AucuneSolution(const QString& langue = QString());
    static QString StTextEtat_SansIssue(const QString& langue = QString());
    // The pause, and why a win does not count (after the win's line).
    static QString StTextEtat_Pause(const QString& langue = QString());
    static QString StTextEtat_NeComptePas(const QString& langue = QString());
    static QString Txt_NeCompte_Chargee(const QString& langue = QString());
    static QString Txt_NeCompte_Recherche(const QString& langue = QString());
    static QString Txt_NeCompte_DejaGagnee(const QString& langue = QString());
    static QString Txt_NeCompte_Plusieurs(const QString& langue = QString());
    static QString Txt_NeCompte_Libre(const QString& langue = QString());
    static QString Txt_NeCompte_AutreJour(const QString& langue = QString());
    static QString Txt_BitsCompil(const QString& langue = QString());
    static QString Menu_OptionsPause(const QString& langue = QString());
    static QString StTextEtat_Decompte(const QString& langue = QString());
    static QString StTextEtat_Decompte_HT(const QString& langue = QString());
    // The project's own OK button, the statistics' columns and what each figure counts, and what
    // each preference changes.
    static QString Btn_OK(const QString& langue = QString());
    static QString WinStats_Etoile10(const QString& langue = QString());
    static QString WinStats_Etoile6(const QString& langue = QString());
    static QString WinStats_Cavalier10(const QString& langue = QString());
    static QString WinStats_Cavalier6(const QString& langue = QString());
    static QString WinStats_Colonne_HT(const QString& langue = QString());
    static QString WinStats_Commencees_HT(const QString& langue = QString());
    static QString WinStats_Gagnees_HT(const QString& langue = QString());
    static QString WinStats_PlusHaut_HT(const QString& langue = QString());
    static QString WinStats_MeilleurTemps_HT(const QString& langue = QString());
    static QString WinStats_SansAide_HT(const QString& langue = QString());
    static QString WinStats_Defis(const QString& langue = QString());
    static QString WinStats_Defis_HT(const QString& langue = QString());
    static QString WinStats_DefisFaciles(const QString& langue = QString());
    static QString WinStats_TempsFacile(const QString& langue = QString());
    static QString WinStats_DefisMoyens(const QString& langue = QString());
    static QString WinStats_TempsMoyen(const QString& langue = QString());
    static QString WinStats_DefisDifficiles(const QString& langue = QString());
    static QString WinStats_TempsDifficile(const QString& langue = QString());
    static QString WinStats_DefisGagnes_HT(const QString& langue = QString());
    static QString WinStats_DefisTemps_HT(const QString& langue = QString());
    static QString WinStats_DefiDuJour(const QString& langue = QString());
    static QString WinStats_DefiDuJour_HT(const QString& langue = QString());
    static QString WinStats_JoursGagnes(const QString& langue = QString());
    static QString WinStats_JoursGagnes_HT(const QString& langue = QString());
    static QString WinStats_SerieEnCours(const QString& langue = QString());
    static QString WinStats_SerieEnCours_HT(const QString& langue = QString());
    static QString WinStats_PlusLongueSerie(const QString& langue = QString());
    static QString WinStats_PlusLongueSerie_HT(const QString& langue = QString());
    static QString WinStats_TempsDuJour(const QString& langue = QString());
    static QString WinStats_TempsDuJour_HT(const QString& langue = QString());
    static QString Menu_Defis(const QString& langue = QString());
    static QString Menu_DefiNouveau(const QString& langue = QString());
    static QString Menu_DefiFacile(const QString& langue = QString());
    static QString Menu_DefiMoyen(const QString& langue = QString());
    static QString Menu_DefiDifficile(const QString& langue = QString());
    static QString Menu_DefiDuJour(const QString& langue = QString());
    static QString Menu_DefiRecommencer(const QString& langue = QString());
    static QString Menu_DefiCopierCode(const QString& langue = QString());
    static QString Menu_DefiOuvrirCode(const QString& langue = QString());
    static QString StTextEtat_Defi(const QString& langue = QString());
    static QString StTextEtat_DefiDuJour(const QString& langue = QString());
    static QString StTextEtat_DefiPlusieurs(const QString& langue = QString());
    static QString StTextEtat_DefiPrepare(const QString& langue = QString());
    static QString Acc_CaseDonnee(const QString& langue = QString());
    static QString Txt_DefiRecommencer(const QString& langue = QString());
    static QString Txt_DefiCode(const QString& langue = QString());
    static QString Txt_DefiCodeCopie(const QString& langue = QString());
    static QString Txt_DefiCodeRefuse(const QString& langue = QString());
    static QString Txt_DefiIllisible(const QString& langue = QString());
    static QString Txt_DefiVersion(const QString& langue = QString());
    static QString Txt_DefiCle(const QString& langue = QString());
    static QString Txt_DefiRegles(const QString& langue = QString());
    static QString Txt_DefiAucune(const QString& langue = QString());
    static QString Txt_DefiPlusieurs(const QString& langue = QString());
    static QString Txt_DefiEchec(const QString& langue = QString());
    static QString WinPref_StaticTextVol_HT(const QString& langue = QString());
    static QString WinPref_StaticTextAide_HT(const QString& langue = QString());
    static QString WinPref_RadioButtAide0_HT(const QString& langue = QString());
    static QString WinPref_RadioButtAide1_HT(const QString& langue = QString());
    static QString WinPref_RadioButtAide2_HT(const QString& langue = QString());
    static QString WinPref_RadioButtAide3_HT(const QString& langue = QString());
    static QString WinPref_CheckBoxAffChemin_HT(const QString& langue = QString());
    static QString WinPref_CheckBoxSauvPart_HT(const QString& langue = QString());
    static QString WinPref_CheckBoxDiagAlert_HT(const QString& langue = QString());
    static QString WinPref_ChBoxAutoUpdt_HT(const QString& langue = QString());
    static QString WinPref_CheckBoxAffFormes_HT(const QString& langue = QString());
    static QString WinPref_StaticTextLangue_HT(const QString& langue = QString());
    static QString Acc_CaseRecherche(const QString& langue = QString());
    static QString WinPref_CheckBoxAnimations(const QString& langue = QString());
    static QString WinPref_CheckBoxAnimations_HT(const QString& langue = QString());
    static QString WinPref_StaticTextCouleurs(const QString& langue = QString());
    static QString WinPref_CouleursStandard(const QString& langue = QString());
    static QString WinPref_CouleursDaltonisme(const QString& langue = QString());
    static QString WinPref_StaticTextCouleurs_HT(const QString& langue = QString());
    // A défi played freely.
    static QString Menu_DefiNotes(const QString& langue = QString());
    static QString Menu_DefiIndice(const QString& langue = QString());
    static QString Txt_IndiceUneCase(const QString& langue = QString());
    static QString Txt_IndiceUneCaseApres(const QString& langue = QString());
    static QString Txt_IndiceUneValeur(const QString& langue = QString());
    static QString Txt_IndiceImpasse(const QString& langue = QString());
    static QString Txt_IndiceCouleur(const QString& langue = QString());
    static QString Txt_IndiceEssai(const QString& langue = QString());
    static QString Txt_IndiceEntre(const QString& langue = QString());
    static QString Txt_IndiceApres(const QString& langue = QString());
    static QString Txt_IndiceAucun(const QString& langue = QString());
    static QString Txt_IndiceConflit(const QString& langue = QString());
    static QString Txt_CoupSuivantTrouveDepuis(const QString& langue = QString());
    static QString Txt_CoupSuivantBloqueeDepuis(const QString& langue = QString());
    static QString Txt_CoupSuivantSuivi(const QString& langue = QString());
    static QString StTextEtat_PleinConflit(const QString& langue = QString());
    static QString Acc_CaseConflit(const QString& langue = QString());
    static QString Acc_ConflitPasAUnCoup(const QString& langue = QString());
    static QString Acc_ConflitSansJonction(const QString& langue = QString());
    static QString Acc_ConflitCaseMorte(const QString& langue = QString());
    static QString Acc_CaseNotes(const QString& langue = QString());
    static QString Acc_CaseSelection(const QString& langue = QString());
    static QString Fich_Raison(const QString& langue = QString());
    // "Recherche…" refused during the path replay.
    static QString StTextEtat_RechRelecture(const QString& langue = QString());
    // The magic key named, and the empty box of a défi code.
    static QString Txt_ToucheMagiqueActuelle(const QString& langue = QString());
    static QString Txt_DefiCodeVide(const QString& langue = QString());
    // The past days' défis.
    static QString Menu_DefiJoursPasses(const QString& langue = QString());
    static QString WinJours_Titre(const QString& langue = QString());
    static QString WinJours_Liste(const QString& langue = QString());
    static QString WinJours_Liste_HT(const QString& langue = QString());
    static QString WinJours_AutreJour(const QString& langue = QString());
    static QString WinJours_FormatSaisie(const QString& langue = QString());
    static QString WinJours_ExempleSaisie(const QString& langue = QString());
    static QString WinJours_FormatJour(const QString& langue = QString());
    static QString WinJours_FormatJourCourt(const QString& langue = QString());
    static QString WinJours_Aujourdhui(const QString& langue = QString());
    static QString WinJours_Gagne(const QString& langue = QString());
    static QString WinJours_GagneSansTemps(const QString& langue = QString());
    static QString WinJours_PasGagne(const QString& langue = QString());
    static QString WinJours_Futur(const QString& langue = QString());
    static QString WinJours_AvantPremier(const QString& langue = QString());
    static QString WinJours_Illisible(const QString& langue = QString());
    static QString Btn_Afficher(const QString& langue = QString());
    static QString Btn_JouerCeJour(const QString& langue = QString());
    static QString StTextEtat_DefiJourPasse(const QString& langue = QString());

    // A text that speaks of the magic key, with the key chosen put in. The French texts say
    // "la touche Magique", as the player has always read them; a translation may name the key
    // itself with %1 instead.
    static QString NommeTouche(const QString& texte, const QString& touche);

    // The explanation of a refused file: its name (not its folder) and why it was refused.
    static QString RaisonFichier(const QString& chemin, const QString& raison,
                                 const QString& langue = QString());
    // A count or a time as the windows show it, its digits grouped the language's way:
    // "1,205,015" in English, "1 205 015" with narrow no-break spaces (U+202F) in French. The
    // files and the command-line tool keep their own form (engine/Texte).
    static QString Nombre(int64_t n, const QString& langue = QString());
    // A number grouped the files' way ("1 205 015", as a worker hands it over) regrouped the
    // language's way; any other text as it is.
    static QString Regroupe(const QString& groupe, const QString& langue = QString());

    // Installs the translators of the current language: the game's and Qt's own (qtbase_xx from
    // QLibraryInfo::TranslationsPath, for Qt's dialogs and buttons); call once after
    // QApplication exists.
    static void ChargeTraductionsQt();
};
