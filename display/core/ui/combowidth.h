#pragma once
// Widens a combo box's drop-down list so that its widest entry fits (the maps call it after
// filling their code and information lists).

class QComboBox;
class QWidget;

// False, and nothing changes, when `control` is no combo box or holds no entry. A drop-down
// already wider than the widest entry (+ 20 pixels) is left as it is; a wider entry than the
// screen gives a drop-down 20 pixels narrower than the screen.
bool FitComboDropWidth(QWidget *control);
// The drop-down width the combo box shows now, in pixels.
int ComboDropWidth(const QComboBox *combo);
