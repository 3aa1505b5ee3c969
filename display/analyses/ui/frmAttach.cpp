/*
 * Shows a text, picture or sound attachment in one window, with one of three frames visible at a
 * time. Each opener first settles unsaved text, and may be refused there, then switches the frame,
 * which also ends a sound when another medium takes over. For a sound the file's header gives the
 * length, and a new player is made; its state signals start and stop a timer, and the timer moves
 * the position bar. m_soundReady guards that path: while it is set, m_player exists.
 */
#include "frmAttach.h"

#include "analyses/attachplayback.h"
#include "analyses/attachstate.h"
#include "analyses/attachtext.h"
#include "analyses/ui/analyseshelp.h"
#include "analyses/wavheader.h"
#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "dataerror.h"
#include "messages.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

using dialogs::Twips;

namespace {

// A bitmap whose pixels would need more than this is refused by the reader, not allocated.
constexpr int kPictureLimitMb = 128;

// Takes twips, relative to the parent widget; the conversion to pixels happens here.
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

QString viewingError(const QString &reason) { return ErrorWhile(reason, QStringLiteral("viewing attachments")); }
QString audioError(const QString &reason) {
    return QStringLiteral("An error (") + reason + QStringLiteral(") has occurred viewing audio attachments.");
}

// Qt Multimedia picks its backend once per process, when the first player is made. The FFmpeg
// backend hangs without an audio device, so the viewer always asks for GStreamer.
void useGStreamerBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

} // namespace

frmAttach::frmAttach(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmAttach"));
    setWindowTitle(QStringLiteral("View Attachments"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    setFixedSize(Twips(7440), Twips(4215));

    // The three frames get the same rectangle, so they would cover each other if showFrame did not
    // keep a single one visible.
    const auto frame = [this](const char *name, const QString &title, const QString &tip) {
        auto *f = new QGroupBox(title, this);
        f->setObjectName(QLatin1String(name));
        f->setToolTip(tip);
        place(f, 240, 120, 5892, 3852);
        return f;
    };

    fraText = frame("fraText", attach::title(attach::Medium::Text),
                    QStringLiteral("This displays the text attachment for this roll call or House/Senate. You can also "
                                   "modify the text attachment."));
    // Both boxes fill the same place in the frame and wrap at its width; they differ in the
    // vertical scroll bar. OpenTextAttachment picks one by the text and hides the other.
    const auto textBox = [this](const char *name, bool scrolling) {
        auto *t = new QPlainTextEdit(fraText);
        t->setObjectName(QLatin1String(name));
        place(t, 120, 300, 5650, 3372);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return t;
    };
    txtAttach = textBox("txtAttach", false);
    txtAttachSB = textBox("txtAttachSB", true);

    fraPicture = frame("fraPicture", attach::title(attach::Medium::Picture),
                       QStringLiteral("This displays the picture attachment for this roll call or House/Senate."));
    imgAttach = new QLabel(fraPicture);
    imgAttach->setObjectName(QStringLiteral("imgAttach"));
    // 5655 x 3375 at (240, 480), kept inside the frame's border.
    imgAttach->setGeometry(Twips(240), Twips(480), Twips(5892 - 240 - 120), Twips(3852 - 480 - 120));
    imgAttach->setAlignment(Qt::AlignCenter);

    fraAudio = frame("fraAudio", attach::title(attach::Medium::Sound),
                     QStringLiteral("This plays the audio attachment for this roll call or House. Click on the play "
                                    "button to start audio playback, and the stop button to end playback."));
    pnlAudio = new QFrame(fraAudio);
    pnlAudio->setObjectName(QStringLiteral("pnlAudio"));
    pnlAudio->setFrameShape(QFrame::Panel);
    pnlAudio->setFrameShadow(QFrame::Raised);
    pnlAudio->setLineWidth(2);
    place(pnlAudio, 480, 720, 5055, 2775);
    const auto label = [this](const char *name, const QString &text, int left, int width, Qt::Alignment align) {
        auto *l = new QLabel(text, pnlAudio);
        l->setObjectName(QLatin1String(name));
        l->setFont(QFont(QStringLiteral("Arial"), 9));
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, left, 600, width, 300);
        return l;
    };
    lblStart = label("lblStart", QStringLiteral("0.0"), 360, 492, Qt::AlignLeft);
    lblCur = label("lblCur", QString(), 2040, 852, Qt::AlignHCenter);
    lblLen = label("lblLen", QString(), 3960, 672, Qt::AlignRight);
    hsbAudio = new QScrollBar(Qt::Horizontal, pnlAudio);
    hsbAudio->setObjectName(QStringLiteral("hsbAudio"));
    hsbAudio->setRange(0, attach::kPositionBarMax);
    place(hsbAudio, 360, 960, 4284, 252);
    mciAttach = new QFrame(pnlAudio);
    mciAttach->setObjectName(QStringLiteral("mciAttach"));
    // The two buttons share this strip, 2142 twips each of 4284.
    place(mciAttach, 360, 1680, 4284, 612);
    btnPlay = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Play"), mciAttach);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setGeometry(0, 0, Twips(2142), Twips(612));
    btnStop = new QPushButton(style()->standardIcon(QStyle::SP_MediaStop), QStringLiteral("Stop"), mciAttach);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setGeometry(Twips(2142), 0, Twips(4284 - 2142), Twips(612));
    for (QPushButton *b : {btnPlay, btnStop}) {
        b->setAutoDefault(false);
        // Off until OpenAudioAttachment has read a good header.
        b->setEnabled(false);
    }
    connect(btnPlay, &QPushButton::clicked, this, &frmAttach::btnPlay_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmAttach::btnStop_Click);

    btnDone = dialogs::MakeButton(this, "btnDone", QStringLiteral("Done"),
                                  QStringLiteral("Click on this button to exit viewing roll call or House/Senate attachments."));
    place(btnDone, 6360, 240, 972, 492);
    btnSave = dialogs::MakeButton(this, "btnSave", QStringLiteral("&Save"),
                                  QStringLiteral("Click on this button to save a text attachment to your Tallyscope directory."));
    place(btnSave, 6360, 840, 972, 492);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 6360, 1440, 972, 492);
    connect(btnDone, &QPushButton::clicked, this, &frmAttach::btnDone_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmAttach::btnSave_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmAttach::btnHelp_Click);

    // Not started here: the timer runs only while the player reports that it is playing.
    tmrStatus = new QTimer(this);
    tmrStatus->setObjectName(QStringLiteral("tmrStatus"));
    tmrStatus->setInterval(attach::kStatusIntervalMs);
    connect(tmrStatus, &QTimer::timeout, this, &frmAttach::mciAttach_StatusUpdate);

    fraText->hide();
    fraPicture->hide();
    fraAudio->hide();
    txtAttachSB->hide();

    // The load step: centred; no sound is open yet; the boxes' texts (empty) are what Save
    // compares with.
    dialogs::CentreOnScreen(this);
    mElapsedMs = 0;
    mOrigText = boxText(txtAttach);
    mOrigTextSB = boxText(txtAttachSB);
}

