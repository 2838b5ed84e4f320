#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ControlesPrefs.h"

class CanevasSimple;
class HotePrefs;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class Reglages;

// The floating preferences window: one for the whole run, created hidden at start and then only
// shown and hidden. While start-up runs (AinitProg false) its change handlers only check
// that each control agrees with its setting; afterwards they write the setting and refresh what
// depends on it.
class WinPrefs : public QWidget, public ControlesPrefs {
  public:
    WinPrefs(Reglages& reglages, HotePrefs& hote, QWidget* parent = nullptr);

    // ControlesPrefs
    void ValeursDepart() override;
    void DefinitControles(const Reglages& r) override;
    void Montre() override;
    QWidget& Fenetre() override { return *this; }

    // The preview picture of one hint colour at the present opacity (Transp): a rounded square
    // of the canvases' size whose opacity is (255 - Transp) / 255.
    QImage DessPtitCarre(QRgb couleur) const;
    // Asks the six preview squares to repaint.
    void RafraichPtitCarre();

    // The handlers, public so that a test can name what it drives.
    void SliderVol_ValueChanged(int valeur);
    void SliderTransp_ValueChanged(int valeur);
    void RadioButtAide_Action(int index);
    void EditFieldTpsCalcul_TextChanged(const QString& texte);
    void CheckBoxAffNbDir_Action(bool valeur);
    void CheckBoxAffChemin_Action(bool valeur);
    void CheckBoxSauvPart_Action(bool valeur);
    void CheckBoxDiagAlert_Action(bool valeur);
    void CheckBoxAutoUpdt_Action(bool valeur);
    // index 0 automatic, then the languages in Localisation::Langues' order.
    void ComboLangue_Action(int index);
    void CheckBoxAffFormes_Action(bool valeur);
    void CheckBoxAnimations_Action(bool valeur);
    // index: the palette (Palette's values, in order).
    void ComboCouleurs_Action(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new palette may call for another background; a new language, other texts.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void Event_Opening();
    // Every text of the window, in the current language.
    void Retraduit();
    // The background role that keeps every text and control readable on the palette.
    void ChoisitFond();
    // Escape while a search runs: the search stops under its Zoum sound. True when the key was
    // Escape.
    bool EchapRecherche(int touche);
    // The developer check of a change made while start-up runs.
    static void VerifieChargement(bool egaux, const QString& nom, const QString& reglage,
                                  const QString& controle);

    Reglages& R;
    HotePrefs& Hote;

    QLabel* StaticTextVol = nullptr;
    QSlider* SliderVol = nullptr;
    QLabel* StaticTextTransp = nullptr;
    QSlider* SliderTransp = nullptr;
    QLabel* StaticTextAide = nullptr;
    std::array<QRadioButton*, 4> RadioButtAide{};
    QButtonGroup* GroupeAide = nullptr;
    std::array<CanevasSimple*, 6> Canvas{}; // 1a, 2a, 2b, 3a, 3b, 3c
    QLineEdit* EditFieldTpsCalcul = nullptr;
    QCheckBox* CheckBoxAffNbDir = nullptr;
    QCheckBox* CheckBoxAffChemin = nullptr;
    QCheckBox* CheckBoxSauvPart = nullptr;
    QCheckBox* CheckBoxDiagAlert = nullptr;
    QCheckBox* CheckBoxAutoUpdt = nullptr;
    QLabel* StaticTextLangue = nullptr;
    QComboBox* ComboLangue = nullptr;
    QCheckBox* CheckBoxAffFormes = nullptr;
    QCheckBox* CheckBoxAnimations = nullptr;
    QLabel* StaticTextCouleurs = nullptr;
    QComboBox* ComboCouleurs = nullptr;
    QLabel* StaticTextUnite = nullptr;
};
