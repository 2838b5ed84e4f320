#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "Commande.h"
#include "Deductions.h"

class Partie;
class VuePlateau;
class WinMain;

// The board's gestures beyond a click on the next cell: Enter on the keyboard cursor in every
// game, and in a défi played freely everything else: a number selected and extended from,
// forwards or back (the magic key, a right click or Shift+Enter), a number typed on the
// cursor's cell, a placed number taken off, pencil marks, and hints that follow the reasoning.
// Every change goes through the game; the window shows it as it shows a click's.
class GestesDefi : public QObject {
    Q_OBJECT

  public:
    // The window it plays in: its game, view and the way it shows a change.
    explicit GestesDefi(WinMain& fenetre);
    ~GestesDefi() override;

    // A click (or Enter) on (L, C) in a défi: true when it was taken here (a number selected, or
    // extended from the selection); false leaves it to the board's own play.
    bool Joue(int16_t L, int16_t C, bool magic);
    // A key the hint display was stopped for; true when it was taken here.
    bool Touche(int touche, const QString& texte, bool magic);
    // "Notes" and "Indice"; false for the other commands.
    bool Execute(Commande commande);

    // Typed digits toggle pencil marks rather than place a number.
    bool ModeNotes() const { return Notes; }
    // The digits typed for the cursor's cell, not yet entered.
    const QString& Saisie() const { return Chiffres; }

    // The hint's sentence for a deduction on the position: where to look and why, never the
    // number it places unless the rule is about that number.
    static QString Explique(const Deductions::Etape& e, const Defi& position);

  private:
    bool EnDefi() const;
    // Enter on the cursor: shown first when hidden; then the digits typed, or a click there.
    void Entree(bool magic);
    void PoseSaisie();
    // Delete or Backspace on the cursor's cell: false when it holds no number of the player's
    // nor a given (the key keeps its take-back meaning).
    bool EnleveCurseur();
    void Indice();
    // The number on (L, C) is the one extended from (PasDeCase: none); with indices, the hints
    // are shown again about it (a move's report shows them on its own).
    void Choisit(int16_t L, int16_t C, bool indices);
    void MontreSaisie();

    WinMain& W;
    Partie& PartieCour;
    VuePlateau& Vue;
    bool Notes = false;
    QString Chiffres;
    // The hint shown and the position it was found on: a second press on the same position
    // places it.
    std::optional<Deductions::Etape> IndiceMontre;
    Defi PositionIndice;
    std::unique_ptr<Deductions> Solveur;
};
