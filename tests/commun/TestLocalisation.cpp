/*
 * Checks the program's text table and the helpers that turn its entries into what the user reads:
 * lookup by name and language, splitting at markers, plural forms, number grouping, file error
 * messages and the choice of language. One slot compares the table with itself by walking its
 * indexes, another with the generated-looking list of accessors, and others with literal French
 * and English texts. An alert handler records what the code under test reports, so a test can
 * require silence or one exact message. The current language and Qt's loaded translations are
 * shared by the whole process and are not reset between slots. The slots that expect French
 * without naming a language therefore depend on running while French is current, and the one that
 * switches languages comes last and ends on French.
 */
#include "Fncts.h"
#include "Localisation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <limits>

// Qt Test runs the private slots in the order they are declared, and this order matters.
// traductionsDeQt first expects Qt's "Cancel" untranslated, so it has to come before
// changementDeLangue, which ends with French selected. A slot whose name ends in _data is not a
// test: it supplies the rows for the slot that has the same name without the suffix.
class TestLocalisation : public QObject {
    Q_OBJECT

    QStringList alertes;

  private slots:
    // Runs before every test slot and, for a slot with data, before every row. The alert counts
    // below are therefore per row: a row that expects one alert is not disturbed by the alert of
    // the row before it.
    void init() {
        alertes.clear();
        // The handler writes into this object's list, so it must not outlive the object. That is
        // why cleanup puts nullptr in its place after every slot or row.
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
    }
    // Outside a test no recording handler is installed. That includes the _data slots, which Qt
    // Test calls before init, so an alert raised while rows are being built would not appear in
    // alertes.
    void cleanup() { Fncts::DefinitAlerte(nullptr); }

    // Walks the table by index, then looks each name up again by text, so the index view and the
    // name view have to agree.
    void tableComplete() {
        // Every text the program names, in the table once, never empty, never an alert.
        QSet<QString> noms;
        // Valid indexes run from 0 to NbTextes() - 1. The names go into a set, which drops
        // duplicates: if one name stood twice among 257 entries, the set would hold 256 and the
        // size check after the loop would fail.
        for (int i = 0; i < Localisation::NbTextes(); ++i) {
            const std::string_view nom = Localisation::NomNo(i);
            noms << QString::fromUtf8(nom.data(), qsizetype(nom.size()));
            QVERIFY2(!Localisation::Texte(nom).isEmpty(), nom.data());
        }
        // The total is written out on purpose as a number, so that adding or removing a text fails
        // here until the figure is changed in both checks. The accessor list in the next test has
        // to follow as well, and so does typographie when the text belongs to its exempt list.
        QCOMPARE(Localisation::NbTextes(), 257);
        QCOMPARE(noms.size(), 257);
        // A lookup that fails raises an alert, as nomInconnu shows, so an empty list means that
        // every name given by NomNo was found.
        QVERIFY(alertes.isEmpty());
    }

