#pragma once
// What a long operation tells its user while it runs, and how it learns that the user wants it
// to stop. The wait window implements it; tests pass a recorder; NullProgress ignores everything.

#include <QString>

class Progress {
public:
    virtual ~Progress() = default;
    virtual void setCaption(const QString &) {}  // the message line ("Saving, please wait...")
    virtual void setFigure(const QString &) {}   // the running count
    virtual void setPercent(double) {}           // 0..100
    virtual void yield() {}                      // let the user's events run, where the operation allows it
    virtual bool cancelled() const { return false; }
};

class NullProgress : public Progress {};
