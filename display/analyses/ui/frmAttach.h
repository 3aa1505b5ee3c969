#pragma once
// "View Attachments": the text, picture or sound of a Congress or of a roll call, one frame at a
// time in the same place. The text can be edited and saved; the sound plays through Qt Multimedia
// (the GStreamer backend) with a position bar that follows the player.
//
//     Form<frmAttach>()->OpenTextAttachment({103, true, 2, 12}); // roll call 12 of the 103rd House
//
// The openers are reached through neighbours::Attachments (AttachmentViewer). An edited text is
// never thrown away unasked: another opener, Done, Esc or closing the window ask whether to save
// it first.

#include "analyses/attachnames.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QAudioOutput;
class QCloseEvent;
class QKeyEvent;
class QGroupBox;
class QFrame;
class QLabel;
class QMediaPlayer;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

class frmAttach : public QWidget {
    Q_OBJECT
public:
    explicit frmAttach(QWidget *parent = nullptr);
    ~frmAttach() override;

    QGroupBox *fraText;
    QPlainTextEdit *txtAttach;   // texts up to 800 characters, no scroll bars
    QPlainTextEdit *txtAttachSB; // longer texts, with a vertical scroll bar
    QGroupBox *fraPicture;
    QLabel *imgAttach;
    QGroupBox *fraAudio;
    QFrame *pnlAudio;
    QLabel *lblStart;
    QLabel *lblCur;
    QLabel *lblLen;
    QScrollBar *hsbAudio;
    QFrame *mciAttach; // the player's buttons
    QPushButton *btnPlay;
    QPushButton *btnStop;
    QPushButton *btnDone;
    QPushButton *btnSave;
    QPushButton *btnHelp;
    QTimer *tmrStatus; // the status reports while a sound plays

    void OpenTextAttachment(const attach::Owner &owner);
    void OpenPictureAttachment(const attach::Owner &owner);
    void OpenAudioAttachment(const attach::Owner &owner);

    void btnSave_Click();
    void btnDone_Click();
    void btnHelp_Click();
    void btnPlay_Click();
    void btnStop_Click(); // halts where it is; Play goes on from there

    // What the tests look at.
    QMediaPlayer *player() const { return m_player; } // nullptr while no sound is open
    double elapsedMs() const { return mElapsedMs; }
    int64_t soundLengthMs() const { return m_lengthMs; }
    bool soundReady() const { return m_soundReady; }
    const QString &textFile() const { return m_textFile; }
    // The text of a box as the file will hold it (lines joined by CR LF).
    static QString boxText(const QPlainTextEdit *box);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showFrame(QGroupBox *frame);
    bool textEdited() const;
    // Asks about an edited text: Yes saves it, No throws it away; false when the user chose
    // Cancel or the save failed (the caller then stays as it is).
    bool settleEditedText();
    bool saveText();
    void markTextUnchanged();
    void loadPicture(const QString &path);
    void makePlayer();
    void closeSound();
    void offerNoSound();

    void mciAttach_PlaybackStarted();
    void mciAttach_PlaybackHalted();
    void mciAttach_PlaybackEnded();
    void mciAttach_StatusUpdate();
    void mciAttach_Error(const QString &reason);

    QString mOrigText;   // the boxes' texts when the window loaded (empty)
    QString mOrigTextSB;
    double mElapsedMs = 0;
    QString m_textFile;  // the file the text opener named; Save writes it
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    int64_t m_lengthMs = 0;
    bool m_soundReady = false; // a sound passed its header check and the player has not failed
};