    // Ties each named accessor to its table entry by calling both and comparing the results. An
    // accessor wired to another entry is noticed as soon as the two entries differ in one of the
    // languages tried.
    void chaqueAccesseurDonneSonTexte() {
        using Accesseur = QString (*)(const QString&);
        // Default arguments are lost when a function is called through a pointer, so the loop
        // below passes the language explicitly even when it wants the default. The names are
        // case-sensitive: Btn_Ok and Btn_OK are two separate entries, each with its own accessor,
        // and must both stay.
        const std::pair<const char*, Accesseur> accesseurs[] = {
            {"Menu_Fichier", Localisation::Menu_Fichier},
            {"Menu_FichierNouvellePartie", Localisation::Menu_FichierNouvellePartie},
            {"Menu_FichierChargerPartie", Localisation::Menu_FichierChargerPartie},
            {"Menu_FichierSauverPartie", Localisation::Menu_FichierSauverPartie},
            {"Menu_Edit", Localisation::Menu_Edit},
            {"Menu_EditRevenir", Localisation::Menu_EditRevenir},
            {"Menu_EditCut", Localisation::Menu_EditCut},
            {"Menu_EditCopy", Localisation::Menu_EditCopy},
            {"Menu_EditPaste", Localisation::Menu_EditPaste},
            {"Menu_EditClear", Localisation::Menu_EditClear},
            {"Menu_EditSelectAll", Localisation::Menu_EditSelectAll},
            {"Menu_Preferences", Localisation::Menu_Preferences},
            {"Menu_Options", Localisation::Menu_Options},
            {"Menu_OptionsJeuEtoile10", Localisation::Menu_OptionsJeuEtoile10},
            {"Menu_OptionsJeuEtoile6", Localisation::Menu_OptionsJeuEtoile6},
            {"Menu_OptionsJeuCavalier10", Localisation::Menu_OptionsJeuCavalier10},
            {"Menu_OptionsJeuCavalier6", Localisation::Menu_OptionsJeuCavalier6},
            {"Menu_OptionsAuto", Localisation::Menu_OptionsAuto},
            {"Menu_OptionsDefMagic", Localisation::Menu_OptionsDefMagic},
            {"Menu_Aide", Localisation::Menu_Aide},
            {"Menu_AideAide", Localisation::Menu_AideAide},
            {"Menu_AppleApropos", Localisation::Menu_AppleApropos},
            {"Menu_AppleVMaJ", Localisation::Menu_AppleVMaJ},
            {"Btn_Ok", Localisation::Btn_Ok},
            {"Btn_Annuler", Localisation::Btn_Annuler},
            {"Btn_Enreg", Localisation::Btn_Enreg},
            {"Btn_NePasEnreg", Localisation::Btn_NePasEnreg},
            {"Btn_Fermer", Localisation::Btn_Fermer},
            {"Btn_LireAbout", Localisation::Btn_LireAbout},
            {"Btn_FAQ", Localisation::Btn_FAQ},
            {"Btn_Arreter", Localisation::Btn_Arreter},
            {"Btn_NePasArreter", Localisation::Btn_NePasArreter},
            {"Btn_SiteWeb", Localisation::Btn_SiteWeb},
            {"Btn_Historic", Localisation::Btn_Historic},
            {"Btn_TouchMaj", Localisation::Btn_TouchMaj},
            {"Btn_TouchCtrl", Localisation::Btn_TouchCtrl},
            {"Btn_TouchAlt", Localisation::Btn_TouchAlt},
            {"Btn_FaireDon", Localisation::Btn_FaireDon},
            {"Btn_DejDon", Localisation::Btn_DejDon},
            {"Btn_Quit", Localisation::Btn_Quit},
            {"Txt_PartieEnCours", Localisation::Txt_PartieEnCours},
            {"Txt_RechEnCours", Localisation::Txt_RechEnCours},
            {"Txt_OpEnCours", Localisation::Txt_OpEnCours},
            {"Txt_Rempl_Imposs", Localisation::Txt_Rempl_Imposs},
            {"Txt_SelectFichier", Localisation::Txt_SelectFichier},
            {"Txt_SelectDossSauv", Localisation::Txt_SelectDossSauv},
            {"Txt_ErreurLectFich", Localisation::Txt_ErreurLectFich},
            {"Txt_ErreurEcritFich", Localisation::Txt_ErreurEcritFich},
            {"Txt_Ver_a_jour", Localisation::Txt_Ver_a_jour},
            {"Txt_Ver_Nouv", Localisation::Txt_Ver_Nouv},
            {"Txt_Ver_MaJ_impo", Localisation::Txt_Ver_MaJ_impo},
            {"Txt_SelectTouchMagic", Localisation::Txt_SelectTouchMagic},
            {"Txt_AideNonDispo", Localisation::Txt_AideNonDispo},
            {"Txt_Attente", Localisation::Txt_Attente},
            {"WinPref_Title", Localisation::WinPref_Title},
            {"WinPref_StaticTextVol", Localisation::WinPref_StaticTextVol},
            {"WinPref_StaticTextTransp", Localisation::WinPref_StaticTextTransp},
            {"WinPref_StaticTextAide", Localisation::WinPref_StaticTextAide},
            {"WinPref_RadioButtAide0", Localisation::WinPref_RadioButtAide0},
            {"WinPref_RadioButtAide1", Localisation::WinPref_RadioButtAide1},
            {"WinPref_RadioButtAide2", Localisation::WinPref_RadioButtAide2},
            {"WinPref_RadioButtAide3", Localisation::WinPref_RadioButtAide3},
            {"WinPref_CheckBoxSauvPart", Localisation::WinPref_CheckBoxSauvPart},
            {"WinPref_CheckBoxDiagAlert", Localisation::WinPref_CheckBoxDiagAlert},
            {"WinPref_CheckBoxAffNbDir", Localisation::WinPref_CheckBoxAffNbDir},
            {"WinPref_ChBoxAutoUpdt", Localisation::WinPref_ChBoxAutoUpdt},
            {"EditFieldTpsCalcul_HT", Localisation::EditFieldTpsCalcul_HT},
            {"StTextNotes_a", Localisation::StTextNotes_a},
            {"StTextNotes_a_HT", Localisation::StTextNotes_a_HT},
            {"StTextNotes_b", Localisation::StTextNotes_b},
            {"Infos_Text_Don", Localisation::Infos_Text_Don},
            {"Infos_Texte", Localisation::Infos_Texte},
            {"Menu_EditRefaire", Localisation::Menu_EditRefaire},
            {"Menu_OptionsCoupSuivant", Localisation::Menu_OptionsCoupSuivant},
            {"Txt_CoupSuivantTrouve", Localisation::Txt_CoupSuivantTrouve},
            {"Txt_CoupSuivantSansIssue", Localisation::Txt_CoupSuivantSansIssue},
            {"Txt_CoupSuivantNonTranche", Localisation::Txt_CoupSuivantNonTranche},
            {"Txt_CoupSuivantBloquee", Localisation::Txt_CoupSuivantBloquee},
            {"Txt_CoupSuivantGagnee", Localisation::Txt_CoupSuivantGagnee},
            {"Txt_CoupSuivantDepart", Localisation::Txt_CoupSuivantDepart},
            {"Aide_Etoile", Localisation::Aide_Etoile},
            {"Aide_Cavalier", Localisation::Aide_Cavalier},
            {"Aide_Texte", Localisation::Aide_Texte},
            {"StTextEtat_Coups", Localisation::StTextEtat_Coups},
            {"StTextEtat_Gagne", Localisation::StTextEtat_Gagne},
            {"Menu_Statistiques", Localisation::Menu_Statistiques},
            {"WinStats_Titre", Localisation::WinStats_Titre},
            {"WinStats_Commencees", Localisation::WinStats_Commencees},
            {"WinStats_Gagnees", Localisation::WinStats_Gagnees},
            {"WinStats_PlusHaut", Localisation::WinStats_PlusHaut},
            {"WinStats_MeilleurTemps", Localisation::WinStats_MeilleurTemps},
            {"WinStats_SansAide", Localisation::WinStats_SansAide},
            {"Btn_RemettreAZero", Localisation::Btn_RemettreAZero},
            {"Txt_StatsRemiseAZero", Localisation::Txt_StatsRemiseAZero},
            {"Txt_StatsIllisibles", Localisation::Txt_StatsIllisibles},
            {"StTextEtat_CoupsTemps", Localisation::StTextEtat_CoupsTemps},
            {"StTextEtat_GagneRecord", Localisation::StTextEtat_GagneRecord},
            {"StTextEtat_Bloque", Localisation::StTextEtat_Bloque},
            {"StTextEtat_RechGlobale", Localisation::StTextEtat_RechGlobale},
            {"StTextEtat_RechPosition", Localisation::StTextEtat_RechPosition},
            {"StTextEtat_RechPartielle", Localisation::StTextEtat_RechPartielle},
            {"Acc_Plateau", Localisation::Acc_Plateau},
            {"Acc_Case", Localisation::Acc_Case},
            {"Acc_CaseVide", Localisation::Acc_CaseVide},
            {"Acc_Etat", Localisation::Acc_Etat},
            {"Acc_Notes", Localisation::Acc_Notes},
            {"Acc_NbSol", Localisation::Acc_NbSol},
            {"Acc_TpsRech", Localisation::Acc_TpsRech},
            {"WinPref_CheckBoxAffChemin", Localisation::WinPref_CheckBoxAffChemin},
            {"WinPref_StaticTextLangue", Localisation::WinPref_StaticTextLangue},
            {"WinPref_LangueAuto", Localisation::WinPref_LangueAuto},
            {"Infos_Licence", Localisation::Infos_Licence},
            {"Fich_TypeParties", Localisation::Fich_TypeParties},
            {"Fich_Dossier", Localisation::Fich_Dossier},
            {"Fich_PasOrdinaire", Localisation::Fich_PasOrdinaire},
            {"Fich_TropGrand", Localisation::Fich_TropGrand},
            {"WinPref_StaticTextUnite", Localisation::WinPref_StaticTextUnite},
            {"WinPref_StaticTextTransp_HT", Localisation::WinPref_StaticTextTransp_HT},
            {"WinPref_CheckBoxAffNbDir_HT", Localisation::WinPref_CheckBoxAffNbDir_HT},
            {"StTextEtat_Debut", Localisation::StTextEtat_Debut},
            {"StTextEtat_Relecture", Localisation::StTextEtat_Relecture},
            {"StTextEtat_Resolue", Localisation::StTextEtat_Resolue},
            {"StTextEtat_AucuneSolution", Localisation::StTextEtat_AucuneSolution},
            {"StTextEtat_SansIssue", Localisation::StTextEtat_SansIssue},
            {"StTextEtat_Pause", Localisation::StTextEtat_Pause},
            {"StTextEtat_NeComptePas", Localisation::StTextEtat_NeComptePas},
            {"Txt_NeCompte_Chargee", Localisation::Txt_NeCompte_Chargee},
            {"Txt_NeCompte_Recherche", Localisation::Txt_NeCompte_Recherche},
            {"Txt_NeCompte_DejaGagnee", Localisation::Txt_NeCompte_DejaGagnee},
            {"Txt_NeCompte_Plusieurs", Localisation::Txt_NeCompte_Plusieurs},
            {"Txt_NeCompte_Libre", Localisation::Txt_NeCompte_Libre},
            {"Txt_NeCompte_AutreJour", Localisation::Txt_NeCompte_AutreJour},
            {"Txt_BitsCompil", Localisation::Txt_BitsCompil},
            {"Menu_OptionsPause", Localisation::Menu_OptionsPause},
            {"StTextEtat_Decompte", Localisation::StTextEtat_Decompte},
            {"StTextEtat_Decompte_HT", Localisation::StTextEtat_Decompte_HT},
            {"WinPref_CheckBoxAffFormes", Localisation::WinPref_CheckBoxAffFormes},
            {"Btn_OK", Localisation::Btn_OK},
            {"WinStats_Etoile10", Localisation::WinStats_Etoile10},
            {"WinStats_Etoile6", Localisation::WinStats_Etoile6},
            {"WinStats_Cavalier10", Localisation::WinStats_Cavalier10},
            {"WinStats_Cavalier6", Localisation::WinStats_Cavalier6},
            {"WinStats_Colonne_HT", Localisation::WinStats_Colonne_HT},
            {"WinStats_Commencees_HT", Localisation::WinStats_Commencees_HT},
            {"WinStats_Gagnees_HT", Localisation::WinStats_Gagnees_HT},
            {"WinStats_PlusHaut_HT", Localisation::WinStats_PlusHaut_HT},
            {"WinStats_MeilleurTemps_HT", Localisation::WinStats_MeilleurTemps_HT},
            {"WinStats_SansAide_HT", Localisation::WinStats_SansAide_HT},
            {"WinStats_Defis", Localisation::WinStats_Defis},
            {"WinStats_Defis_HT", Localisation::WinStats_Defis_HT},
            {"WinStats_DefisFaciles", Localisation::WinStats_DefisFaciles},
            {"WinStats_TempsFacile", Localisation::WinStats_TempsFacile},
            {"WinStats_DefisMoyens", Localisation::WinStats_DefisMoyens},
            {"WinStats_TempsMoyen", Localisation::WinStats_TempsMoyen},
            {"WinStats_DefisDifficiles", Localisation::WinStats_DefisDifficiles},
            {"WinStats_TempsDifficile", Localisation::WinStats_TempsDifficile},
            {"WinStats_DefisGagnes_HT", Localisation::WinStats_DefisGagnes_HT},
            {"WinStats_DefisTemps_HT", Localisation::WinStats_DefisTemps_HT},
            {"WinStats_DefiDuJour", Localisation::WinStats_DefiDuJour},
            {"WinStats_DefiDuJour_HT", Localisation::WinStats_DefiDuJour_HT},
            {"WinStats_JoursGagnes", Localisation::WinStats_JoursGagnes},
            {"WinStats_JoursGagnes_HT", Localisation::WinStats_JoursGagnes_HT},
            {"WinStats_SerieEnCours", Localisation::WinStats_SerieEnCours},
            {"WinStats_SerieEnCours_HT", Localisation::WinStats_SerieEnCours_HT},
            {"WinStats_PlusLongueSerie", Localisation::WinStats_PlusLongueSerie},
            {"WinStats_PlusLongueSerie_HT", Localisation::WinStats_PlusLongueSerie_HT},
            {"WinStats_TempsDuJour", Localisation::WinStats_TempsDuJour},
            {"WinStats_TempsDuJour_HT", Localisation::WinStats_TempsDuJour_HT},
            {"Menu_Defis", Localisation::Menu_Defis},
            {"Menu_DefiNouveau", Localisation::Menu_DefiNouveau},
            {"Menu_DefiFacile", Localisation::Menu_DefiFacile},
            {"Menu_DefiMoyen", Localisation::Menu_DefiMoyen},
            {"Menu_DefiDifficile", Localisation::Menu_DefiDifficile},
            {"Menu_DefiDuJour", Localisation::Menu_DefiDuJour},
            {"Menu_DefiRecommencer", Localisation::Menu_DefiRecommencer},
            {"Menu_DefiCopierCode", Localisation::Menu_DefiCopierCode},
            {"Menu_DefiOuvrirCode", Localisation::Menu_DefiOuvrirCode},
            {"StTextEtat_Defi", Localisation::StTextEtat_Defi},
            {"StTextEtat_DefiDuJour", Localisation::StTextEtat_DefiDuJour},
            {"StTextEtat_DefiPlusieurs", Localisation::StTextEtat_DefiPlusieurs},
            {"StTextEtat_DefiPrepare", Localisation::StTextEtat_DefiPrepare},
            {"Acc_CaseDonnee", Localisation::Acc_CaseDonnee},
            {"Txt_DefiRecommencer", Localisation::Txt_DefiRecommencer},
            {"Txt_DefiCode", Localisation::Txt_DefiCode},
            {"Txt_DefiCodeCopie", Localisation::Txt_DefiCodeCopie},
            {"Txt_DefiCodeRefuse", Localisation::Txt_DefiCodeRefuse},
            {"Txt_DefiIllisible", Localisation::Txt_DefiIllisible},
            {"Txt_DefiVersion", Localisation::Txt_DefiVersion},
            {"Txt_DefiCle", Localisation::Txt_DefiCle},
            {"Txt_DefiRegles", Localisation::Txt_DefiRegles},
            {"Txt_DefiAucune", Localisation::Txt_DefiAucune},
            {"Txt_DefiPlusieurs", Localisation::Txt_DefiPlusieurs},
            {"Txt_DefiEchec", Localisation::Txt_DefiEchec},
            {"WinPref_StaticTextVol_HT", Localisation::WinPref_StaticTextVol_HT},
            {"WinPref_StaticTextAide_HT", Localisation::WinPref_StaticTextAide_HT},
            {"WinPref_RadioButtAide0_HT", Localisation::WinPref_RadioButtAide0_HT},
            {"WinPref_RadioButtAide1_HT", Localisation::WinPref_RadioButtAide1_HT},
            {"WinPref_RadioButtAide2_HT", Localisation::WinPref_RadioButtAide2_HT},
            {"WinPref_RadioButtAide3_HT", Localisation::WinPref_RadioButtAide3_HT},
            {"WinPref_CheckBoxAffChemin_HT", Localisation::WinPref_CheckBoxAffChemin_HT},
            {"WinPref_CheckBoxSauvPart_HT", Localisation::WinPref_CheckBoxSauvPart_HT},
            {"WinPref_CheckBoxDiagAlert_HT", Localisation::WinPref_CheckBoxDiagAlert_HT},
            {"WinPref_ChBoxAutoUpdt_HT", Localisation::WinPref_ChBoxAutoUpdt_HT},
            {"WinPref_CheckBoxAffFormes_HT", Localisation::WinPref_CheckBoxAffFormes_HT},
            {"WinPref_StaticTextLangue_HT", Localisation::WinPref_StaticTextLangue_HT},
            {"Fich_Raison", Localisation::Fich_Raison},
            {"StTextEtat_RechRelecture", Localisation::StTextEtat_RechRelecture},
            {"Txt_ToucheMagiqueActuelle", Localisation::Txt_ToucheMagiqueActuelle},
            {"Txt_DefiCodeVide", Localisation::Txt_DefiCodeVide},
            {"Acc_CaseRecherche", Localisation::Acc_CaseRecherche},
            {"WinPref_CheckBoxAnimations", Localisation::WinPref_CheckBoxAnimations},
            {"WinPref_CheckBoxAnimations_HT", Localisation::WinPref_CheckBoxAnimations_HT},
            {"WinPref_StaticTextCouleurs", Localisation::WinPref_StaticTextCouleurs},
            {"WinPref_CouleursStandard", Localisation::WinPref_CouleursStandard},
            {"WinPref_CouleursDaltonisme", Localisation::WinPref_CouleursDaltonisme},
            {"WinPref_StaticTextCouleurs_HT", Localisation::WinPref_StaticTextCouleurs_HT},
            {"Menu_DefiJoursPasses", Localisation::Menu_DefiJoursPasses},
            {"WinJours_Titre", Localisation::WinJours_Titre},
            {"WinJours_Liste", Localisation::WinJours_Liste},
            {"WinJours_Liste_HT", Localisation::WinJours_Liste_HT},
            {"WinJours_AutreJour", Localisation::WinJours_AutreJour},
            {"WinJours_FormatSaisie", Localisation::WinJours_FormatSaisie},
            {"WinJours_ExempleSaisie", Localisation::WinJours_ExempleSaisie},
            {"WinJours_FormatJour", Localisation::WinJours_FormatJour},
            {"WinJours_FormatJourCourt", Localisation::WinJours_FormatJourCourt},
            {"WinJours_Aujourdhui", Localisation::WinJours_Aujourdhui},
            {"WinJours_Gagne", Localisation::WinJours_Gagne},
            {"WinJours_GagneSansTemps", Localisation::WinJours_GagneSansTemps},
            {"WinJours_PasGagne", Localisation::WinJours_PasGagne},
            {"WinJours_Futur", Localisation::WinJours_Futur},
            {"WinJours_AvantPremier", Localisation::WinJours_AvantPremier},
            {"WinJours_Illisible", Localisation::WinJours_Illisible},
            {"Btn_Afficher", Localisation::Btn_Afficher},
            {"Btn_JouerCeJour", Localisation::Btn_JouerCeJour},
            {"StTextEtat_DefiJourPasse", Localisation::StTextEtat_DefiJourPasse},
            {"Menu_DefiNotes", Localisation::Menu_DefiNotes},
            {"Menu_DefiIndice", Localisation::Menu_DefiIndice},
            {"Txt_IndiceUneCase", Localisation::Txt_IndiceUneCase},
            {"Txt_IndiceUneCaseApres", Localisation::Txt_IndiceUneCaseApres},
            {"Txt_IndiceUneValeur", Localisation::Txt_IndiceUneValeur},
            {"Txt_IndiceImpasse", Localisation::Txt_IndiceImpasse},
            {"Txt_IndiceCouleur", Localisation::Txt_IndiceCouleur},
            {"Txt_IndiceEssai", Localisation::Txt_IndiceEssai},
            {"Txt_IndiceEntre", Localisation::Txt_IndiceEntre},
            {"Txt_IndiceApres", Localisation::Txt_IndiceApres},
            {"Txt_IndiceAucun", Localisation::Txt_IndiceAucun},
            {"Txt_IndiceConflit", Localisation::Txt_IndiceConflit},
            {"Txt_CoupSuivantTrouveDepuis", Localisation::Txt_CoupSuivantTrouveDepuis},
            {"Txt_CoupSuivantBloqueeDepuis", Localisation::Txt_CoupSuivantBloqueeDepuis},
            {"Txt_CoupSuivantSuivi", Localisation::Txt_CoupSuivantSuivi},
            {"StTextEtat_PleinConflit", Localisation::StTextEtat_PleinConflit},
            {"Acc_CaseConflit", Localisation::Acc_CaseConflit},
            {"Acc_ConflitPasAUnCoup", Localisation::Acc_ConflitPasAUnCoup},
            {"Acc_ConflitSansJonction", Localisation::Acc_ConflitSansJonction},
            {"Acc_ConflitCaseMorte", Localisation::Acc_ConflitCaseMorte},
            {"Acc_CaseNotes", Localisation::Acc_CaseNotes},
            {"Acc_CaseSelection", Localisation::Acc_CaseSelection},
        };
        // Requires as many pairs as the table has texts, so a text added to the table without a
        // line above fails here. The cast is needed because std::size gives an unsigned size while
        // NbTextes() is compared as an int.
        QCOMPARE(int(std::size(accesseurs)), Localisation::NbTextes());
        for (const auto& [nom, accesseur] : accesseurs) {
            // With an empty language code the accessor must give the same text as a lookup that
            // names no language at all.
            QCOMPARE(accesseur(QString()), Localisation::Texte(nom));
            // The game has texts for "fr" and "en". "de" is a code it does not have, as the rows
            // of choixDeLaLangue show, and is here so that the accessor and the lookup also agree
            // on what an unsupported code gives.
            for (const char* langue : {"fr", "en", "de"})
                QCOMPARE(accesseur(QString::fromLatin1(langue)),
                         Localisation::Texte(nom, QString::fromLatin1(langue)));
        }
        // Neither the names in the list nor the unsupported code may raise an alert.
        QVERIFY(alertes.isEmpty());
    }

