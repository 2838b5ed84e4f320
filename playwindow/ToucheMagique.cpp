#include "ToucheMagique.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>

#include "Fncts.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "WinMainOutils.h"

namespace {
// While a search runs the modifier keys are also read from the system this often, so that a
// key pressed or released outside the window is seen by the search.
constexpr int PeriodeModifsMs = 50;
} // namespace

ToucheMagique::ToucheMagique(Reglages& reglages, QWidget& fenetre,
                             std::function<void()> echapSurBarre)
    : R(reglages), Fenetre(fenetre), EchapSurBarre(std::move(echapSurBarre)) {
    TimerModifs.setInterval(PeriodeModifsMs);
    connect(&TimerModifs, &QTimer::timeout, this,
            [this] { MajModificateurs(QGuiApplication::queryKeyboardModifiers()); });
    qApp->installEventFilter(this);
}

ToucheMagique::~ToucheMagique() {
    qApp->removeEventFilter(this);
}

void ToucheMagique::MajModificateurs(int modifs) {
    ThrModifsNeutres.fetch_and(modifs, std::memory_order_relaxed);
    ThrModifs.store(modifs, std::memory_order_relaxed);
}

void ToucheMagique::SuitSysteme(bool suivre) {
    if (!suivre) {
        TimerModifs.stop();
        return;
    }
    MajModificateurs(QGuiApplication::queryKeyboardModifiers());
    TimerModifs.start();
}

bool ToucheMagique::eventFilter(QObject* objet, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(event);
        MajModificateurs(touche->modifiers());
        // Releasing Alt alone (the magic key, or the start of a switch of window) puts the menu
        // bar in keyboard mode, with the focus: the player's Escape then leaves that mode, and
        // must stop the search all the same.
        auto* barre = qobject_cast<QMenuBar*>(objet);
        if (touche->key() == Qt::Key_Escape && barre != nullptr && barre->window() == &Fenetre &&
            EchapSurBarre)
            EchapSurBarre();
        break;
    }
    case QEvent::KeyRelease:
        // For a modifier key itself, the event's modifiers already tell the state after it.
        MajModificateurs(static_cast<QKeyEvent*>(event)->modifiers());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        MajModificateurs(static_cast<QMouseEvent*>(event)->modifiers());
        break;
    case QEvent::Shortcut: {
        // Delivered just before the command it fires: the keys of the shortcut are the
        // player's way to the command, not a magic key held on purpose.
        const QKeySequence sequence = static_cast<QShortcutEvent*>(event)->key();
        if (!sequence.isEmpty())
            ThrModifsNeutres.fetch_or(static_cast<int>(sequence[0].keyboardModifiers()),
                                      std::memory_order_relaxed);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objet, event);
}

bool ToucheMagique::TouchMagic_P() {
    const int modifs = ThrModifs.load(std::memory_order_relaxed) &
                       ~ThrModifsNeutres.load(std::memory_order_relaxed);
    switch (R.N_Magic.load(std::memory_order_relaxed)) {
    case 0:
        return (modifs & Qt::ShiftModifier) != 0;
    case 1:
        return (modifs & Qt::ControlModifier) != 0 || DrapClicDroit.load(std::memory_order_relaxed);
    case 2:
        return (modifs & Qt::AltModifier) != 0;
    default:
        // Any thread: the alert is shown on the UI thread.
        Fncts::AlerteDev(
            WinMainOutils::Q(WinMainOutils::ErreurAuteurs +
                             "TouchMagic, should be Shift or Alt (Option) or Control !"));
        return false;
    }
}

namespace {
// An out-of-range key from a damaged file is offered, and named, as Shift.
int ToucheLue(const Reglages& r) {
    const int16_t lu = r.N_Magic.load();
    return lu >= 0 && lu <= 2 ? lu : 0;
}
} // namespace

QString ToucheMagique::NomTouche() const {
    switch (ToucheLue(R)) {
    case 1:
        return Localisation::Btn_TouchCtrl();
    case 2:
        return Localisation::Btn_TouchAlt();
    default:
        return Localisation::Btn_TouchMaj();
    }
}

void ToucheMagique::TouchMagic_C() {
    const int m = ToucheLue(R);
    QString libelles[3];
    libelles[(3 - m) % 3] = Localisation::Btn_TouchMaj();
    libelles[(4 - m) % 3] = Localisation::Btn_TouchCtrl();
    libelles[(5 - m) % 3] = Localisation::Btn_TouchAlt();
    // Escape and the close box answer the first button: the key stays as it is.
    const int16_t b = MyDialogBox(Localisation::Txt_SelectTouchMagic(),
                                  Localisation::Txt_ToucheMagiqueActuelle().arg(NomTouche()),
                                  libelles[0], libelles[1], libelles[2], 0, &Fenetre, 1);
    if (b >= 1 && b <= 3) R.N_Magic.store(static_cast<int16_t>((m + b - 1) % 3));
}
