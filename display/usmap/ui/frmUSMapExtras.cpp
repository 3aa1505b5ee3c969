// What State Only, the city insets, the import window and the colour key add to the geographic
// map window. Their windows are not part of this version: the commands say so.
#include "frmUSMap.h"

#include "core/ui/neighbours.h"

void frmUSMap::mnuState_Click() { neighbours::NotAvailable(QStringLiteral("state chooser")); }

void frmUSMap::mnuCities_Click() { neighbours::NotAvailable(QStringLiteral("city insets window")); }

void frmUSMap::mnuKey_Click() { neighbours::NotAvailable(QStringLiteral("colour key")); }

bool frmUSMap::importCrossTabChecked() const { return false; }

void GeographicMapWindow::showImport() { neighbours::NotAvailable(QStringLiteral("import of quantitative data")); }