    // Rows of exact French texts, chosen for characters that are easily swapped for a lookalike or
    // lost in an edit. They are written as escapes so that the difference shows in the source, for
    // instance between a straight and a curly apostrophe.
    void textesExacts_data() {
        // The column names and types must match the QFETCH calls in textesExacts, or the fetch
        // fails at run time. The names can be given as plain literals because Qt Test turns a
        // const char* into a QString when it fills a row.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        // Typographic ellipsis and quotes, straight apostrophes, the key symbols, CR and LF.
        QTest::newRow("ellipse seule") << "Txt_Attente" << QStringLiteral("\u2026");
        QTest::newRow("menu ellipse")
            << "Menu_FichierChargerPartie" << QStringLiteral("Charger partie\u2026");
        QTest::newRow("É capitale") << "Menu_Edit" << QStringLiteral("\u00C9dition");
        QTest::newRow("apostrophe droite")
            << "Txt_PartieEnCours"
            << QStringLiteral("Une partie est en cours, souhaitez-vous l'enregistrer ?");
        QTest::newRow("don") << "Btn_DejDon" << QStringLiteral("J'ai d\u00E9j\u00E0 donn\u00E9 !");
        QTest::newRow("touche maj") << "Btn_TouchMaj" << QStringLiteral("\u21E7 Majuscule");
        QTest::newRow("touche ctrl") << "Btn_TouchCtrl" << QStringLiteral("\u2303 Contr\u00F4le");
        QTest::newRow("touche alt") << "Btn_TouchAlt" << QStringLiteral("\u2325 Alt");
        // This text breaks its line with LF, while the next row uses CR. The table mixes the two,
        // so code that splits a text has to know which one that text uses.
        QTest::newRow("LF") << "Txt_SelectTouchMagic"
                            << QStringLiteral("Veuillez s\u00E9lectionner votre touche Magique,\n"
                                              "(\u2303 Contr\u00F4le = Clic-droit).");
        // Three ¿% markers cut this text into four fragments, which aideEnQuatreFragments puts
        // back together. The line between the second and the last sentence is not empty but holds
        // one space.
        QTest::newRow("CR et guillemets")
            << "Txt_AideNonDispo"
            << QStringLiteral("L'aide n'est pas disponible pour \u00BF%.\r"
                              "Veuillez lire \u201C\u00BF%\u201D.\r \r"
                              "Cette version a \u00E9t\u00E9 compil\u00E9e pour \u00BF%.");
        // The text ends without a full stop, and the row keeps it that way.
        QTest::newRow("sans point final")
            << "StTextNotes_a_HT"
            << QStringLiteral("Presser la touche Magique tout en cliquant la case "
                              "courante ou une des suivantes pour momentan\u00E9ment "
                              "afficher l'aide niveau 3");
        // The e with a grave accent after 60 is a plain letter, not a superscript, and the spaces
        // around the colon and the equals sign are ordinary ones. This entry is in the exempt list
        // of typographie, so the spacing rule does not apply to it.
        QTest::newRow("bulle temps")
            << "EditFieldTpsCalcul_HT"
            << QStringLiteral("temps de calcul octroy\u00E9 en 60\u00E8 de sec "
                              "(d\u00E9faut : 60/60\u00E8 = 1 s)");
        QTest::newRow("MaJ") << "Menu_AppleVMaJ"
                             << QStringLiteral("V\u00E9rifier les mises \u00E0 jour\u2026");
    }
    // No language is passed, so the rows hold only while the current language is French. That is
    // why this slot has to run before anything switches the language, or after French has been
    // restored.
    void textesExacts() {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        // The std::string made here is a temporary that lives until the end of the full
        // expression, long enough for the lookup that reads it.
        QCOMPARE(Localisation::Texte(nom.toStdString()), attendu);
    }