frmAttach::~frmAttach() {
    // The timer and labels are child widgets and objects, destroyed only after this body, so a
    // state change caused by the stop still finds them.
    if (m_player)
        m_player->stop(); // the player goes with the window
}

// Overwrites m_player, so the previous player must have gone through closeSound first. The audio
// output is a child of the player and is deleted with it.
void frmAttach::makePlayer() {
    useGStreamerBackend();
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(m_player);
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        // Paused and stopped both count as halted.
        if (s == QMediaPlayer::PlayingState)
            mciAttach_PlaybackStarted();
        else
            mciAttach_PlaybackHalted();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            mciAttach_PlaybackEnded();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &reason) { mciAttach_Error(reason); });
}

// toRawText keeps non-breaking spaces, which toPlainText would turn into plain blanks. Paragraph
// breaks arrive as U+2029 and are passed on that way to fromEditorText.
QString frmAttach::boxText(const QPlainTextEdit *box) { return attach::fromEditorText(box->document()->toRawText()); }

void frmAttach::showFrame(QGroupBox *frame) {
    // Only the sound frame plays: hiding it stops the sound and lets the file go.
    if (frame != fraAudio)
        closeSound();
    for (QGroupBox *f : {fraText, fraPicture, fraAudio})
        f->setVisible(f == frame);
    btnSave->setEnabled(frame == fraText);
}

// ---- Openers

void frmAttach::OpenTextAttachment(const attach::Owner &owner) {
    // Asked before anything changes: after Cancel or a failed save, the old attachment stays on
    // screen with its edits.
    if (!settleEditedText())
        return;
    const QString path = attach::fileName(owner, attach::Medium::Text);
    QString text;
    // A missing file is no error. The box opens empty, and a text typed there is saved under this
    // path.
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        try {
            // Read before the frames are touched, so a failure leaves the window as it was.
            text = attach::readText(path);
        } catch (const DataError &e) {
            ShowError(viewingError(e.message()));
            return;
        }
    }
    gAttachPicture = 0;
    showFrame(fraText);
    // Remembered for saveText, which may run much later, from Save, from closing or from the next
    // opener.
    m_textFile = path;
    fraText->setTitle(attach::caption(owner, attach::Medium::Text));
    QPlainTextEdit *used = exists && attach::needsScrollingBox(text) ? txtAttachSB : txtAttach;
    QPlainTextEdit *other = used == txtAttach ? txtAttachSB : txtAttach;
    used->setPlainText(attach::toEditorText(text));
    other->clear();
    other->hide();
    used->show();
    // Comes after both boxes are filled, so that loading does not count as an edit and bring up
    // the question about saving.
    markTextUnchanged();
    dialogs::ShowInFront(this);
}

