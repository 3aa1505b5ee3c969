#pragma once
// A window of the analyses asked for again, or given a later run's results, comes to the front:
// out of the task bar when the user minimized it, then above the others. Showing a minimized
// window alone leaves it minimized, and the command would seem to do nothing.

class QWidget;

// With `activate`, the window also takes the focus; without, the caller keeps it (the rating
// window after a run, so its settings can be changed and run again at once).
void BringForward(QWidget *window, bool activate = true);