    // Lines of this text are separated by CR, not LF. Since split keeps empty parts, five parts
    // mean exactly four CRs, and a CR at the end would show up as a sixth, empty part.
    void donSurCinqLignes() {
        const QStringList lignes = Localisation::Infos_Text_Don().split(u'\r');
        // A failed QCOMPARE leaves the slot at once, so this size check also protects the indexing
        // on the next lines.
        QCOMPARE(lignes.size(), 5);
        // The blank line is a single space rather than an empty string.
        QCOMPARE(lignes[1], QStringLiteral(" "));
        QCOMPARE(lignes[4], QStringLiteral("Merci beaucoup."));
    }

    // Unlike the donation text, this one is separated by LF. The indexes below are counted from 0
    // over the whole text, so inserting or removing a line moves every index after it.
    void texteInfos() {
        const QStringList lignes = Localisation::Infos_Texte().split(u'\n');
        // Thirty lines mean 29 line breaks. anglaisComplet requires the same 30 from the English
        // text, so a line added in one language has to be added in the other.
        QCOMPARE(lignes.size(), 30);
        // A closing line break would count as an extra empty line for whoever splits the text, so
        // the text has to stop right after its last sentence.
        QVERIFY(!Localisation::Infos_Texte().endsWith(u'\n'));
        QCOMPARE(
            lignes[0],
            QStringLiteral(
                "Le but du jeu est de remplir le carr\u00E9, de 1 \u00E0 100 (ou 1 \u00E0 36)."));
        QCOMPARE(lignes[19], QStringLiteral("Cordialement,"));
        // Roles are credited, not persons.
        QCOMPARE(lignes[20], QStringLiteral("L'\u00E9quipe Tessorine et ses contributeurs."));
        QCOMPARE(lignes[29],
                 QStringLiteral("Merci \u00E0 toutes celles et \u00E0 tous ceux qui ont "
                                "test\u00E9 ce programme et nous ont fait part de leurs "
                                "remarques."));
        // The expected line ends with a space, which is part of the text and has to stay in both
        // places.
        QCOMPARE(lignes[23],
                 QStringLiteral(
                     "Si vous remarquez des dysfonctionnements, merci de nous le faire savoir. "));
        // It names the folder the preferences really go to.
        QCOMPARE(
            lignes[25],
            QStringLiteral("Ce programme cr\u00E9e un dossier nomm\u00E9 \u201C") +
                Fncts::IdentifiantAppli() +
                QStringLiteral(" Datas\u201D dans le dossier \u201CApplication Support\u201D."));
    }