void frmAttach::OpenPictureAttachment(const attach::Owner &owner) {
    if (!settleEditedText())
        return;
    // Holds the owner's kind while a picture is shown; the text and sound openers set it to 0.
    gAttachPicture = static_cast<int16_t>(owner.kind);
    showFrame(fraPicture);
    fraPicture->setTitle(attach::caption(owner, attach::Medium::Picture));
    // After a failed load the window still comes to the front, with the new caption and an empty
    // picture box.
    loadPicture(attach::fileName(owner, attach::Medium::Picture));
    dialogs::ShowInFront(this);
}

void frmAttach::OpenAudioAttachment(const attach::Owner &owner) {
    if (!settleEditedText())
        return;
    gAttachPicture = 0;
    showFrame(fraAudio);
    tmrStatus->stop();
    // showFrame leaves a sound alone when the sound frame itself is asked for, so the previous
    // sound has to be closed here before makePlayer replaces the pointer.
    closeSound();
    const QString path = attach::fileName(owner, attach::Medium::Sound);
    fraAudio->setTitle(attach::caption(owner, attach::Medium::Sound));
    attach::WaveHeader header;
    try {
        // Read before a player is made. A file refused here leaves the buttons off and the labels
        // blank, and the window is not brought to the front.
        header = attach::readWaveHeader(path);
    } catch (const DataError &e) {
        offerNoSound();
        ShowError(audioError(e.message()));
        return;
    }
    m_lengthMs = header.lengthMs;
    makePlayer();
    // Set ahead of setSource, because mciAttach_Error drops reports that arrive while the flag is
    // clear.
    m_soundReady = true;
    // The path is made absolute, since a relative one would give a relative URL.
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    mElapsedMs = 0;
    lblStart->setText(QStringLiteral("0.0"));
    lblLen->setText(attach::secondsText(static_cast<double>(m_lengthMs)));
    lblCur->setText(attach::secondsText(0));
    hsbAudio->setValue(0);
    btnPlay->setEnabled(true);
    btnStop->setEnabled(true);
    dialogs::ShowInFront(this);
}

// ---- Picture

void frmAttach::loadPicture(const QString &path) {
    QImageReader reader(path);
    // The limit is in megabytes and applies to the decoded pixels, not to the file's size.
    reader.setAllocationLimit(kPictureLimitMb);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Never the previous picture under the new caption.
        imgAttach->clear();
        ShowError(viewingError(path + QStringLiteral(": ") + reader.errorString()));
        return;
    }
    // Scaled down to fit the box, never enlarged.
    QPixmap shown = QPixmap::fromImage(image);
    // One side too large is enough. In a box of 400 by 300 pixels, a picture of 1000 by 500
    // becomes 400 by 200, and one of 100 by 50 stays as it is.
    if (image.width() > imgAttach->width() || image.height() > imgAttach->height())
        shown = shown.scaled(imgAttach->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgAttach->setPixmap(shown);
}

// ---- Text

bool frmAttach::textEdited() const {
    // isHidden tells whether the frame itself was hidden; isVisible would also be false whenever
    // the whole window is not showing.
    return !fraText->isHidden() && (txtAttach->document()->isModified() || txtAttachSB->document()->isModified());
}

void frmAttach::markTextUnchanged() {
    txtAttach->document()->setModified(false);
    txtAttachSB->document()->setModified(false);
}

// True means the caller may replace or close the text: nothing was edited, the edits were saved,
// or the user gave them up. Cancel and a failed save both return false, so the edits stay in the
// box.
bool frmAttach::settleEditedText() {
    if (!textEdited())
        return true;
    switch (AskYesNoCancel(QStringLiteral("Save the changes to this text attachment?"))) {
    case MessageSink::Answer::Yes:
        return saveText();
    case MessageSink::Answer::No:
        markTextUnchanged();
        return true;
    case MessageSink::Answer::Cancel:
        break;
    }
    return false;
}

