#pragma once
// "View State Only": the modal chooser of State Only. It lists the 50 states of
// "state list.dat" for the GIS map or the 63 regions of "mapindex.dat" for the self-drawn map,
// alphabetically or by accession to the Union (regions: file order). Start hides it and keeps
// its list and choices for the next State Only; Done, Esc and the close box uncheck the map's
// State Only and unload it.
//
//     frmState *c = Form<frmState>();
//     c->PassVar(gisMode);
//     if (c->needsList()) c->loadList(usmap::StateChooserList::forStates(usmap::readStateList()));
//     c->exec();
//     if (c->closedWithDone()) frmState::Unload(); else selection = ... c->chosenRows() ...
//
// The list is built when the chooser loads and again when a map of the other mode opens it, so a
// chooser left loaded by the GIS map never offers states to the self-drawn map.

#include "usmap/statechooser.h"

#include "core/ui/stayingdialog.h"

#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmState : public StayingDialog {
    Q_OBJECT
public:
    explicit frmState(QWidget *parent = nullptr);

    QGroupBox *fraState;
    QListWidget *lstState;
    QGroupBox *Frame1;
    QRadioButton *optAlpha;
    QRadioButton *optUnion;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    // The mode the map wants: true lists states, false regions.
    void PassVar(bool statesMode);
    // No list yet, or one of the other mode.
    bool needsList() const;
    // The load step with the list of the mode: centres the chooser and fills lstState.
    void loadList(const usmap::StateChooserList &list);
    usmap::ChooserMode mode() const { return m_list.mode(); }
    // The rows chosen in lstState, in its order.
    std::vector<usmap::ChooserRow> chosenRows() const;
    // The chooser ended with Done (or its close box) rather than Start.
    bool closedWithDone() const { return m_done; }
    // Deletes the chooser when it is loaded (after Done).
    static void Unload();

public slots:
    void btnOK_Click();               // Start
    void btnCancel_Click() override;  // Done
    void btnHelp_Click();
    void lstState_DblClick();
    void FillStateList();

private:
    bool mStatesMode = true;
    usmap::StateChooserList m_list;
    bool m_built = false;
    std::vector<usmap::ChooserRow> m_shown; // the rows of lstState
    bool m_done = false;
};
