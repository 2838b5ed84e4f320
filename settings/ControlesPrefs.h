#pragma once

class QWidget;
class Reglages;

// What the preferences file reaches of the preferences window: its first values, its controls
// set from the settings, and the window itself (placement, visibility). The preferences window
// implements it; tests use a stand-in.
class ControlesPrefs {
  public:
    virtual ~ControlesPrefs() = default;
    // Before the file's values: the window hidden with the Preferences item's check mark
    // cleared, the volume slider at 60, the opacity slider at 60, help-level button 1.
    virtual void ValeursDepart() = 0;
    // Every control from the settings: the computing-time field, the count check box, both
    // sliders (opacity = 255 - Transp), the help-level button, the three other check boxes. The
    // controls clamp what lies outside their ranges.
    virtual void DefinitControles(const Reglages& r) = 0;
    // Shows the window and sets the check mark of the Preferences item.
    virtual void Montre() = 0;
    // The window: its geometry, its placement, whether it is visible.
    virtual QWidget& Fenetre() = 0;
};
