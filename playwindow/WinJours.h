#pragma once

#include <QDate>
#include <QDialog>
#include <optional>

#include "Modes.h"
#include "RecordsDefi.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The past days' défis of the current game, in a modal dialog created anew each time: the last
// days in a list, newest first, each marked won (a check mark and its best time) or not, in
// words for a screen reader too; an earlier day typed in; the line under the list for the day
// chosen. "Jouer ce jour", a double click or Enter hand the day back to be played; the window
// plays nothing itself.
class WinJours : public QDialog {
  public:
    // How many days the list shows, today included.
    static constexpr int NbJoursListe = 60;
    // The first day there was a daily défi: none before it can be chosen.
    static QDate PremierJour() { return QDate(2026, 12, 14); }

    // records: the défi records of the game (nullptr: none kept, every day reads as not won).
    WinJours(const RecordsDefi* records, ModeDeJeu mode, QDate aujourdhui,
             QWidget* parent = nullptr);

    // Shows the window modally; the day to play, or nothing when it was closed.
    static std::optional<QDate> Demande(const RecordsDefi* records, ModeDeJeu mode,
                                        QDate aujourdhui, QWidget* parent);

    // The day chosen (in the list or typed in); invalid when none is.
    QDate JourChoisi() const;
    // The date typed in, read: chosen when it is a day that had a défi, refused in words (on
    // the line under the list) otherwise. True when chosen.
    bool ChoisitTexte(const QString& texte);
    // What the window says of a day: its date, whether its défi was won, and in what time.
    QString EtatDuJour(QDate jour) const;
    // The line under the list, and the list itself (for tests and screenshots).
    QString Ligne() const;
    QListWidget* Liste() const { return ListeJours; }

    // A day in full ("lundi 14 décembre 2026"), and as the line under the board names it
    // ("14 décembre", in full in another year than reference), in the current language.
    static QString TexteJour(QDate jour);
    static QString TexteJourCourt(QDate jour, QDate reference);

  private:
    QListWidgetItem* AjouteJour(QDate jour);
    void Selectionne();
    void Joue();

    const RecordsDefi* Records;
    const QDate Aujourdhui;
    QListWidget* ListeJours = nullptr;
    QLineEdit* ChampJour = nullptr;
    QLabel* LigneJour = nullptr;
    QPushButton* BoutonJouer = nullptr;
    // The earlier day typed in, added at the end of the list (nullptr: none).
    QListWidgetItem* JourTape = nullptr;
};