bool frmAttach::saveText() {
    const QString plain = boxText(txtAttach);
    const QString scrolling = boxText(txtAttachSB);
    if (plain == mOrigText && scrolling == mOrigTextSB) {
        ShowError(QStringLiteral("You havn't entered or changed anything."));
        return false;
    }
    QString error;
    // The box not in use was cleared and equals its empty starting text, so the one that differs
    // is the one to write.
    if (!attach::writeText(m_textFile, plain != mOrigText ? plain : scrolling, &error)) {
        ShowError(ErrorWhile(error, QStringLiteral("saving")));
        return false;
    }
    // Without this, the close that follows a Save would ask about the same edits again.
    markTextUnchanged();
    return true;
}

void frmAttach::btnSave_Click() {
    if (fraText->isHidden())
        return;
    if (saveText())
        close(); // no message confirms the save
}

void frmAttach::btnDone_Click() { close(); }

void frmAttach::btnHelp_Click() { ShowHelp(this, analyseshelp::kAttach); }

void frmAttach::keyPressEvent(QKeyEvent *event) {
    // Done is the cancel button: Esc presses it (the boxes and buttons pass Esc on to here).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through close, so Esc also asks about edited text.
        btnDone_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAttach::closeEvent(QCloseEvent *event) {
    // Ignoring the event keeps the window open, with any edits still in it.
    if (!settleEditedText()) {
        event->ignore();
        return;
    }
    tmrStatus->stop();
    // Closing a widget normally just hides it, so a sound would play on without a window.
    closeSound();
    event->accept();
}

// ---- Sound

void frmAttach::closeSound() {
    // Cleared before the pointer is, since the Play and Stop handlers use m_player on the strength
    // of this flag alone.
    m_soundReady = false;
    // Needed here because the player is disconnected before it stops, so its halt signal no longer
    // reaches the timer.
    tmrStatus->stop();
    if (!m_player)
        return;
    // Each sound gets a player of its own: after a failure the backend's pipeline was seen to
    // report the end of the next sound at once, without playing it.
    QMediaPlayer *old = m_player;
    m_player = nullptr;
    m_audio = nullptr;
    // Disconnected first, so that neither the stop nor a late report of the old player acts on the
    // next sound.
    old->disconnect(this);
    old->stop();
    old->deleteLater(); // it may be reporting right now
}

// The common end of a refused header and a playback error: no player, no length, buttons off,
// labels beside the bar blank.
void frmAttach::offerNoSound() {
    closeSound();
    m_lengthMs = 0;
    mElapsedMs = 0;
    btnPlay->setEnabled(false);
    btnStop->setEnabled(false);
    hsbAudio->setValue(0);
    lblCur->clear();
    lblLen->clear();
}

void frmAttach::btnPlay_Click() {
    if (m_soundReady)
        m_player->play();
}

void frmAttach::btnStop_Click() {
    // Stop only pauses, so Play goes on from the same position. The state change it causes also
    // halts the timer.
    if (m_soundReady && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void frmAttach::mciAttach_PlaybackStarted() { tmrStatus->start(); }

void frmAttach::mciAttach_PlaybackHalted() { tmrStatus->stop(); }

void frmAttach::mciAttach_PlaybackEnded() {
    // First of all, so that no further report moves the bar away from the start.
    tmrStatus->stop();
    hsbAudio->setValue(0);
    mElapsedMs = 0;
    lblCur->setText(attach::secondsText(0)); // beside the bar, not the last report's position
    if (m_player)
        m_player->setPosition(0); // back to the start
}

void frmAttach::mciAttach_StatusUpdate() {
    // Also protects the use of m_player below, which is null once a sound is closed.
    if (!m_soundReady)
        return;
    // The player's own position: a count of reports would run ahead of the sound.
    mElapsedMs = static_cast<double>(m_player->position());
    // The position comes from the player, the length from the file's header. At 1100 of 4000 ms
    // the bar goes to 28 and the label to "1.12".
    const attach::PlaybackFigures f = attach::playbackFigures(mElapsedMs, static_cast<double>(m_lengthMs));
    // A sound of length 0 has no percentage, so bar and label keep what the opener set.
    if (!f.changed)
        return;
    hsbAudio->setValue(f.percent);
    lblCur->setText(f.current);
}

void frmAttach::mciAttach_Error(const QString &reason) {
    // The player reports a bad file later, and sometimes more than once: one message per sound.
    if (!m_soundReady)
        return;
    // Done before the message appears: it clears m_soundReady and lets the player go, so a second
    // report that comes while the message is open is dropped.
    offerNoSound();
    ShowError(audioError(reason.isEmpty() ? QStringLiteral("the sound could not be played") : reason));
}