    // An unknown name gives an empty string and one alert, not a crash or a fallback to some other
    // text. The alert quotes the name asked for, which makes it possible to find the caller.
    void nomInconnu() {
        QCOMPARE(Localisation::Texte("Txt_Inexistant"), QString());
        // Checked before alertes[0] is read, since QCOMPARE leaves the slot when the list is
        // empty.
        QCOMPARE(alertes.size(), 1);
        QVERIFY(alertes[0].startsWith(QStringLiteral("Error ! Please contact the authors.\n")));
        QVERIFY(alertes[0].contains(QStringLiteral("Txt_Inexistant")));
        // Names are exact: letter case counts.
        QCOMPARE(Localisation::Texte("btn_ok"), QString());
        // Two and not one, because the list is cleared between slots, not within one: the alert of
        // the first lookup is still there. The second name fails although Btn_Ok and Btn_OK both
        // exist.
        QCOMPARE(alertes.size(), 2);
    }

    // Fragments are numbered from 1, and n markers make n + 1 fragments. The last column says
    // whether the call must raise an alert, which is what tells a fragment that is really empty
    // from one that does not exist.
    void fracTexte_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("partie");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("alerte");
        // Two markers give three fragments: 1 is "a", 2 is "b", 3 is "c". The rows then step just
        // outside on both sides, with 0 and 4, and try a negative number as well.
        const QString abc = QStringLiteral("a\u00BF%b\u00BF%c");
        QTest::newRow("1") << abc << 1 << "a" << false;
        QTest::newRow("2") << abc << 2 << "b" << false;
        QTest::newRow("3") << abc << 3 << "c" << false;
        QTest::newRow("0") << abc << 0 << "" << true;
        QTest::newRow("4") << abc << 4 << "" << true;
        QTest::newRow("-1") << abc << -1 << "" << true;
        // Without a marker the whole text is fragment 1, so a caller can ask for it without first
        // checking that the text has a marker.
        QTest::newRow("sans marque") << "seul" << 1 << "seul" << false;
        // Two markers side by side still have a fragment between them. Fragment 2 is empty but
        // exists, so the result is the same empty string as for an invalid number, without the
        // alert.
        QTest::newRow("marques collees") << QStringLiteral("\u00BF%\u00BF%") << 2 << "" << false;
        // The real help text has three markers, so 4 is its last fragment, the single full stop,
        // and 5 is the first number out of range. The rows are built in the current language and
        // expect French.
        const QString aide = Localisation::Txt_AideNonDispo();
        QTest::newRow("aide 1") << aide << 1 << "L'aide n'est pas disponible pour " << false;
        QTest::newRow("aide 4") << aide << 4 << "." << false;
        QTest::newRow("aide 5") << aide << 5 << "" << true;
    }
    // Runs once per row, with a fresh alert list each time because init comes before every row.
    void fracTexte() {
        QFETCH(QString, texte);
        QFETCH(int, partie);
        QFETCH(QString, attendu);
        QFETCH(bool, alerte);
        // The function takes a 16-bit part number while the column is an int, hence the cast. The
        // rows go from -1 to 5, so nothing is cut off.
        QCOMPARE(Fncts::FracTexte(texte, int16_t(partie)), attendu);
        // Checks the count in both directions: a valid part must stay silent and an invalid one
        // must report exactly once. The full message is then compared. For part 4 of "a¿%b¿%c" it
        // reads "Partie = 4", a line holding one space, then the text itself.
        QCOMPARE(alertes.size(), alerte ? 1 : 0);
        if (alerte)
            QCOMPARE(alertes[0],
                     QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") +
                         QString::number(partie) + QStringLiteral("\n \n") + texte);
    }

    // Shows how a text with ¿% markers is meant to be used: the fragments are asked for in order
    // and the values are placed between them.
    void aideEnQuatreFragments() {
        const QString aide = Localisation::Txt_AideNonDispo();
        // Fragment 1 ends in "pour " and takes the program name. Fragment 2 runs from the full
        // stop to the opening quote and takes the menu title. Fragment 3 starts with the closing
        // quote, crosses the blank line and takes the platform. Fragment 4 is the last full stop.
        // The spaces around the values belong to the fragments, so the caller adds none.
        const QString message = Fncts::FracTexte(aide, 1) + QStringLiteral("Tessorine") +
                                Fncts::FracTexte(aide, 2) + Localisation::Menu_AppleApropos() +
                                Fncts::FracTexte(aide, 3) + QStringLiteral("Linux") +
                                Fncts::FracTexte(aide, 4);
        // Three CRs give four lines, the third being the single space.
        QCOMPARE(message.split(u'\r'),
                 QStringList(
                     {QStringLiteral("L'aide n'est pas disponible pour Tessorine."),
                      QStringLiteral("Veuillez lire \u201C\u00C0 propos de Tessorine\u201D."),
                      QStringLiteral(" "),
                      QStringLiteral("Cette version a \u00E9t\u00E9 compil\u00E9e pour Linux.")}));
    }

    // Loads Qt's own French texts and checks one of them by the context and source string that Qt
    // uses for its standard Cancel button.
    void traductionsDeQt() {
        const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The file comes with Qt and not with the program, so a machine without it skips the test
        // instead of failing.
        if (!QFileInfo::exists(dossier + QStringLiteral("/qtbase_fr.qm")))
            QSKIP("qtbase_fr.qm is not installed");
        // Proves that the translation was not already there, without which the check after loading
        // would show nothing. This holds only as long as no earlier slot has loaded Qt's French
        // texts.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        Localisation::ChargeTraductionsQt();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Annuler"));
    }

    // Every text has its English translation, built into the program, with the same figures and
    // markers as the French and English typography; the ones that read the same are named.
    void anglaisComplet() {
        // This set is used in both directions: a listed text must be the same in the two
        // languages, and one that is not listed must differ. Giving one of these entries its own
        // translation means taking it out of the set.
        const QSet<QString> identiques{
            "StTextEtat_CoupsTemps",    "Menu_Options",     "Btn_FAQ", "Txt_Attente",
            "StTextEtat_Coups",         "Acc_Notes",        "Btn_OK",  "WinPref_CheckBoxAnimations",
            "WinPref_CouleursStandard", "Menu_OptionsPause"};
        // Matches what a translation must carry over unchanged in number: %1 to %9 style
        // placeholders, the ¿% fragment markers and both kinds of line break. A ¿% is taken whole
        // at its first character, so a digit after it is not counted as a placeholder.
        const QRegularExpression marques(QStringLiteral("%\\d|\u00BF%|\r|\n"));
        // The design's French says "la touche Magique"; the English names the key itself.
        const QSet<QString> nommentLaTouche{"StTextNotes_a", "StTextNotes_a_HT", "StTextNotes_b"};
        // Collects the markers of a text and sorts them, so that a translation may change their
        // order but not their number. "%1 sur %2" and "%2 of %1" both give "%1", "%2", while a
        // text that lost one of them gives a shorter list.
        const auto liste = [&marques](const QString& t) {
            QStringList l;
            for (auto it = marques.globalMatch(t); it.hasNext();)
                l << it.next().captured();
            l.sort();
            return l;
        };
        for (int i = 0; i < Localisation::NbTextes(); ++i) {
            const std::string_view nom = Localisation::NomNo(i);
            const QString n = QString::fromLatin1(nom.data(), qsizetype(nom.size()));
            const QString fr = Localisation::Texte(nom, QStringLiteral("fr"));
            const QString en = Localisation::Texte(nom, QStringLiteral("en"));
            // Comes before the comparison with the French because an empty English text would also
            // differ from it and would pass that check.
            QVERIFY2(!en.isEmpty(), nom.data());
            // Both sides are booleans: the test fails when an unlisted text reads the same in the
            // two languages, and also when a listed one differs.
            QVERIFY2((en == fr) == identiques.contains(n), nom.data());
            // Three English texts name the key through a %1 that their French does not have, so
            // that marker is added to the French before comparing. For StTextNotes_b the English
            // has one line break and one %1, so the French must have exactly one line break and no
            // %1.
            QCOMPARE(liste(en),
                     nommentLaTouche.contains(n) ? liste(fr + QStringLiteral("%1")) : liste(fr));
            // Curly quotes and apostrophes, no French spacing or guillemets.
            for (const QString& interdit :
                 {u"'"_qs, u"\""_qs, u" :"_qs, u" !"_qs, u" ?"_qs, u"\u00AB"_qs, u"\u00BB"_qs})
                QVERIFY2(!en.contains(interdit), qPrintable(n + QStringLiteral(": ") + interdit));
        }
        QCOMPARE(Localisation::Infos_Texte(QStringLiteral("en")).split(u'\n').size(), 30);
        // The folder name is built from the program's identifier, so the English text has to
        // contain that identifier as the French one does.
        QVERIFY(
            Localisation::Infos_Texte(QStringLiteral("en")).contains(Fncts::IdentifiantAppli()));
        QVERIFY(alertes.isEmpty());
    }

    // The English names the magic key chosen; the design's French keeps "la touche Magique".
    void toucheNommee() {
        // NommeTouche puts the given key name in place of the English text's %1, here giving "Hold
        // Shift while".
        QCOMPARE(Localisation::NommeTouche(Localisation::StTextNotes_a(QStringLiteral("en")),
                                           QStringLiteral("Shift")),
                 QStringLiteral("Hold Shift while clicking a number to go back to that number."));
        QCOMPARE(Localisation::NommeTouche(Localisation::StTextNotes_b(QStringLiteral("en")),
                                           QStringLiteral("Alt")),
                 QStringLiteral("Hold Alt to watch the search.\nPress Esc to stop."));
        // The French text has no place for a key name, so it must come back unchanged, without the
        // name being added and without an error. Callers can then pass any language through the
        // same function.
        const QString fr = Localisation::StTextNotes_a(QStringLiteral("fr"));
        QCOMPARE(Localisation::NommeTouche(fr, Localisation::Btn_TouchMaj()), fr);
    }

    // A count chooses the English form; French keeps its one text.
    void pluriels() {
        // Two steps: TexteNombre picks the form that suits the count, and arg then writes the
        // count into it. The count has to be given twice, since picking the form does not fill it
        // in.
        const auto partiel = [](int64_t n, const char* langue) {
            return Localisation::TexteNombre("StTextEtat_RechPartielle", n,
                                             QString::fromLatin1(langue))
                .arg(n);
        };
        // One is the only count of the three English ones tried here that takes the singular.
        QCOMPARE(partiel(1, "en"),
                 QStringLiteral(
                     "1 solution so far, partial count (\u201CSearch\u2026\u201D resumes it)"));
        // Zero takes the plural in English, so testing for "more than one" would choose the wrong
        // form.
        QCOMPARE(partiel(0, "en"),
                 QStringLiteral(
                     "0 solutions so far, partial count (\u201CSearch\u2026\u201D resumes it)"));
        // This count does not fit in 32 bits: cut down, it would read 705032704. The digits come
        // out ungrouped because a plain arg does not group them; that is the work of Nombre,
        // tested further down.
        QVERIFY(partiel(5'000'000'000, "en").startsWith(u"5000000000 solutions"));
        QCOMPARE(
            partiel(1, "fr"),
            QStringLiteral(
                "Solutions\u00A0: 1, compte partiel (\u00AB\u00A0Recherche\u2026\u00A0\u00BB le "
                "reprend)"));
    }

    // The board is a board in English ("carré" is the board in French, a square is a cell's
    // shape); the French texts of the project keep a no-break space before « : ; ! ? » and
    // inside « », while the design's own texts stay as they were written.
    void typographie() {
        // Names the entries whose French is left out of the spacing check below. The English of
        // these same entries is still checked. A project text must not be added here just to pass,
        // as its spacing would no longer be looked at.
        const QSet<QString> textesDuDessein{"Menu_Fichier",
                                            "Menu_FichierNouvellePartie",
                                            "Menu_FichierChargerPartie",
                                            "Menu_FichierSauverPartie",
                                            "Menu_Edit",
                                            "Menu_EditRevenir",
                                            "Menu_EditCut",
                                            "Menu_EditCopy",
                                            "Menu_EditPaste",
                                            "Menu_EditClear",
                                            "Menu_EditSelectAll",
                                            "Menu_Preferences",
                                            "Menu_Options",
                                            "Menu_OptionsJeuEtoile10",
                                            "Menu_OptionsJeuEtoile6",
                                            "Menu_OptionsJeuCavalier10",
                                            "Menu_OptionsJeuCavalier6",
                                            "Menu_OptionsAuto",
                                            "Menu_OptionsDefMagic",
                                            "Menu_Aide",
                                            "Menu_AideAide",
                                            "Menu_AppleApropos",
                                            "Menu_AppleVMaJ",
                                            "Btn_Ok",
                                            "Btn_Annuler",
                                            "Btn_Enreg",
                                            "Btn_NePasEnreg",
                                            "Btn_Fermer",
                                            "Btn_LireAbout",
                                            "Btn_FAQ",
                                            "Btn_Arreter",
                                            "Btn_NePasArreter",
                                            "Btn_SiteWeb",
                                            "Btn_Historic",
                                            "Btn_TouchMaj",
                                            "Btn_TouchCtrl",
                                            "Btn_TouchAlt",
                                            "Btn_FaireDon",
                                            "Btn_DejDon",
                                            "Btn_Quit",
                                            "Txt_PartieEnCours",
                                            "Txt_RechEnCours",
                                            "Txt_OpEnCours",
                                            "Txt_Rempl_Imposs",
                                            "Txt_SelectFichier",
                                            "Txt_SelectDossSauv",
                                            "Txt_ErreurLectFich",
                                            "Txt_ErreurEcritFich",
                                            "Txt_Ver_a_jour",
                                            "Txt_Ver_Nouv",
                                            "Txt_Ver_MaJ_impo",
                                            "Txt_SelectTouchMagic",
                                            "Txt_AideNonDispo",
                                            "Txt_Attente",
                                            "WinPref_Title",
                                            "WinPref_StaticTextVol",
                                            "WinPref_StaticTextTransp",
                                            "WinPref_StaticTextAide",
                                            "WinPref_RadioButtAide0",
                                            "WinPref_RadioButtAide1",
                                            "WinPref_RadioButtAide2",
                                            "WinPref_RadioButtAide3",
                                            "WinPref_CheckBoxSauvPart",
                                            "WinPref_CheckBoxDiagAlert",
                                            "WinPref_CheckBoxAffNbDir",
                                            "WinPref_ChBoxAutoUpdt",
                                            "EditFieldTpsCalcul_HT",
                                            "StTextNotes_a",
                                            "StTextNotes_a_HT",
                                            "StTextNotes_b",
                                            "Infos_Text_Don",
                                            "Infos_Texte"};
        // A set drops duplicates, so a name entered twice would make the size fall short. The same
        // 72 is used again after the loop and has to change with it.
        QCOMPARE(textesDuDessein.size(), 72);
        // A plain space (or none) before the double marks, after « or before ».
        const QRegularExpression espaceFrancaise(QStringLiteral(
            "(?:[ \\w\\)\u2026][:;!?](?:\\s|$))|\u00AB[^\u00A0\u202F]|[^\u00A0\u202F]\u00BB"));
        // One space before « ; » throughout: the narrow no-break one the texts use.
        const QRegularExpression pointVirgule(QStringLiteral("[^\u202F];(?:\\s|$)"));
        // Whole words only, singular or plural, in any letter case: "Square" and "squares" are
        // caught, "squared" is not.
        const QRegularExpression carre(QStringLiteral("\\bsquares?\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
        // Counts the French texts really examined, so that the check cannot pass because the loop
        // skipped more than it should.
        int nbFrancaisVerifies = 0;
        for (int i = 0; i < Localisation::NbTextes(); ++i) {
            const std::string_view nom = Localisation::NomNo(i);
            const QString n = QString::fromLatin1(nom.data(), qsizetype(nom.size()));
            const QString en = Localisation::Texte(nom, QStringLiteral("en"));
            // Stands before the skip below, so the English rule covers the whole table, including
            // the entries whose French is exempt.
            QVERIFY2(!carre.match(en).hasMatch(), qPrintable(n + QStringLiteral(": ") + en));
            const QString fr = Localisation::Texte(nom, QStringLiteral("fr"));
            if (textesDuDessein.contains(n)) continue;
            ++nbFrancaisVerifies;
            // The pattern finds a colon, semicolon, exclamation or question mark that follows a
            // plain space, a word character, a closing parenthesis or an ellipsis, and that is
            // itself followed by white space or the end. It also finds a guillemet without a
            // no-break space on its inner side. Either no-break space, U+00A0 or U+202F, is
            // accepted.
            const QRegularExpressionMatch m = espaceFrancaise.match(fr);
            // The message quotes up to 30 characters, starting 20 before the fault. The start is
            // held at 0 for a fault near the beginning, and also for a text without a fault, where
            // capturedStart() is -1. The type is spelled out because 0 is an int and the position
            // a qsizetype.
            QVERIFY2(!m.hasMatch(),
                     qPrintable(n + QStringLiteral(": \u2026") +
                                fr.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 30)));
            // Stricter than the pattern above for the semicolon: U+00A0 before it passes the first
            // check but fails here, where U+202F alone is accepted.
            const QRegularExpressionMatch pv = pointVirgule.match(fr);
            QVERIFY2(!pv.hasMatch(),
                     qPrintable(n + QStringLiteral(": \u2026") +
                                fr.mid(std::max<qsizetype>(0, pv.capturedStart() - 20), 30)));
        }
        // With 257 entries this makes 185 texts. It also checks the spelling of the exempt names:
        // one that matches no table entry would exempt nothing, and the count would come to 186.
        QCOMPARE(nbFrancaisVerifies, Localisation::NbTextes() - 72);
        // The pattern catches what it is for.
        for (const char* faute :
             {"Gagné ! 1", "Solutions : 3", "« Recherche… »", "fin ;", "Quoi ?"})
            QVERIFY2(espaceFrancaise.match(QString::fromUtf8(faute)).hasMatch(), faute);
        // Near misses that must pass. The first two have a no-break space before the mark, the
        // colons in "1:02:03" are followed by a digit and not by white space or the end, and a
        // comma is not one of the marks looked for.
        for (const char* bon : {"Gagné\u202F! 1", "Solutions\u00A0: 3", "1:02:03", "Ctrl+,"})
            QVERIFY2(!espaceFrancaise.match(QString::fromUtf8(bon)).hasMatch(), bon);
    }

    // Counts grouped the language's way; the files' grouping regrouped for the window.
    void nombres_data() {
        // The values are wrapped in qint64 because a row must give exactly the type of its column;
        // a plain int literal would not match.
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        QTest::newRow("0") << qint64(0) << "0"
                           << "0";
        // The largest number without a separator; the next row is the first that needs one.
        QTest::newRow("999") << qint64(999) << "999"
                             << "999";
        QTest::newRow("1000") << qint64(1000) << "1\u202F000"
                              << "1,000";
        // Groups are counted from the right: 1205015 becomes 1, 205 and 015. The zero at the head
        // of the last group has to stay.
        QTest::newRow("décompte 6 x 6") << qint64(1205015) << "1\u202F205\u202F015"
                                        << "1,205,015";
        // The sign does not count as a digit, so it stays against the first group.
        QTest::newRow("négatif") << qint64(-1234567) << "-1\u202F234\u202F567"
                                 << "-1,234,567";
        // This value has no positive counterpart in 64 bits, so grouping it by first changing its
        // sign would overflow. The row makes sure the digits are obtained in some other way.
        QTest::newRow("le plus petit") << std::numeric_limits<qint64>::min()
                                       << "-9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F808"
                                       << "-9,223,372,036,854,775,808";
    }
    // Tests the two ways to a grouped number against the same expected texts: straight from the
    // integer, and from a string that is already grouped with plain spaces.
    void nombres() {
        QFETCH(qint64, n);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        // The language is always given here, so these rows do not depend on the current one.
        QCOMPARE(Localisation::Nombre(n, QStringLiteral("fr")), fr);
        QCOMPARE(Localisation::Nombre(n, QStringLiteral("en")), en);
        // What a worker hands over, grouped with plain spaces, comes out the same.
        const QString fichiers = QString(fr).replace(QChar(0x202F), u' ');
        // The input is the French form with plain spaces, such as "1 205 015", and it becomes
        // "1,205,015" in English. The replacement above works on a copy because it changes the
        // string in place and fr is still needed as the expected value of the next line.
        QCOMPARE(Localisation::Regroupe(fichiers, QStringLiteral("en")), en);
        QCOMPARE(Localisation::Regroupe(fichiers, QStringLiteral("fr")), fr);
    }
    // A string that is not a grouped number comes back as it was: empty, an ellipsis, a number
    // with a unit, or a number with a plus sign. The caller can therefore pass whatever a display
    // field holds without sorting it first.
    void regroupeLaisseLeReste() {
        for (const QString& t :
             {QString(), QStringLiteral("\u2026"), QStringLiteral("12 ms"), QStringLiteral("+12")})
            QCOMPARE(Localisation::Regroupe(t, QStringLiteral("en")), t);
    }

    // A refused file is named, not its folder, with the reason after it.
    void raisonFichier() {
        // The file name has a space in it, and the whole name has to appear between the quotes
        // while the folders before it disappear.
        const QString chemin = QStringLiteral("/home/joueur/Parties/ma partie.tessorine");
        // The reason is passed in already written in the right language and is added unchanged.
        // The language argument decides the frame around it: guillemets with no-break spaces in
        // French, curly quotes and a plain colon in English.
        QCOMPARE(Localisation::RaisonFichier(chemin, QStringLiteral("ligne 1 : nombre mal écrit"),
                                             QStringLiteral("fr")),
                 QStringLiteral("Fichier \u00AB\u00A0ma partie.tessorine\u00A0\u00BB\u00A0: "
                                "ligne 1 : nombre mal écrit"));
        QCOMPARE(
            Localisation::RaisonFichier(chemin, QStringLiteral("line 1: badly written number"),
                                        QStringLiteral("en")),
            QStringLiteral("File \u201Cma partie.tessorine\u201D: line 1: badly written number"));
    }

    // The list is in order of preference, as a desktop gives it. The first entry whose language
    // the game has wins, and French is the answer when there is none.
    void choixDeLaLangue_data() {
        QTest::addColumn<QStringList>("preferees");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("aucune") << QStringList() << "fr";
        // The region is ignored, so "en-US" counts as "en". It also wins over the French entry
        // after it, which shows that order decides and not the game's default language.
        QTest::newRow("anglais américain") << QStringList{"en-US", "fr-FR"} << "en";
        QTest::newRow("français d'abord") << QStringList{"fr-CA", "en-US"} << "fr";
        // An underscore must separate the region as well as a hyphen does.
        QTest::newRow("forme POSIX") << QStringList{"en_GB"} << "en";
        // An unknown language is passed over and does not end the search: the third entry gives
        // "en" here, where stopping at the first would give French.
        QTest::newRow("la première que le jeu a") << QStringList{"de-DE", "de", "en"} << "en";
        QTest::newRow("aucune que le jeu a") << QStringList{"de-DE", "ja"} << "fr";
        // "C" names no language, so it is treated like any other unknown entry.
        QTest::newRow("C") << QStringList{"C"} << "fr";
    }
    void choixDeLaLangue() {
        QFETCH(QStringList, preferees);
        QFETCH(QString, attendue);
        // Takes the list as an argument, so the result does not depend on the settings of the
        // machine running the test.
        QCOMPARE(Localisation::LangueBureau(preferees), attendue);
    }

    // The current language switches the texts and Qt's own buttons; a given code wins over it.
    void changementDeLangue() {
        // The setting belongs to the whole process, not to this object, so it stays after the slot
        // ends unless it is put back.
        Localisation::DefinitLangue(QStringLiteral("en"));
        QCOMPARE(Localisation::LangueCourante(), QStringLiteral("en"));
        QCOMPARE(Localisation::Menu_Edit(), QStringLiteral("Edit"));
        QCOMPARE(Localisation::Menu_Edit(QStringLiteral("fr")), QStringLiteral("\u00C9dition"));
        // Choosing English must also undo the French texts of Qt that traductionsDeQt may have
        // loaded earlier, since "Cancel" is the untranslated source string.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        Localisation::DefinitLangue(QStringLiteral("fr"));
        QCOMPARE(Localisation::Menu_Edit(), QStringLiteral("\u00C9dition"));
        QCOMPARE(Localisation::Menu_Edit(QStringLiteral("en")), QStringLiteral("Edit"));
        // ChoixLangue gives back what was chosen, while LangueCourante gives the language in use.
        // The two can differ once the choice is automatic.
        QCOMPARE(Localisation::ChoixLangue(), QStringLiteral("fr"));
        // Anything else is automatic.
        Localisation::DefinitLangue(QStringLiteral("xx"));
        // The unknown code is not stored: an automatic choice is reported as an empty string.
        QCOMPARE(Localisation::ChoixLangue(), QString());
        // Leaves a fixed language behind, because with an automatic choice the current one need
        // not be French. A slot added after this one can then still expect French by default.
        Localisation::DefinitLangue(QStringLiteral("fr"));
        QVERIFY(alertes.isEmpty());
    }
};

// Supplies main, which creates the application object before the slots run; Qt's translations are
// installed on that object. The moc output has to be included below the class because a class with
// Q_OBJECT is declared here in a source file and not in a header.
QTEST_MAIN(TestLocalisation)
#include "TestLocalisation.moc"
