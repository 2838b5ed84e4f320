#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The one routine for questions and reports.
// icone: 0 information, 1 caution, 2 question, 3 stop, any other value none.
// Returns 1 action, 2 cancel, 3 alternate, 0 none of them. echap: the button that Escape and the
// close box answer (2: the cancel button, when there is one).
// While the session ends (Fncts::DrapFinSession()) nothing is shown and the answer is 0.
// Holds the menus as a dialog (Fncts::TenueMenus) while shown. UI thread only.
int16_t MyDialogBox(const QString& message, const QString& explication, const QString& action,
                    const QString& annuler, const QString& alternatif, int16_t icone,
                    QWidget* parent, int16_t echap = 2);

// Test seam: answers the dialog instead of showing it (nullptr = the real modal box). The flags
// are kept exactly as for the real box while Repond runs.
class RepondeurDialogue {
  public:
    virtual ~RepondeurDialogue() = default;
    virtual int16_t Repond(const QString& message, const QString& explication,
                           const QString& action, const QString& annuler, const QString& alternatif,
                           int16_t icone) = 0;
};
void DefinitRepondeur(RepondeurDialogue* r);
