/*
 * Gives captions an accessor each, all routed through a single lookup, Texte. An accessor passes
 * its own name as the key and ignores its argument, so the result depends on the key alone.
 * Because the accessors share one signature, callers can keep them as function pointers and fetch
 * a text again later.
 */
#include "Localisation.h"
QString Localisation::Texte(std::string_view) { return {}; }
// The count is 0, so a loop over the names by index ends before it calls NomNo.
int Localisation::NbTextes() { return 0; }
std::string_view Localisation::NomNo(int) { return {}; }
// The # operator turns the name into a string: ACCESSEUR(Btn_Ok) defines Localisation::Btn_Ok,
// which returns Texte("Btn_Ok"). The key and the function name therefore cannot drift apart, and
// renaming an accessor also changes the key it looks up.
#define ACCESSEUR(nom) QString Localisation::nom(const QString&) { return Texte(#nom); }
ACCESSEUR(Menu_Fichier) ACCESSEUR(Menu_FichierNouvellePartie) ACCESSEUR(Menu_FichierChargerPartie)
ACCESSEUR(Menu_FichierSauverPartie) ACCESSEUR(Menu_Edit) ACCESSEUR(Menu_EditRevenir) ACCESSEUR(Menu_EditCut)
ACCESSEUR(Menu_EditCopy) ACCESSEUR(Menu_EditPaste) ACCESSEUR(Menu_EditClear) ACCESSEUR(Menu_EditSelectAll)
ACCESSEUR(Menu_Preferences) ACCESSEUR(Menu_Options) ACCESSEUR(Menu_OptionsJeuEtoile10) ACCESSEUR(Menu_OptionsJeuEtoile6)
ACCESSEUR(Menu_OptionsJeuCavalier10) ACCESSEUR(Menu_OptionsJeuCavalier6) ACCESSEUR(Menu_OptionsAuto)
ACCESSEUR(Menu_OptionsDefMagic) ACCESSEUR(Menu_Aide) ACCESSEUR(Menu_AideAide) ACCESSEUR(Menu_AppleApropos)
ACCESSEUR(Menu_AppleVMaJ) ACCESSEUR(Btn_Ok) ACCESSEUR(Btn_Annuler) ACCESSEUR(Btn_Enreg) ACCESSEUR(Btn_NePasEnreg)
ACCESSEUR(Btn_Fermer) ACCESSEUR(Btn_LireAbout) ACCESSEUR(Btn_FAQ) ACCESSEUR(Btn_Arreter) ACCESSEUR(Btn_NePasArreter)
ACCESSEUR(Btn_SiteWeb) ACCESSEUR(Btn_Historic) ACCESSEUR(Btn_TouchMaj) ACCESSEUR(Btn_TouchCtrl) ACCESSEUR(Btn_TouchAlt)
ACCESSEUR(Btn_FaireDon) ACCESSEUR(Btn_DejDon) ACCESSEUR(Btn_Quit) ACCESSEUR(Txt_PartieEnCours) ACCESSEUR(Txt_RechEnCours)
ACCESSEUR(Txt_OpEnCours) ACCESSEUR(Txt_Rempl_Imposs) ACCESSEUR(Txt_SelectFichier) ACCESSEUR(Txt_SelectDossSauv)
ACCESSEUR(Txt_ErreurLectFich) ACCESSEUR(Txt_ErreurEcritFich) ACCESSEUR(Txt_Ver_a_jour) ACCESSEUR(Txt_Ver_Nouv)
ACCESSEUR(Txt_Ver_MaJ_impo) ACCESSEUR(Txt_SelectTouchMagic) ACCESSEUR(Txt_AideNonDispo) ACCESSEUR(Txt_Attente)
ACCESSEUR(WinPref_Title) ACCESSEUR(WinPref_StaticTextVol) ACCESSEUR(WinPref_StaticTextTransp) ACCESSEUR(WinPref_StaticTextAide)
ACCESSEUR(WinPref_RadioButtAide0) ACCESSEUR(WinPref_RadioButtAide1) ACCESSEUR(WinPref_RadioButtAide2) ACCESSEUR(WinPref_RadioButtAide3)
ACCESSEUR(WinPref_CheckBoxSauvPart) ACCESSEUR(WinPref_CheckBoxDiagAlert) ACCESSEUR(WinPref_CheckBoxAffNbDir)
ACCESSEUR(WinPref_ChBoxAutoUpdt) ACCESSEUR(EditFieldTpsCalcul_HT) ACCESSEUR(StTextNotes_a) ACCESSEUR(StTextNotes_a_HT)
ACCESSEUR(StTextNotes_b) ACCESSEUR(Infos_Text_Don) ACCESSEUR(Infos_Texte)
void Localisation::ChargeTraductionsQt() {}
