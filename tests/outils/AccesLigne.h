#pragma once

#include <QLabel>
#include <QTimer>

#include "EtiquetteDroite.h"
#include "LigneEtat.h"
#include "RoueProgres.h"

// The words around the board, open to the tests that read what they say and when.
struct AccesLigne {
    static QLabel* StTextEtat(LigneEtat& l) { return l.StTextEtat; }
    static QLabel* StTextNotes(LigneEtat& l) { return l.StTextNotes; }
    static EtiquetteDroite* StaticTextNbSol(LigneEtat& l) { return l.StaticTextNbSol; }
    static QLabel* StaticTextTpsRech(LigneEtat& l) { return l.StaticTextTpsRech; }
    static RoueProgres* ProgWheelThr(LigneEtat& l) { return l.ProgWheelThr; }
    static QTimer& TimerStTxtTpsRech(LigneEtat& l) { return l.TimerStTxtTpsRech; }
    static QTimer& TimerStTextNbSol(LigneEtat& l) { return l.TimerStTextNbSol; }
};
