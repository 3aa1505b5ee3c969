#pragma once
// Help for every window: opens the program's help file "tallyscope html help.chm" at the
// window's help context number (helpcontext:: in appsettings.h for the core windows).
//
//     void frmPreferences::btnHelp_Click() { ShowHelp(this, helpcontext::kPreferences); }
//
// The file is handed to the desktop's viewer (never through a shell), with the context number
// as the fragment of its address (".../tallyscope html help.chm#1060"); a viewer that knows no
// contexts opens the file at its start. A missing file, or a desktop without a viewer for it,
// gives an error message.

class QWidget;

void ShowHelp(QWidget *owner, int context);
