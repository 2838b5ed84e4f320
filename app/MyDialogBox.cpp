/*
 * Shows no dialog: the call returns 0 at once, and a responder passed in is ignored.
 */
#include "MyDialogBox.h"
int16_t MyDialogBox(const QString&, const QString&, const QString&, const QString&, const QString&, int16_t, QWidget*) { return 0; }
void DefinitRepondeur(RepondeurDialogue*) {}
